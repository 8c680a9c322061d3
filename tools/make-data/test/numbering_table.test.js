// The standard numbering table: the lists of the pinned quran-meta package
// against the verse counts of the pinned quran-json one, the checks that
// refuse a malformed list, and the committed table as the generator writes
// it. Needs `npm ci`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');

const { numberingOf, makeNumberingTable, DEFAULT_TABLE_OUTPUT } = require('../numbering_table');

let source = null;
test.before(async () => {
  try {
    source = {
      hafs: await import('quran-meta/hafs'),
      version: require('quran-meta/package.json').version,
      suras: require('quran-json/dist/quran_id.json'),
    };
  } catch (e) {
    if (e.code !== 'ERR_MODULE_NOT_FOUND' && e.code !== 'MODULE_NOT_FOUND') throw e;
  }
});

function skipWithoutSource(t) {
  if (!source) {
    t.skip('quran-meta or quran-json is not installed (npm ci)');
    return true;
  }
  return false;
}

test('the verse counts agree with those of the data file\'s source', (t) => {
  if (skipWithoutSource(t)) return;
  const { suras } = numberingOf(source.hafs);
  assert.deepEqual(suras.map((s) => s.verses), source.suras.map((s) => s.verses.length));
  assert.equal(suras.filter((s) => !s.meccan).length, 28);
});

test('a list that is not 114 suras and 30 juz in order is refused', (t) => {
  if (skipWithoutSource(t)) return;
  const good = numberingOf(source.hafs);
  const changed = (change) => {
    const copy = structuredClone(good);
    change(copy);
    return () => makeNumberingTable(copy, 'test');
  };
  assert.doesNotThrow(changed(() => {}));
  assert.throws(changed((n) => n.suras.pop()), /114 suras/);
  assert.throws(changed((n) => n.juzStarts.pop()), /30 juz/);
  assert.throws(changed((n) => { n.suras[0].revelationOrder = 96; }), /permutation/);
  assert.throws(changed((n) => { n.juzStarts[1] = [2, 287]; }), /outside/);
  assert.throws(changed((n) => { [n.juzStarts[3], n.juzStarts[4]] = [n.juzStarts[4], n.juzStarts[3]]; }),
    /does not start after/);
  assert.throws(changed((n) => { n.juzStarts[0] = [1, 2]; }), /1:1/);
});

test('the committed table is what the generator writes', (t) => {
  if (skipWithoutSource(t)) return;
  assert.ok(fs.readFileSync(DEFAULT_TABLE_OUTPUT, 'utf8') ===
    makeNumberingTable(numberingOf(source.hafs), source.version),
  'src/verse_data/standard_numbering_table.cpp differs: run node generate.js');
});
