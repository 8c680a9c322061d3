#!/usr/bin/env node
// Writes data/quran-uthmani-id.xml from the pinned quran-json package.
// Usage: npm ci && node generate.js [output]
'use strict';

const fs = require('fs');
const path = require('path');

const pkg = require('quran-json/package.json');
const suras = require('quran-json/dist/quran_id.json');

const output = process.argv[2] || path.join(__dirname, '..', '..', 'data', 'quran-uthmani-id.xml');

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
// split the words they sit in and hide them from a whole-word search.
function cleanTranslation(text) {
  return text.replace(/\u00AD/g, '');
}

const bismillah = suras[0].verses[0].text;
const lines = [];
lines.push('<?xml version="1.0" encoding="UTF-8"?>');
lines.push(`<!-- Generated from the npm package quran-json ${pkg.version} (dist/quran_id.json). ` +
  'Uthmani text from QuranEnc; Indonesian translation of the Ministry of Religious Affairs ' +
  'of the Republic of Indonesia. Licence: CC BY-SA 4.0. Soft hyphens (U+00AD) removed from ' +
  'the translation. -->');
lines.push('<quran>');
for (const sura of suras) {
  lines.push(`  <sura index="${sura.id}" name="${attr(sura.transliteration)}">`);
  for (const verse of sura.verses) {
    let a = `    <aya index="${verse.id}" text="${attr(verse.text)}" ` +
      `translation_id="${attr(cleanTranslation(verse.translation))}"`;
    if (verse.id === 1 && sura.id !== 1 && sura.id !== 9) {
      a += ` bismillah="${attr(bismillah)}"`;
    }
    lines.push(a + '/>');
  }
  lines.push('  </sura>');
}
lines.push('</quran>');

fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, lines.join('\n') + '\n');
