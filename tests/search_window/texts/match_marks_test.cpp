// Where a search matched, as the window shows it: highlights in both detail
// areas and bold matches in the preview cells, one for each counted occurrence.

#include "search/search_hit.h"
#include "search_window/texts/match_marks.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/theme/match_highlight.h"
#include "search_window/widgets/preview_delegate.h"
#include "search_window/widgets/text_area.h"
#include "text_matching/normal_forms.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Marks = WindowTest;

struct Highlight {
    int start;
    QString text;
};

// Each highlight of an area: where it begins and the text under it.
std::vector<Highlight> highlights(const TextArea* area) {
    std::vector<Highlight> found;
    for (const QTextEdit::ExtraSelection& selection : area->extraSelections()) {
        EXPECT_EQ(selection.format.background().color(), match_highlight_colour());
        found.push_back({selection.cursor.selectionStart(), selection.cursor.selectedText()});
    }
    return found;
}

TEST_F(Marks, ArabicAreaMarksEachCountedOccurrenceAndNeverTheBismillah) {
    load("search.xml");
    const QString query = u"الرحمن"_s;
    search_for(query);
    ASSERT_EQ(row_count(), 4);
    const std::string query_form = normalize_arabic(to_utf8(query));
    for (int row = 0; row < row_count(); ++row) {
        select_row(row);
        const SearchHit& hit = shown_hits()[static_cast<std::size_t>(row)];
        const std::vector<Highlight> marked = highlights(arabic_text());
        ASSERT_EQ(marked.size(), hit.arabic_count) << row;
        for (const Highlight& highlight : marked) {
            EXPECT_EQ(normalize_arabic(to_utf8(highlight.text)), query_form) << row;
        }
        EXPECT_TRUE(translation_text()->extraSelections().isEmpty());
    }
    // 2:1 shows its bismillah, which holds the word too, above the verse.
    select_row(2);
    const int verse_start =
        static_cast<int>(to_qstring(shown_hits()[2].record->bismillah).size()) + 1;
    for (const Highlight& highlight : highlights(arabic_text())) {
        EXPECT_GE(highlight.start, verse_start);
    }
    search_for(u"katayangtidakada"_s);
    ASSERT_EQ(translation_text()->toPlainText(), u"Tidak ada hasil."_s);
    EXPECT_TRUE(arabic_text()->extraSelections().isEmpty());
}

// The box on both sides, clicked as a reader does: unticked, the marked
// word stays whole and its case ending counts, and the highlight covers the
// stored word with all its marks; ticked, the bare word of 2:1 counts too.
TEST_F(Marks, UntickedMarksKeepTheWordWholeAndItsHighlightOnTheWholeWord) {
    load("search.xml");
    auto* box = child<QCheckBox>("mark_check");
    ASSERT_TRUE(box->isChecked());
    const QString word = u"ٱلرَّحْمَٰنِ"_s;
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        if (box->isChecked() != ticked) {
            box->click();
        }
        ASSERT_EQ(box->isChecked(), ticked); // the search below reads it
        search_for(word);
        EXPECT_EQ(row_count(), ticked ? 4 : 3);
        // 1:1, the bismillah verse, holds the word once as the third word.
        select_row(0);
        const std::vector<Highlight> marked = highlights(arabic_text());
        ASSERT_EQ(marked.size(), 1U);
        EXPECT_EQ(marked[0].text, word);
        EXPECT_EQ(marked[0].start, static_cast<int>(u"بِسْمِ ٱللَّهِ "_s.size()));
    }
    // Another case ending finds the word only with the marks ignored.
    box->click();
    ASSERT_FALSE(box->isChecked());
    search_for(u"ٱلرَّحْمَٰنُ"_s);
    EXPECT_EQ(row_count(), 0);
    box->click();
    search_for(u"ٱلرَّحْمَٰنُ"_s);
    EXPECT_EQ(row_count(), 4);
}

TEST_F(Marks, TranslationAreaMarksContainedTextAndCopiesPlainText) {
    load("search.xml");
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    search_for(u"RAHMAT"_s);
    // "Kitab itu tidak ada keraguan; kerahmatan" counts "rahmat" inside a word.
    const auto kitab =
        std::find_if(shown_hits().begin(), shown_hits().end(), [](const SearchHit& hit) {
            return hit.record->aya_index == 2 && hit.record->sura_index == 2;
        });
    ASSERT_NE(kitab, shown_hits().end());
    select_row(static_cast<int>(kitab - shown_hits().begin()));
    const std::vector<Highlight> marked = highlights(translation_text());
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_EQ(marked[0].text, u"rahmat"_s);
    EXPECT_EQ(marked[0].start, 32);

    // The highlight is no part of the text: a copy from the area takes the
    // text alone.
    translation_text()->selectAll();
    translation_text()->copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), u"Kitab itu tidak ada keraguan; kerahmatan"_s);
    EXPECT_FALSE(copied->html().contains(match_highlight_colour().name(), Qt::CaseInsensitive));
}

