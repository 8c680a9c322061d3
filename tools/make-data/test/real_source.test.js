// The marker removal over the whole translation of the pinned package, and
// the committed data file as the generator writes it. Needs `npm ci`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');

let source = null;
try {
  source = {
    version: require('quran-json/package.json').version,
    suras: require('quran-json/dist/quran_id.json'),
  };
} catch (e) {
  if (e.code !== 'MODULE_NOT_FOUND') throw e;
}
const skip = source ? false : 'quran-json is not installed (npm ci)';

const { cleanTranslation, makeXml, DEFAULT_OUTPUT } = source ? require('../generate') : {};

// A marker as the translation writes them; in this source no digit stands
// outside one, so a plain pattern finds them all.
const MARKER = /[0-9]+\)/g;

// The words of a text as the program's Indonesian search sees them: the runs
// of letters, numbers and low lines after compatibility normalisation.
function words(text) {
  return text.normalize('NFKC').match(/[\p{L}\p{N}_]+/gu) || [];
}

function count(text, pattern) {
  return (text.match(pattern) || []).length;
}

const DOUBLE_SPACE = /\s\s/g;
const SPACE_BEFORE_PUNCTUATION = /\s[,.;:)?!]/g;

function* verses() {
  for (const sura of source.suras) {
    for (const verse of sura.verses) {
      const original = verse.translation.replace(/\u00AD/g, '');
      yield { ref: `${sura.id}:${verse.id}`, original, cleaned: cleanTranslation(verse.translation) };
    }
  }
}

test('every digit of the source is a marker, none after "("', { skip }, () => {
  for (const { ref, original } of verses()) {
    assert.doesNotMatch(original.replace(MARKER, ''), /[0-9]/, ref);
    assert.doesNotMatch(original, /\([0-9]/, ref);
  }
});

test('no marker is left and every verse keeps its words and punctuation', { skip }, () => {
  for (const { ref, original, cleaned } of verses()) {
    assert.doesNotMatch(cleaned, /[0-9]/, ref);
    assert.deepEqual(words(cleaned), words(original.replace(MARKER, ' ')), ref);
    assert.equal(cleaned.replace(/\s/g, ''), original.replace(MARKER, '').replace(/\s/g, ''), ref);
    assert.ok(count(cleaned, DOUBLE_SPACE) <= count(original, DOUBLE_SPACE), ref);
    assert.ok(count(cleaned, SPACE_BEFORE_PUNCTUATION) <= count(original, SPACE_BEFORE_PUNCTUATION),
      ref);
  }
});

test('the counts that data/README.md gives', { skip }, () => {
  let markers = 0;
  let markedVerses = 0;
  let gluedWords = 0;
  for (const { original } of verses()) {
    const found = count(original, MARKER);
    markers += found;
    markedVerses += found > 0 ? 1 : 0;
    gluedWords += count(original, /[\p{L}\p{M}_][0-9]+\)/gu);
  }
  assert.deepEqual({ markers, markedVerses, gluedWords },
    { markers: 689, markedVerses: 601, gluedWords: 223 });
});

test('the committed data file is what the generator writes', { skip }, () => {
  assert.ok(fs.readFileSync(DEFAULT_OUTPUT, 'utf8') === makeXml(source.suras, source.version),
    'data/quran-uthmani-id.xml differs: run node generate.js');
});
