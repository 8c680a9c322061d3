// The removal rule of the footnote markers, case by case.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { removeFootnoteMarkers, footnoteMarkers } = require('../footnote_markers');

// [what the translation holds, what is left of it]
const CASES = [
  // Glued to the word before, a space after: the commonest kind.
  ['kisas59) dalam', 'kisas dalam'],
  // Between two words: a space keeps them apart.
  ['hari Sabtu468)hanya diwajibkan', 'hari Sabtu hanya diwajibkan'],
  // Spaces on both sides: one stays.
  ['ejekan?" 34) Dia', 'ejekan?" Dia'],
  // Before punctuation: the punctuation goes back onto the word.
  ['berdiri488)) lalu', 'berdiri) lalu'],
  ['kata12), lalu', 'kata, lalu'],
  ['kata 12). Lalu', 'kata. Lalu'],
  ['kata 12) ; lalu', 'kata; lalu'],
  ['mengatakan,491)" (Jumlah', 'mengatakan," (Jumlah'],
  // After punctuation, before a word.
  ['sedekah.107)Allah tidak', 'sedekah. Allah tidak'],
  ['miliki;550)maka', 'miliki; maka'],
  ['(Muhammad)49) seperti', '(Muhammad) seperti'],
  ['Allah."425) Sungguh', 'Allah." Sungguh'],
  ['ke sana .831) Dan', 'ke sana . Dan'],
  ['kata12)(lain)', 'kata (lain)'],
  // At either end of the text.
  ['12) Kata pertama', 'Kata pertama'],
  ['12)Kata', 'Kata'],
  ['kata terakhir 12)', 'kata terakhir'],
  ['kata terakhir12)', 'kata terakhir'],
  ['12)', ''],
  // A line break is kept, not turned into a space.
  ['kata12)\nlain', 'kata\nlain'],
  ['kata 12)\nlain', 'kata\nlain'],
  ['kata\n12) lain', 'kata\nlain'],
  // Several markers in a row are taken as one.
  ['kata12)13) lain', 'kata lain'],
  ['kata12) 13) lain', 'kata lain'],
  ['kata 12) 13) lain', 'kata lain'],
  ['kata12)13)lain', 'kata lain'],
  ['kata 12)13),', 'kata,'],
  // A letter outside the Basic Multilingual Plane starts a word too.
  ['kata12)\u{1D400}', 'kata \u{1D400}'],
  // Not markers: no ")", a parenthesised number, no digit at all.
  ['ayat 12 dan 13', 'ayat 12 dan 13'],
  ['surah (12) ini', 'surah (12) ini'],
  ['tiga (orang), yang keempat', 'tiga (orang), yang keempat'],
  ['', ''],
];

for (const [source, expected] of CASES) {
  test(`markers out of ${JSON.stringify(source)}`, () => {
    assert.equal(removeFootnoteMarkers(source), expected);
  });
}

test('every marker is counted, also several in a row', () => {
  assert.deepEqual(footnoteMarkers('a1) b 22)33) c (4) 5 d666) 77)'),
    ['1)', '22)', '33)', '666)', '77)']);
  assert.deepEqual(footnoteMarkers('tanpa tanda'), []);
});
