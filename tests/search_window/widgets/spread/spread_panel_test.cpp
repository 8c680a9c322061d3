// The "Sebaran" panel on its own: its bars and table for the hits of a
// search, the juz only for a standard file, choosing a bar by keyboard, its
// colours and its images.
#include "search/verse_search.h"
#include "search_window/theme/match_highlight.h"
#include "search_window/widgets/spread/chart_image.h"
#include "search_window/widgets/spread/spread_chart.h"
#include "search_window/widgets/spread/spread_colours.h"
#include "search_window/widgets/spread/spread_panel.h"
#include "verse_data/quran_xml.h"
#include "verse_data/standard_numbering.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

// The name of sura n is at names[n - 1], the order in which the panel is given them.
struct Loaded {
    SharedRecords records;
    std::vector<std::string> names;
};

Loaded load(const QString& path) {
    Loaded loaded;
    loaded.records = std::make_shared<const RecordList>(load_quran_xml(path.toStdString()));
    for (const AyaRecord& record : *loaded.records) {
        // The first verse of a new sura adds its name: with one name stored, sura 2 adds the
        // second (1 < 2) and its later verses add none (2 < 2). This needs new suras to appear in
        // ascending order without gaps; a sura numbered 0 adds no name.
        if (loaded.names.size() < static_cast<std::size_t>(record.sura_index)) {
            loaded.names.push_back(record.sura_name);
        }
    }
    return loaded;
}

const Loaded& bundled() {
    // The bundled file is parsed on the first call and then shared by the tests, which is why it
    // is handed out as const.
    static const Loaded loaded = load(bundled_data());
    return loaded;
}

// By default only whole words match; passing false also finds the query inside longer words.
HitList search(const SharedRecords& records, std::string_view query, bool whole_word = true) {
    return find_hits(
        records,
        SearchQuery(query, {}, whole_word ? MatchMode::whole_word : MatchMode::contains, true, {}));
}

QAbstractItemModel* table_model(SpreadPanel& panel) {
    // The table is found by its object name, so renaming it in the panel breaks these tests at run
    // time, not when they are compiled.
    return panel.findChild<QTableView*>(u"spread_table"_s)->model();
}

// The numbers of one column of the table, added up.
std::size_t column_sum(QAbstractItemModel* model, int column) {
    std::size_t sum = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The sum is taken from the text that the cells show. Text that is not a plain number adds
        // 0.
        sum += model->index(row, column).data().toString().toULongLong();
    }
    return sum;
}

TEST(SpreadPanel, BySuraAndByJuzTheTableAddsUpToTheHits) {
    SpreadPanel panel;
    const HitList hits = search(bundled().records, "rahmat");
    std::size_t indonesia = 0;
    for (const SearchHit& hit : hits) {
        indonesia += hit.indonesia_count;
    }
    panel.show_hits(hits, true, bundled().names);
    QAbstractItemModel* model = table_model(panel);
    // There is a row for each of the 114 suras, so row 1 is sura 2 and the checks can address rows
    // by number.
    ASSERT_EQ(model->rowCount(), 114);
    EXPECT_EQ(model->index(1, 0).data().toString(), u"2. Al-Baqarah"_s);
    EXPECT_EQ(model->index(1, 1).data().toString(), u"Madaniyah"_s);
    EXPECT_EQ(model->index(0, 1).data().toString(), u"Makkiyah"_s);
    // A hit stands for one verse, so the verse column adds up to the number of hits, not to the
    // number of matches.
    EXPECT_EQ(column_sum(model, 2), hits.size());
    EXPECT_EQ(column_sum(model, 4), indonesia);

    auto* axis = panel.findChild<QComboBox*>(u"spread_axis_combo"_s);
    // Changing the axis refills the same model, so the pointer taken above stays in use. Equal
    // sums on both axes show that no verse is lost or counted twice between two juz.
    axis->setCurrentIndex(1);
    EXPECT_EQ(panel.axis(), SpreadAxis::juz);
    ASSERT_EQ(model->rowCount(), 30);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"Juz"_s);
    EXPECT_EQ(model->index(29, 0).data().toString(), u"Juz 30"_s);
    EXPECT_EQ(column_sum(model, 2), hits.size());
    EXPECT_EQ(column_sum(model, 4), indonesia);
    // The Makkiyah or Madaniyah column applies to a sura; a juz has no such kind.
    EXPECT_TRUE(panel.findChild<QTableView*>(u"spread_table"_s)->isColumnHidden(1));
}