TEST_F(Marks, DocumentRangesFollowTheDocumentsPositions) {
    // A letter outside the BMP takes two units; "\r\n" is one paragraph break.
    const QString text = u"a\U0001D400b\r\nc\rd\ne"_s;
    QTextDocument document;
    QTextCursor(&document).insertText(u"xy"_s + text);
    const std::vector<TextSpan> letters{{0, 1}, {1, 2}, {2, 3}, {5, 6}, {7, 8}, {9, 10}};
    const std::vector<MarkRange> ranges = document_ranges(text, letters, 2);
    ASSERT_EQ(ranges.size(), letters.size());
    const QString expected[] = {u"a"_s, u"\U0001D400"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        QTextCursor cursor(&document);
        cursor.setPosition(ranges[i].start);
        cursor.setPosition(ranges[i].end, QTextCursor::KeepAnchor);
        EXPECT_EQ(cursor.selectedText(), expected[i]) << i;
    }
    EXPECT_EQ(document_length(text), document.characterCount() - 1 - 2);
    // A bismillah that ends in a carriage return joins the line feed after it.
    EXPECT_EQ(document_length(u"ab\r\n"_s), 3);
    EXPECT_EQ(utf16_ranges(text, {{1, 3}}), (std::vector<MarkRange>{{1, 4}}));
}

PreviewDelegate* preview_delegate(const TavriloApp& app) {
    return qobject_cast<PreviewDelegate*>(table_of(app)->itemDelegateForColumn(5));
}

std::vector<MarkRange> bold_of_row(const TavriloApp& app, int row) {
    const QModelIndex cell = table_of(app)->model()->index(row, 5);
    return preview_delegate(app)->bold_ranges(cell);
}

TEST_F(Marks, PreviewCellsShowTheirMatchesInBoldAndForgetThemOnRefill) {
    load("search.xml");
    ASSERT_NE(preview_delegate(app()), nullptr);
    search_for(u"rahmat"_s);
    ASSERT_EQ(row_cells(1)[5], u"Rahmat dan rahmat-Nya"_s);
    EXPECT_EQ(bold_of_row(app(), 1), (std::vector<MarkRange>{{0, 6}, {11, 17}}));
    // The Arabic side never makes a preview bold.
    search_for(u"\u0627\u0644\u0631\u062D\u0645\u0646"_s);
    ASSERT_GE(row_count(), 1);
    ASSERT_EQ(row_cells(0)[5], u"Dengan nama Allah Yang Maha Pengasih, Maha Penyayang"_s);
    EXPECT_EQ(bold_of_row(app(), 0), std::vector<MarkRange>{});
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    search_for(u"rahmat"_s);
    const auto last = row_count() - 1;
    ASSERT_EQ(row_cells(last)[5], u"RAHMAT Allah"_s);
    EXPECT_EQ(bold_of_row(app(), last), (std::vector<MarkRange>{{0, 6}}));
}

// The darkest and the lightest pixel of a part of the view.
std::pair<QColor, QColor> extremes(const QImage& image, const QRect& part) {
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
            if (pixel.lightness() > lightest.lightness()) {
                lightest = pixel;
            }
        }
    }
    return {darkest, lightest};
}

TEST_F(Marks, BoldMatchesTakeTheColourOfTheirRow) {
    load("search.xml");
    search_for(u"rahmat"_s);
    ASSERT_GE(row_count(), 3);
    select_row(1);
    const QImage image = table()->viewport()->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    // The first word of rows 1 (selected) and 2 is a bold match.
    for (const int row : {1, 2}) {
        const QRect cell = table()->visualRect(table()->model()->index(row, 5));
        ASSERT_FALSE(bold_of_row(app(), row).empty());
        const QRect word(QPoint(cell.left() * scale, cell.top() * scale),
                         QSize(40 * scale, cell.height() * scale));
        const auto [darkest, lightest] = extremes(image, word);
        if (row == 1) {
            EXPECT_EQ(lightest, QColor(u"#ffffff"_s));
            EXPECT_EQ(darkest, QColor(u"#2b6ca3"_s));
        } else {
            EXPECT_EQ(darkest, QColor(u"#111111"_s));
            EXPECT_EQ(lightest, QColor(u"#ffffff"_s));
        }
    }
}

} // namespace
} // namespace tavrilo::gui_test
