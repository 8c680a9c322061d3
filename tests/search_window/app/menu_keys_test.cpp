// The menu bar, the Return key and the controls that start nothing.

#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using MenuAndKeys = WindowTest;

// A menu or entry text as the user reads it: without its '&' marks.
QString visible(const QString& text) {
    // The text comes in by const reference and remove() edits in place, so a copy is stripped.
    // "Per&kecil teks" becomes "Perkecil teks"; each '&' goes, wherever it stands.
    return QString(text).remove(u'&');
}

// Looks only at the menu's own actions, not into submenus, and takes the first match. The text
// must be given without '&' but otherwise in full, dots included ("Buka XML..."), or the result is
// null, and the tests below call trigger() on it directly.
QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (visible(action->text()) == text) {
            return action;
        }
    }
    return nullptr;
}

// Null means either that no title matched or that the matching action carries no menu.
QMenu* menu_named(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (visible(action->text()) == title) {
            return action->menu();
        }
    }
    return nullptr;
}

// The letter after the '&' of a text, in lower case.
QChar access_key(const QString& text) {
    const qsizetype mark = text.indexOf(u'&');
    // A text without a mark, or with the mark as its last character, gives a null QChar; the
    // bounds test keeps the index inside the text. In "Per&besar teks" the mark is at 3, so the
    // key is the 'b' at 4. Lower case makes "&File" and a marked 'f' count as the same key.
    return mark < 0 || mark + 1 >= text.size() ? QChar() : text[mark + 1].toLower();
}

TEST_F(MenuAndKeys, MenusHoldTheirEntriesWithAccessKeysAndShortcuts) {
    QMenuBar* bar = app().menuBar();
    QStringList titles;
    for (QAction* action : bar->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{u"&File"_s, u"&Tampilan"_s, u"&Bantuan"_s}));

    // Menus are listed by their visible title, entries with their raw '&' marks, so a moved mark
    // fails the comparison just as a changed word does.
    const struct {
        QString menu;
        QStringList entries; // "text|shortcut as the menu shows it"
    } menus[] = {
        {u"File"_s,
         {u"&Buka XML...|Ctrl+O"_s, u"&Ekspor Hasil CSV...|Ctrl+E"_s, u"---"_s,
          u"&Keluar|Ctrl+Q"_s}},
        {u"Tampilan"_s,
         {u"Per&besar teks|Ctrl++"_s, u"Per&kecil teks|Ctrl+-"_s, u"Ukuran &normal|Ctrl+0"_s,
          u"---"_s, u"&Hapus riwayat pencarian|"_s}},
        {u"Bantuan"_s, {u"&Tentang|F1"_s}},
    };
    for (const auto& expected : menus) {
        QMenu* menu = menu_named(bar, expected.menu);
        ASSERT_NE(menu, nullptr) << expected.menu.toStdString();
        EXPECT_FALSE(menu->isTearOffEnabled());
        QStringList entries;
        // Starts empty for each menu, because entry letters need to differ only within one menu:
        // "&Keluar" and "Per&kecil teks" both use K, but in different menus.
        QList<QChar> keys;
        for (QAction* action : menu->actions()) {
            // A separator is recorded so that its place in the order is compared too. It has no
            // letter, so it must not reach the key check.
            if (action->isSeparator()) {
                entries << u"---"_s;
                continue;
            }
            // The portable form does not depend on the platform or language, so "Ctrl+O" reads the
            // same everywhere. An entry without a shortcut ends in the bare '|'.
            entries << action->text() + u'|' +
                           action->shortcut().toString(QKeySequence::PortableText);
            EXPECT_TRUE(action->isEnabled());
            // Checked before the letter is added, or each entry would clash with itself.
            EXPECT_FALSE(keys.contains(access_key(action->text()))) << action->text().toStdString();
            keys << access_key(action->text());
        }
        EXPECT_EQ(entries, expected.entries);
    }
}

// The access keys of the menu bar and of the field labels all work in the
// same window, so no two may share a letter.
TEST_F(MenuAndKeys, WindowAccessKeysDoNotClash) {
    QStringList texts;
    for (QAction* action : app().menuBar()->actions()) {
        texts << action->text();
    }
    // The labels join the menu titles in one list, since Alt with a letter is resolved across the
    // whole window.
    for (const char* name : {"query_label", "field_label", "mode_label", "sura_label"}) {
        texts << child<QLabel>(name)->text();
    }
    QList<QChar> keys;
    for (const QString& text : texts) {
        const QChar key = access_key(text);
        // A text that lost its mark would otherwise slip through the clash check as a null key.
        EXPECT_FALSE(key.isNull()) << text.toStdString();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys << key;
    }
}

// The menu is given by object name, for child(), not by its title.
struct MenuKey {
    Qt::Key letter;
    const char* menu;
};

