// Removal of the footnote markers of the printed translation.
//
// The translation keeps the note numbers of the printed edition glued to the
// text ("kisas59)", "Sabtu468)hanya"), while the notes themselves are not part
// of the source. A marker is a run of ASCII digits directly followed by ")";
// digits preceded by "(" or by another digit are not the start of one, so a
// parenthesised number such as "(12)" is left alone.
'use strict';

// The whitespace of the program's text layer: general category Zs or
// bidirectional class WS, B or S.
const WS = '\\t-\\r\\x1c-\\x20\\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000';

// One marker, or several in a row with or without whitespace between them,
// together with the whitespace on either side, which the replacement decides
// about.
const MARKERS = new RegExp(
  `([${WS}]*)(?<![(0-9])[0-9]+\\)(?:[${WS}]*[0-9]+\\))*([${WS}]*)`, 'g');
const LINE_BREAK = /[\n\v\f\r\x1c-\x1e\x85\u2028\u2029]/;
// Punctuation that belongs to the word before it: it takes the marker's place
// with no space in front.
const CLOSING = /^[,.;:!?)\]}\u2019\u201d]$/u;
// Punctuation after which the next word follows without a space.
const OPENING = /^[(\[{\u2018\u201c]$/u;
// What starts a word or a bracketed part, and so needs a space in front when
// a marker alone stood between it and the text before.
const STARTS_WORD = /^[\p{L}\p{N}\p{M}_(\[{\u2018\u201c]$/u;

function codePointAt(text, index) {
  return index >= 0 && index < text.length ? String.fromCodePoint(text.codePointAt(index)) : '';
}

function codePointBefore(text, index) {
  if (index <= 0) return '';
  const low = text.charCodeAt(index - 1);
  const start = low >= 0xdc00 && low <= 0xdfff && index >= 2 ? index - 2 : index - 1;
  return String.fromCodePoint(text.codePointAt(start));
}

// The whitespace that stood on one side of a marker; a line break wins over
// a plain space.
function separator(before, after) {
  if (LINE_BREAK.test(before) && !LINE_BREAK.test(after)) return before;
  return after || before;
}

// Returns `text` without its footnote markers. The words and punctuation
// around a marker stay as they were: no double space is left, no space before
// punctuation that followed the marker, and no two words are joined.
function removeFootnoteMarkers(text) {
  return text.replace(MARKERS, (match, before, after, offset) => {
    const prev = codePointBefore(text, offset);
    const next = codePointAt(text, offset + match.length);
    // At either end of the text only the text's own whitespace stays.
    if (prev === '') return next === '' ? '' : before;
    if (next === '') return after;
    if (CLOSING.test(next)) return '';
    if (before || after) return separator(before, after);
    return !OPENING.test(prev) && STARTS_WORD.test(next) ? ' ' : '';
  });
}

// The markers of `text`, in order, as they stand (several in a row count one
// each).
function footnoteMarkers(text) {
  const found = [];
  for (const run of text.matchAll(MARKERS)) {
    found.push(...run[0].match(/[0-9]+\)/g));
  }
  return found;
}

module.exports = { removeFootnoteMarkers, footnoteMarkers };
