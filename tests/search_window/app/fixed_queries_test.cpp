// The window's texts for a fixed list of searches on the bundled data, read
// through its widgets and held against what the window showed for them when
// the list was made: the cells of the table, the statistics and status
// lines and the verse in full, for the first hit and the last.

#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTextStream>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

struct FixedQuery {
    QString query;
    int field; // entry of the field chooser: all, Arabic, Indonesian
    int mode;  // entry of the mode chooser: whole words, contains
    bool ignore_marks;
    int sura; // entry of the sura chooser: 0 for all, else the sura
};

const FixedQuery FIXED_QUERIES[] = {
    {u"rahmat"_s, 0, 0, true, 0},
    {u"rahmat"_s, 2, 1, true, 0},
    {u"الرحمن"_s, 1, 0, true, 0},
    {u"ٱلرَّحۡمَٰنِ"_s, 1, 0, false, 0},
    {u"allah"_s, 0, 1, true, 2},
    {u"Musa"_s, 0, 0, true, 0},
    {u"surga"_s, 2, 0, true, 18},
    {u"xyzzy"_s, 0, 0, true, 0},
    {u"kitab"_s, 0, 1, true, 0},
    {u"نور"_s, 1, 1, true, 0},
    {u"sabar"_s, 0, 0, true, 0},
    {u"Ibrahim"_s, 0, 0, true, 14},
    {u"2:255"_s, 0, 0, true, 0},
    {u"cahaya"_s, 2, 1, true, 24},
    {u"yang"_s, 0, 0, true, 0},
    {u"مُحَمَّدٌ"_s, 1, 0, false, 0},
    {u"Isa putra Maryam"_s, 0, 0, true, 0},
    {u"doa"_s, 2, 1, true, 0},
    {u"<b>salat</b>"_s, 0, 0, true, 0},
    {u"  puasa  "_s, 0, 0, true, 2},
    {u"بسم"_s, 0, 1, true, 1},
};

// The rows shown in full: enough to see the order and the numbering.
constexpr int FIRST_ROWS = 25;
constexpr int LAST_ROWS = 3;

class FixedQueries : public WindowTest {
protected:
    // Everything the window shows of the search, a line per text.
    QString shown_after(const FixedQuery& search) {
        child<QLineEdit>("query_entry")->setText(search.query);
        child<QComboBox>("field_combo")->setCurrentIndex(search.field);
        child<QComboBox>("mode_combo")->setCurrentIndex(search.mode);
        child<QCheckBox>("mark_check")->setChecked(search.ignore_marks);
        child<QComboBox>("sura_combo")->setCurrentIndex(search.sura);
        child<QPushButton>("search_button")->click();

        QString shown;
        QTextStream out(&shown);
        out << "query: " << search.query << '\n';
        out << "stats: " << child<QLabel>("stats_label")->text() << '\n';
        out << "status: " << child<QLabel>("status_label")->text() << '\n';
        out << detail();
        auto* table = child<QTreeView>("tree");
        const QAbstractItemModel* rows = table->model();
        out << "rows: " << rows->rowCount() << '\n';
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (row >= FIRST_ROWS && row < rows->rowCount() - LAST_ROWS) {
                continue;
            }
            QStringList cells;
            for (int column = 0; column < rows->columnCount(); ++column) {
                cells << rows->index(row, column).data().toString();
            }
            out << "row: " << cells.join(u" | ") << '\n';
        }
        if (rows->rowCount() > 1) {
            table->setCurrentIndex(rows->index(rows->rowCount() - 1, 0));
            out << "last " << detail();
        }
        return shown;
    }

    QString detail() {
        return u"detail: "_s % child<QLabel>("detail_title")->text() % u"\narabic: "_s %
               child<QTextEdit>("arabic_text")->toPlainText() % u"\ntranslation: "_s %
               child<QTextEdit>("translation_text")->toPlainText() % u'\n';
    }
};

TEST_F(FixedQueries, ShowTheTextsTheyShowedBefore) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    QString shown;
    for (const FixedQuery& search : FIXED_QUERIES) {
        shown += shown_after(search) % u'\n';
    }
    QFile expected_file(fixture("fixed_queries.txt"));
    ASSERT_TRUE(expected_file.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(expected_file.readAll());
    const QStringList shown_lines = shown.split(u'\n');
    const QStringList expected_lines = expected.split(u'\n');
    for (qsizetype i = 0; i < std::min(shown_lines.size(), expected_lines.size()); ++i) {
        ASSERT_EQ(shown_lines[i], expected_lines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(shown_lines.size(), expected_lines.size());
}

} // namespace
} // namespace tavrilo::gui_test