TEST_F(MenuAndKeys, AltWithTheLetterOpensItsMenuWithoutTypingIt) {
    for (const MenuKey& key : {MenuKey{Qt::Key_F, "file_menu"}, MenuKey{Qt::Key_T, "view_menu"},
                               MenuKey{Qt::Key_B, "help_menu"}}) {
        SCOPED_TRACE(key.menu);
        // Each round starts in the entry, so that a letter wrongly passed on as typing would show
        // up in its text.
        query_entry()->setFocus();
        auto* menu = child<QMenu>(key.menu);
        QTest::keyClick(query_entry(), key.letter, Qt::AltModifier);
        // The menu may open only after events have been processed, so visibility is polled for up
        // to two seconds instead of being read once.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        EXPECT_TRUE(query_entry()->text().isEmpty());
        // The first Escape closes the menu, the second takes the menu bar out of its keyboard
        // mode, so that the next round starts from the same state.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(app().menuBar(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
}

TEST_F(MenuAndKeys, TheLetterOfAnEntryInAnOpenMenuRunsIt) {
    auto* file = child<QMenu>("file_menu");
    query_entry()->setFocus();
    QTest::keyClick(query_entry(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
    // No Alt here: inside an open menu the plain letter picks the entry. The message about missing
    // results shows that it was the export that ran, as nothing has been searched yet.
    QTest::keyClick(file, Qt::Key_E);
    ASSERT_EQ(dialogs().shown.size(), 1U);
    EXPECT_EQ(dialogs().shown[0].text, u"Belum ada hasil pencarian untuk diekspor."_s);
    EXPECT_FALSE(file->isVisible());
}

TEST_F(MenuAndKeys, F10AndAltAloneTakeTheKeyboardToTheMenuBar) {
    auto* file = child<QMenu>("file_menu");
    query_entry()->setFocus();
    QTest::keyClick(query_entry(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(app().menuBar(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }, 2000));

    query_entry()->setFocus();
    // Press and release are sent separately with no key between them, since only Alt on its own
    // moves the focus to the menu bar. Unlike F10 above, it is not expected to open a menu by
    // itself.
    QTest::keyPress(query_entry(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(query_entry(), Qt::Key_Alt);
    EXPECT_TRUE(app().menuBar()->hasFocus());
    // From there the arrow keys open the menus.
    QTest::keyClick(app().menuBar(), Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(app().menuBar(), Qt::Key_Escape);
}

// Label and field are object names; the letter has to be the one marked in the label's text.
struct FieldKey {
    Qt::Key letter;
    const char* label;
    const char* field;
};

TEST_F(MenuAndKeys, EachFieldLabelMovesTheFocusToItsField) {
    const FieldKey keys[] = {
        {Qt::Key_K, "query_label", "query_entry"},
        {Qt::Key_C, "field_label", "field_combo"},
        {Qt::Key_M, "mode_label", "mode_combo"},
        {Qt::Key_S, "sura_label", "sura_combo"},
    };
    for (const FieldKey& key : keys) {
        SCOPED_TRACE(key.field);
        auto* field = child<QWidget>(key.field);
        // The buddy is what a QLabel hands the focus to when its access key is pressed.
        EXPECT_EQ(child<QLabel>(key.label)->buddy(), field);
        // Focus is first parked on a control that is none of the four fields, so a field cannot
        // pass merely because it already had it.
        child<QWidget>("search_button")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key.letter, Qt::AltModifier);
        EXPECT_TRUE(has_keyboard_focus(field));
    }
    EXPECT_TRUE(query_entry()->text().isEmpty());
}

TEST_F(MenuAndKeys, EntriesRunTheirCommands) {
    QMenu* file = menu_named(app().menuBar(), u"File"_s);
    entry(file, u"Buka XML..."_s)->trigger();
    entry(file, u"Ekspor Hasil CSV..."_s)->trigger();
    entry(menu_named(app().menuBar(), u"Bantuan"_s), u"Tentang"_s)->trigger();
    // Each command shows exactly one dialog, so the position in the list tells which entry
    // produced it.
    ASSERT_EQ(dialogs().shown.size(), 3U);
    EXPECT_EQ(dialogs().shown[0].kind, DialogKind::open_file);
    EXPECT_EQ(dialogs().shown[1].text, u"Belum ada hasil pencarian untuk diekspor."_s);
    EXPECT_EQ(dialogs().shown[2].title, u"Tentang Tavrilo ID"_s);
}

// Results are present when the window closes, which shows that even then no question is asked
// first.
TEST_F(MenuAndKeys, KeluarClosesTheWindowAtOnce) {
    load("search.xml");
    search_for(u"rahmat"_s);
    entry(menu_named(app().menuBar(), u"File"_s), u"Keluar"_s)->trigger();
    EXPECT_FALSE(app().isVisible());
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(MenuAndKeys, ReturnInTheQueryEntrySearches) {
    load("search.xml");
    query_entry()->setFocus();
    QTest::keyClicks(query_entry(), u"rahmat"_s);
    EXPECT_EQ(query_entry()->text(), u"rahmat"_s);
    QTest::keyClick(query_entry(), Qt::Key_Return);
    EXPECT_EQ(row_count(), 4);
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"rahmat\": 4 ayat cocok"_s));
}

TEST_F(MenuAndKeys, ReturnElsewhereDoesNotSearch) {
    load("search.xml");
    // The query would find four verses in this file, so a search started by mistake would fill the
    // table and be noticed.
    query_entry()->setText(u"rahmat"_s);
    const QString ready = statistics();
    for (const char* name : {"field_combo", "mode_combo", "mark_check", "sura_combo", "tree",
                             "search_button", "arabic_text"}) {
        auto* widget = child<QWidget>(name);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        EXPECT_EQ(row_count(), 0) << name;
    }
    EXPECT_EQ(statistics(), ready);
}

TEST_F(MenuAndKeys, TabGoesThroughTheControlsInTheirOrder) {
    query_entry()->setFocus();
    QStringList order;
    // Nine steps for the nine names below. The key goes to whichever widget holds the focus at
    // that moment, as it would from a real keyboard.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // No file is loaded: the juz chooser is off and Tab passes it by.
    EXPECT_EQ(order, (QStringList{u"search_button"_s, u"reset_button"_s, u"field_combo"_s,
                                  u"mode_combo"_s, u"mark_check"_s, u"sura_combo"_s,
                                  u"results_tab_bar"_s, u"tree"_s, u"arabic_text"_s}));
}

TEST_F(MenuAndKeys, ButtonsRunTheirCommands) {
    load("search.xml");
    query_entry()->setText(u"rahmat"_s);
    QTest::mouseClick(child<QWidget>("search_button"), Qt::LeftButton);
    EXPECT_EQ(row_count(), 4);
    // Copying needs the results of the search, so it has to come before the reset that empties the
    // table.
    QTest::mouseClick(child<QWidget>("copy_button"), Qt::LeftButton);
    EXPECT_TRUE(status().endsWith(u"disalin ke clipboard."_s));
    QTest::mouseClick(child<QWidget>("reset_button"), Qt::LeftButton);
    EXPECT_EQ(row_count(), 0);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(MenuAndKeys, ChangingASettingSearchesTheShownQueryAgain) {
    load("search.xml");
    // Before the first search a change runs nothing.
    const QString ready = statistics();
    choose(chooser("field_combo"), u"Indonesia"_s);
    EXPECT_EQ(row_count(), 0);
    EXPECT_EQ(statistics(), ready);
    // Put back, because the first expected status below still reads "Bidang: Semua".
    choose(chooser("field_combo"), u"Semua"_s);

    search_for(u"rahmat"_s);
    ASSERT_EQ(row_count(), 4);
    // What the entry holds meanwhile is not searched: the hits' query is.
    query_entry()->setText(u"sesuatu"_s);
    // The steps build on each other and their order matters: each status also carries the settings
    // of the steps before it. Choosing "Arab", for example, still shows the mode picked one step
    // earlier.
    const struct {
        std::function<void()> change;
        QString status;
    } changes[] = {
        {[this] { choose(chooser("mode_combo"), u"Mengandung teks"_s); },
         u"Pencarian selesai | Bidang: Semua | Mode: Mengandung teks | Surah: Semua Surah"_s},
        {[this] { choose(chooser("field_combo"), u"Arab"_s); },
         u"Pencarian selesai | Bidang: Arab | Mode: Mengandung teks | Surah: Semua Surah"_s},
        {[this] {
             // Clicks near the left edge at half height, where the box is drawn, as the middle of
             // a wide widget can lie outside the area that reacts. The status does not name this
             // setting, so its text equals that of the step before.
             QTest::mouseClick(mark_check(), Qt::LeftButton, {},
                               QPoint(5, mark_check()->height() / 2));
         },
         u"Pencarian selesai | Bidang: Arab | Mode: Mengandung teks | Surah: Semua Surah"_s},
        {[this] { choose(chooser("field_combo"), u"Indonesia"_s); },
         u"Pencarian selesai | Bidang: Indonesia | Mode: Mengandung teks | Surah: Semua Surah"_s},
        {[this] { sura_combo()->setCurrentIndex(3); },
         u"Pencarian selesai | Bidang: Indonesia | Mode: Mengandung teks | Surah: 0. Nol"_s},
    };
    for (const auto& step : changes) {
        step.change();
        EXPECT_EQ(status(), step.status);
        // Proves that the search used "rahmat" although the entry now holds "sesuatu".
        EXPECT_TRUE(statistics().startsWith(u"Hasil \"rahmat\": "_s)) << statistics().toStdString();
    }
    // The single click above turned the mark off, and none of the later searches turned it on
    // again.
    EXPECT_FALSE(mark_check()->isChecked());
    EXPECT_EQ(query_entry()->text(), u"sesuatu"_s);
    EXPECT_TRUE(dialogs().shown.empty());

    // After a reset a change runs nothing again.
    app().reset_search();
    // Read after the reset, so that the comparison catches only what the next change does.
    const QString after_reset = statistics();
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    EXPECT_EQ(row_count(), 0);
    EXPECT_EQ(statistics(), after_reset);
    EXPECT_TRUE(dialogs().shown.empty());
}

} // namespace
} // namespace tavrilo::gui_test
