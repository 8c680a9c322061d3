#!/usr/bin/env node
// Writes data/quran-uthmani-id.xml from the pinned quran-json package and
// src/verse_data/standard_numbering_table.cpp from the pinned quran-meta one.
// Usage: npm ci && node generate.js [xml-output [table-output]]
'use strict';

const fs = require('fs');
const path = require('path');

const { removeFootnoteMarkers, footnoteMarkers } = require('./footnote_markers');
const { numberingOf, makeNumberingTable, DEFAULT_TABLE_OUTPUT } = require('./numbering_table');

const DEFAULT_OUTPUT = path.join(__dirname, '..', '..', 'data', 'quran-uthmani-id.xml');

// Attribute values: the five markup characters as entities, and tab, line
// feed and carriage return as character references, since a literal one
// would be read back as a space.
function attr(value) {
  return String(value)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/\t/g, '&#9;')
    .replace(/\n/g, '&#10;')
    .replace(/\r/g, '&#13;');
}

// Soft hyphens are invisible hyphenation hints; left in place they would
// split the words they sit in and hide them from a whole-word search. The
// footnote markers point to notes that the source does not hold, and glued
// to a word they hide it as well.
function cleanTranslation(text) {
  return removeFootnoteMarkers(text.replace(/\u00AD/g, ''));
}

// The translation as written, checked for what the marker removal relies on:
// in this translation every digit belongs to a marker, so a digit left over
// means a source whose numbers the removal does not understand.
function translationOf(sura, verse) {
  const cleaned = cleanTranslation(verse.translation);
  if (/[0-9]/.test(cleaned)) {
    throw new Error(`${sura.id}:${verse.id}: a digit that is no footnote marker: ${cleaned}`);
  }
  return cleaned;
}

// The footnote markers of the whole translation and the verses they stand in.
function countMarkers(suras) {
  let markers = 0;
  let verses = 0;
  for (const sura of suras) {
    for (const verse of sura.verses) {
      const found = footnoteMarkers(verse.translation).length;
      markers += found;
      verses += found > 0 ? 1 : 0;
    }
  }
  return { markers, verses };
}

// The whole file as text.
function makeXml(suras, version) {
  const { markers, verses } = countMarkers(suras);
  const bismillah = suras[0].verses[0].text;
  const lines = [];
  lines.push('<?xml version="1.0" encoding="UTF-8"?>');
  lines.push(`<!-- Generated from the npm package quran-json ${version} (dist/quran_id.json). ` +
    'Uthmani text from QuranEnc; Indonesian translation of the Ministry of Religious Affairs ' +
    'of the Republic of Indonesia. Licence: CC BY-SA 4.0. Removed from the translation: ' +
    'soft hyphens (U+00AD), and the footnote markers of the printed translation ' +
    `(a note number directly followed by ")", ${markers} in ${verses} verses), ` +
    'whose notes are not part of the source. -->');
  lines.push('<quran>');
  for (const sura of suras) {
    lines.push(`  <sura index="${sura.id}" name="${attr(sura.transliteration)}">`);
    for (const verse of sura.verses) {
      let a = `    <aya index="${verse.id}" text="${attr(verse.text)}" ` +
        `translation_id="${attr(translationOf(sura, verse))}"`;
      if (verse.id === 1 && sura.id !== 1 && sura.id !== 9) {
        a += ` bismillah="${attr(bismillah)}"`;
      }
      lines.push(a + '/>');
    }
    lines.push('  </sura>');
  }
  lines.push('</quran>');
  return lines.join('\n') + '\n';
}

module.exports = { cleanTranslation, makeXml, DEFAULT_OUTPUT };

function write(output, text) {
  fs.mkdirSync(path.dirname(output), { recursive: true });
  fs.writeFileSync(output, text);
}

async function main() {
  const pkg = require('quran-json/package.json');
  const suras = require('quran-json/dist/quran_id.json');
  write(process.argv[2] || DEFAULT_OUTPUT, makeXml(suras, pkg.version));

  // quran-meta is an ES module.
  const hafs = await import('quran-meta/hafs');
  const metaVersion = require('quran-meta/package.json').version;
  write(process.argv[3] || DEFAULT_TABLE_OUTPUT,
    makeNumberingTable(numberingOf(hafs), metaVersion));
}

if (require.main === module) {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
