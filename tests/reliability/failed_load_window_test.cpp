// Under the window: after a good file, every broken one is reported in an
// error box and nothing else changes; the earlier verses stay searchable.
#include "fixture_paths.h"
#include "search_window/window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

using gui_test::DialogKind;
using gui_test::has_keyboard_focus;
using gui_test::wait_for_load;

// An empty name gives the fixture folder itself, with a separator at the end of the path.
QString fixture_path(std::string_view name) {
    return QString::fromStdString(testing::reliability_fixture(name).string());
}

// Everything a failed load must leave as it was.
struct WindowSnapshot {
    // Compared by address and never followed: a reload that built an equal list elsewhere would
    // still count as a change.
    const RecordList* records;
    QStringList sura_entries;
    QString sura_var;
    QString status_var;
    QString stats_var;
    QString query_var;
    std::size_t hits;
    int rows;
    QString detail_title;

    // Reads what the widgets show at this moment, so one snapshot must be taken before the load
    // and another after it has ended.
    explicit WindowSnapshot(const TavriloApp& window)
        : records(window.loaded_records().get())
        , sura_entries(gui_test::entries_of(gui_test::chooser_of(window, "sura_combo")))
        , sura_var(gui_test::chooser_of(window, "sura_combo")->currentText())
        , status_var(gui_test::status_of(window))
        , stats_var(gui_test::statistics_of(window))
        , query_var(gui_test::query_entry_of(window)->text())
        , hits(gui_test::table_of(window)->results().hits().size())
        , rows(gui_test::table_of(window)->model()->rowCount())
        , detail_title(gui_test::named_child<QLabel>(window, "detail_title")->text()) {}
    // Compares member by member, so a field added above joins the check without further code.
    bool operator==(const WindowSnapshot&) const = default;
};

// Starts the test from a window with three verses loaded, two hits shown for "Allah" and the focus
// on the table.
class FailedLoadWindow : public gui_test::WindowTest {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the body can rely on this
    // starting state.
    void SetUp() override {
        WindowTest::SetUp();
        app().load_xml(fixture_path("good.xml"));
        // The checks below look at the result of the load, so they must come after it has ended.
        wait_for_load(app());
        ASSERT_TRUE(dialogs().shown.empty());
        ASSERT_EQ(app().loaded_records()->size(), 3U);
        search_for(u"Allah"_s);
        ASSERT_EQ(shown_hits().size(), 2U);
        // Something other than the query entry holds the focus, so that a
        // load that moved it would show.
        table()->setFocus();
        ASSERT_TRUE(has_keyboard_focus(table()));
    }
};

// One load that has to fail, with a text its error box must contain. For the missing file and the
// folder that text is the name itself, not a parser's message.
struct BadLoad {
    const char* name; // "" names the fixture folder itself
    const char* description;
};

// The same window takes all nine loads in turn, so each one also runs after the failures before
// it, and a change that only built up over several loads would show as well.
TEST_F(FailedLoadWindow, ErrorBoxAndNothingElseChanges) {
    const QString first_line = u"Gagal membaca XML:\n"_s;
    for (const BadLoad& bad : {
             BadLoad{"empty.xml", "tidak ada elemen"},
             BadLoad{"truncated_in_tag.xml", "token tidak ditutup"},
             BadLoad{"truncated_mid_character.xml", "karakter tidak lengkap"},
             BadLoad{"truncated_after_element.xml", "tidak ada elemen"},
             BadLoad{"garbage.bin", "dokumen tidak tersusun dengan benar (token tidak sah)"},
             BadLoad{"billion_laughs.xml", "batas penggandaan masukan"},
             BadLoad{"external_entity_attribute.xml", "rujukan ke entitas eksternal"},
             BadLoad{"missing.xml", "missing.xml"},
             BadLoad{"", "reliability"},
         }) {
        SCOPED_TRACE(bad.name);
        // Taken anew for each file, so that a difference is reported under the file that caused
        // it.
        const WindowSnapshot before(app());
        // Without this the boxes of earlier files would be counted too, and shown[0] would be the
        // first file's box.
        dialogs().shown.clear();
        app().load_xml(fixture_path(bad.name));
        wait_for_load(app());

        // Exactly one box: none would mean a silent failure, two a repeated report. It has to be
        // an ASSERT because shown[0] is read next.
        ASSERT_EQ(dialogs().shown.size(), 1U);
        const gui_test::ShownDialog& box = dialogs().shown[0];
        EXPECT_EQ(box.kind, DialogKind::error);
        EXPECT_EQ(box.title, u"Tavrilo ID"_s);
        EXPECT_TRUE(box.text.startsWith(first_line)) << box.text.toStdString();
        // The heading is cut off first, so the description must stand in the part after it.
        EXPECT_TRUE(box.text.mid(first_line.size()).contains(QString::fromUtf8(bad.description)))
            << box.text.toStdString();
        // The file is named, and the verses loaded before are said to stay.
        const QString name = QFileInfo(fixture_path(bad.name)).fileName();
        EXPECT_TRUE(box.text.mid(first_line.size()).contains(name)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(u"\nData sebelumnya tetap digunakan."_s))
            << box.text.toStdString();
        // Compared only after wait_for_load(), when the failed load has had its chance to touch
        // the window.
        EXPECT_TRUE(WindowSnapshot(app()) == before);
        // The focus is not part of the snapshot and is checked on its own.
        EXPECT_TRUE(has_keyboard_focus(table()));
    }

    dialogs().shown.clear();
    // Searches again with the query still in its entry: after nine failed loads the good file's
    // verses must give the same two hits, and without a dialog.
    app().search();
    EXPECT_TRUE(dialogs().shown.empty());
    ASSERT_EQ(shown_hits().size(), 2U);
    EXPECT_EQ(shown_hits()[0].record->translation,
              "Dengan nama Allah Yang Maha Pengasih, Maha Penyayang");
    EXPECT_EQ(shown_hits()[1].record->aya_index, 2);
}

} // namespace
} // namespace tavrilo