TEST(SpreadPanel, AnotherFileHasNoJuzAndSaysWhy) {
    SpreadPanel panel;
    auto* axis = panel.findChild<QComboBox*>(u"spread_axis_combo"_s);
    // The juz are asked for before any hits arrive, so show_hits itself has to bring the axis back
    // to the suras.
    axis->setCurrentIndex(1);
    const Loaded small = load(fixture("search.xml"));
    // The panel is told by its caller whether the numbering is standard. This makes sure that the
    // false passed below agrees with the file.
    ASSERT_FALSE(has_standard_numbering(*small.records));
    panel.show_hits(search(small.records, "rahmat", false), false, small.names);
    EXPECT_EQ(panel.axis(), SpreadAxis::sura);
    // A combo box has no call to ask whether a single entry is enabled; that is read from its item
    // model.
    auto* items = qobject_cast<QStandardItemModel*>(axis->model());
    EXPECT_FALSE(items->item(1)->isEnabled());
    EXPECT_FALSE(axis->toolTip().isEmpty());
    EXPECT_EQ(items->item(1)->toolTip(), axis->toolTip());
    QAbstractItemModel* model = table_model(panel);
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_TRUE(model->index(0, 1).data().toString().isEmpty());

    // Back on the standard file the juz return.
    panel.show_hits(search(bundled().records, "rahmat"), true, bundled().names);
    EXPECT_TRUE(items->item(1)->isEnabled());
    EXPECT_TRUE(axis->toolTip().isEmpty());
}

TEST(SpreadPanel, ReturnOnARowChoosesItsSuraOrJuz) {
    SpreadPanel panel;
    panel.show_hits(search(bundled().records, "rahmat"), true, bundled().names);
    QSignalSpy chosen(&panel, &SpreadPanel::bar_chosen);
    auto* table = panel.findChild<QTableView*>(u"spread_table"_s);
    // Row 6 is sura 7: the signal carries the number of the sura, not the row.
    table->setCurrentIndex(table->model()->index(6, 0));
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<SpreadAxis>(), SpreadAxis::sura);
    EXPECT_EQ(chosen.at(0).at(1).value<std::int64_t>(), 7);

    panel.findChild<QComboBox*>(u"spread_axis_combo"_s)->setCurrentIndex(1);
    table->setCurrentIndex(table->model()->index(29, 0));
    // Return and the Enter of the numeric keypad are different keys in Qt, and both must choose.
    // The spy keeps the first signal, so this one is at index 1.
    QTest::keyClick(table, Qt::Key_Enter);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<SpreadAxis>(), SpreadAxis::juz);
    EXPECT_EQ(chosen.at(1).at(1).value<std::int64_t>(), 30);
}

TEST(SpreadPanel, TheTooltipOfABar) {
    SpreadBar bar{2, u"2"_s, u"2. Al-Baqarah"_s, SuraKind::madaniyah, {12, 3, 40}};
    EXPECT_EQ(
        SpreadChart::bar_text(bar),
        u"2. Al-Baqarah (Madaniyah)\n12 ayat | 3 kemunculan Arab | 40 kemunculan Indonesia"_s);
    // Without a kind the brackets are left out, while counts of zero are still written.
    bar = {30, u"30"_s, u"Juz 30"_s, std::nullopt, {1, 0, 0}};
    EXPECT_EQ(SpreadChart::bar_text(bar),
              u"Juz 30\n1 ayat | 0 kemunculan Arab | 0 kemunculan Indonesia"_s);
}

TEST(SpreadPanel, EveryColourStandsOutFromTheBackground) {
    for (const QColor& colour : {SPREAD_ARABIC, SPREAD_INDONESIA, SPREAD_VERSES, SPREAD_LABELS,
                                 SPREAD_MAKKIYAH, SPREAD_MADANIYAH}) {
        // The labels are held to the same ratio as the bars. A failure prints the colour's hex
        // name, since the loop gives no other hint which one it was.
        EXPECT_GE(contrast_ratio(colour, SPREAD_BACKGROUND), 3.0) << colour.name().toStdString();
    }
    EXPECT_EQ(SPREAD_ARABIC.name(), u"#ffd54f"_s);
}

TEST(SpreadPanel, ImagesInBothFormats) {
    SpreadPanel panel;
    panel.resize(900, 500);
    panel.show_hits(search(bundled().records, "rahmat"), true, bundled().names);
    // Showing the panel applies its layout, so the chart has its real size before it is drawn into
    // an image.
    panel.show();
    // The ending decides the format whatever its case, and a name without an ending gives PNG.
    EXPECT_EQ(image_format_for(u"a/grafik.SVG"_s), ImageFormat::svg);
    EXPECT_EQ(image_format_for(u"grafik.png"_s), ImageFormat::png);
    EXPECT_EQ(image_format_for(u"grafik"_s), ImageFormat::png);
    const QByteArray png = widget_image(panel.chart_widget(), ImageFormat::png);
    // These are the eight bytes that open a PNG file; they prove the encoding, not what the
    // picture shows.
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    const QByteArray svg = widget_image(panel.chart_widget(), ImageFormat::svg);
    EXPECT_TRUE(svg.contains("<svg"));
    // The title can be found because the SVG keeps it as text and not as drawn outlines.
    EXPECT_TRUE(svg.contains("Sebaran hasil"));
}

} // namespace
} // namespace tavrilo::gui_test
