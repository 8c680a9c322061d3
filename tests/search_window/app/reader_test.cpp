// The reader's window: keys and actions, reading on from a verse, the text
// size, the query history and the settings that a restart brings back.

#include "search_window/settings/window_settings.h"
#include "search_window/widgets/preview_delegate.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Reader = WindowTest;

QPushButton* button(const TavriloApp& app, const char* name) {
    return named_child<QPushButton>(app, name);
}

// Runs the same copy from two widgets. The first hit of "rahmat" is 1:2, so the search alone
// selects the verse whose citation is expected.
TEST_F(Reader, CtrlCInTheTableAndOnTheTitleCopiesTheCitation) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // The citation has three parts with a blank line between them: the sura's name with its number
    // in parentheses and the verse, then the Arabic, then the translation.
    const QString citation =
        u"QS Al-Fatihah (1):2\n\nٱلرَّحْمَٰنِ ٱلرَّحِيمِ\n\nYang Maha Pengasih, Maha Penyayang, penuh rahmat"_s;
    for (QWidget* widget :
         {static_cast<QWidget*>(table()), static_cast<QWidget*>(detail_title())}) {
        // Old text goes in before each key press, so the second widget cannot pass on the citation
        // the first one left there.
        QGuiApplication::clipboard()->setText(u"isi lama"_s);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), citation)
            << widget->objectName().toStdString();
        EXPECT_EQ(status(), u"QS 1:2 disalin ke clipboard."_s);
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Reader, TheCopyButtonIsOffWhileNothingIsSelected) {
    // The button follows the selection: off before a file is loaded, on once a search selects a
    // hit, off again when a search or a reset leaves no hit.
    QPushButton* copy = button(app(), "copy_button");
    EXPECT_FALSE(copy->isEnabled());
    load("search.xml");
    search_for(u"rahmat"_s);
    EXPECT_TRUE(copy->isEnabled());
    // "?!" finds no verse, so the selection of the search before it must not stay behind.
    search_for(u"?!"_s);
    EXPECT_FALSE(copy->isEnabled());
    // Turns the button on again before the reset; otherwise the last check would pass on the state
    // that "?!" left.
    search_for(u"rahmat"_s);
    app().reset_search();
    EXPECT_FALSE(copy->isEnabled());
    // Ctrl+C with nothing selected does nothing, and shows no box.
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Reader, ShortcutsRunTheirCommandsFromAnywhere) {
    // The entry takes typing itself, so sending the keys there shows that a text field with the
    // focus does not swallow the commands.
    query_entry()->setFocus();
    QTest::keyClick(query_entry(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(query_entry(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(query_entry(), Qt::Key_F1);
    // Stops here if a box is missing, because the next lines index three entries. They stand in
    // the order of the keys: Ctrl+O, Ctrl+E, F1.
    ASSERT_EQ(dialogs().shown.size(), 3U);
    EXPECT_EQ(dialogs().shown[0].kind, DialogKind::open_file);
    EXPECT_EQ(dialogs().shown[1].text, u"Belum ada hasil pencarian untuk diekspor."_s);
    EXPECT_EQ(dialogs().shown[2].title, u"Tentang Tavrilo ID"_s);
    // Ctrl+Q has to come last, since it closes the window the other keys are sent to.
    QTest::keyClick(query_entry(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(app().isVisible());
}

// "sura:aya" of the verse the detail shows.
QString shown_verse(const QLabel* title) {
    // Takes "QS Al-Baqarah (2):1  |  Hit Arab: 0" apart: "2" from between the parentheses, then
    // ":1" from behind them up to the first space, giving "2:1". It relies on the first pair of
    // parentheses being the one around the sura number.
    const QString text = title->text();
    const qsizetype open = text.indexOf(u'(');
    return text.mid(open + 1, text.indexOf(u')') - open - 1) +
           text.mid(text.indexOf(u')') + 1).section(u' ', 0, 0);
}

// The hits of "rahmat" are 1:2, 2:1, 0:1 and 2:7, while the steps follow the file. Going on from
// 1:2 therefore passes a hit, 2:1, and then a verse that is none, 2:2.
TEST_F(Reader, ReadsOnThroughTheVersesOfTheFileWithoutLeavingTheHits) {
    load("search.xml"); // 1:1 1:2 2:1 2:2 0:1 2:7
    search_for(u"rahmat"_s);
    ASSERT_EQ(shown_verse(detail_title()), u"1:2"_s);
    // The keys go to the query entry, so stepping must work without the focus in the table.
    QWidget* focus = query_entry();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
    // A hit shows its counts and matches.
    EXPECT_EQ(detail_title()->text(),
              u"QS Al-Baqarah (2):1  |  Hit Arab: 0  |  Hit Indonesia: 2"_s);
    EXPECT_FALSE(translation_text()->extraSelections().isEmpty());
    // The step goes to 2:2, the next verse of the file, and not to 0:1, the next hit. 2:2 has
    // "kerahmatan", which holds the query inside a word, and the whole word mode does not count
    // that.
    QTest::mouseClick(button(app(), "next_button"), Qt::LeftButton);
    // Any other verse is read, not found.
    EXPECT_EQ(detail_title()->text(),
              u"QS Al-Baqarah (2):2  |  Hit Arab: 0  |  Hit Indonesia: 0"_s);
    EXPECT_TRUE(translation_text()->extraSelections().isEmpty());
    EXPECT_EQ(translation_text()->toPlainText(), u"Kitab itu tidak ada keraguan; kerahmatan"_s);
    // The table keeps its selection on the hit; the copy takes the verse shown.
    EXPECT_EQ(selected_row(), 0);
    app().copy_detail();
    EXPECT_EQ(status(), u"QS 2:2 disalin ke clipboard."_s);

    // Three steps back from 2:2 reach the first verse of the file. 1:1 is not a hit either, so
    // going back is not held to the table's rows.
    for (const QString& verse : {u"2:1"_s, u"1:2"_s, u"1:1"_s}) {
        QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(shown_verse(detail_title()), verse);
    }
    EXPECT_FALSE(button(app(), "previous_button")->isEnabled());
    // At the first verse the key has nowhere to go: it does not wrap round to 2:7 and shows no
    // box.
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shown_verse(detail_title()), u"1:1"_s);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Reader, ReadsAWholeSuraAndComesBackToTheSearch) {
    load("search.xml");
    search_for(u"rahmat"_s);
    select_row(1); // 2:1
    // Kept to compare after the return, which has to bring back the line of the search along with
    // its rows.
    const QString statistics_before = statistics();
    QPushButton* back = button(app(), "back_link");
    EXPECT_FALSE(back->isVisible());

    QTest::mouseClick(button(app(), "read_sura_button"), Qt::LeftButton);
    // Both sura elements numbered 2, in file order, counting nothing.
    ASSERT_EQ(row_count(), 3);
    // As a hit 2:1 counts two matches in the translation; as a verse of a sura being read it
    // counts 0 on both sides.
    EXPECT_EQ(row_cells(0), (QStringList{u"1"_s, u"2. Al-Baqarah"_s, u"1"_s, u"0"_s, u"0"_s,
                                         u"Rahmat dan rahmat-Nya"_s}));
    // 2:7 stands in the second element numbered 2, which has a name of its own. The row takes the
    // name of its element, not the first name found for the number.
    EXPECT_EQ(row_cells(2)[1], u"2. Sapi"_s);
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(shown_verse(detail_title()), u"2:1"_s);
    EXPECT_TRUE(back->isVisible());
    // A change of a setting does not search while a sura is read.
    choose(chooser("mode_combo"), u"Mengandung teks"_s);
    EXPECT_EQ(row_count(), 3);

    QTest::keyClick(query_entry(), Qt::Key_Up, Qt::AltModifier);
    // Four rows are the whole word hits of the first search. Had the mode chosen meanwhile been
    // applied, 2:2 would join them and make five.
    ASSERT_EQ(row_count(), 4);
    // Row 1 was selected before the sura was opened, so the return restores the place in the table
    // and not just the rows.
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(shown_verse(detail_title()), u"2:1"_s);
    EXPECT_EQ(statistics(), statistics_before);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Reader, VerseOneShowsItsOwnFirstLineUnderASmallerBismillah) {
    app().load_xml(bundled_data());
    // The records are read after this wait, as they belong to the file that is being loaded.
    wait_for_load(app());
    const SharedRecords& records = app().loaded_records();
    // Finds the first verse of sura 36. The loop ends at that sura alone, so the bundled data must
    // contain it.
    std::size_t yasin = 0;
    while ((*records)[yasin].sura_index != 36) {
        ++yasin;
    }
    // The hit is built by hand with counts of 0, which shows the verse without a search that would
    // have to find it.
    show_hits({{share_record(records, yasin), 0, 0}});
    QCoreApplication::processEvents();
    // The check that the verse fits holds for one window size, so that size is made sure of before
    // anything is measured.
    ASSERT_EQ(app().size(), QSize(1280, 820));
    const QTextBlock bismillah = arabic_text()->document()->firstBlock();
    const QTextBlock verse = bismillah.next();
    // The text has two blocks, the bismillah and then the verse's own words. A stop here keeps the
    // sizes below from being compared on the wrong blocks.
    ASSERT_EQ(verse.text(), u"يسٓ"_s);
    const qreal size = arabic_text()->font().pointSizeF();
    // A cursor at the start of a filled block gives the format of the block's first character.
    // With an area font of 20 points the bismillah has 12.
    EXPECT_DOUBLE_EQ(QTextCursor(bismillah).charFormat().fontPointSize(), size * 0.6);
    // The font size is only a setting; the line heights show that the layout really draws the
    // bismillah smaller.
    EXPECT_LT(bismillah.layout()->lineAt(0).height(), verse.layout()->lineAt(0).height());
    // The verse's line ends inside the area, without scrolling.
    const QRectF line = arabic_text()->document()->documentLayout()->blockBoundingRect(verse);
    EXPECT_LE(line.bottom(), arabic_text()->viewport()->height());
    EXPECT_EQ(arabic_text()->verticalScrollBar()->value(), 0);
}

TEST_F(Reader, ThePreviewShowsItsMatchAtAnyWidthAndTheWholeTextAsTooltip) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    search_for(u"rahmat"_s);
    // The loop below reads rows 0 to 4, so they have to exist.
    ASSERT_GT(row_count(), 5);
    auto* delegate = qobject_cast<PreviewDelegate*>(table()->itemDelegateForColumn(5));
    ASSERT_NE(delegate, nullptr);
    const QFont font = table()->font();
    for (int row = 0; row < 5; ++row) {
        const QModelIndex cell = table()->model()->index(row, 5);
        const QString whole = cell.data(Qt::ToolTipRole).toString();
        // The cell may shorten the translation to fit, and the tooltip is where the reader gets
        // the rest, so it must equal the record's text in full.
        EXPECT_EQ(whole, QString::fromStdString(table()->results().hit_at(row).record->translation))
            << row;
        // Two fixed widths stand beside the column's present one, so the fitting is tried at more
        // than the width the window happens to have.
        for (const int width : {250, 400, table()->columnWidth(5)}) {
            const FittedPreview& shown = delegate->shown(cell, font, width);
            ASSERT_FALSE(shown.bold.empty()) << row << " at " << width;
            // The start of a bold range counts within the fitted text, not within the whole
            // translation. 6 is the length of "rahmat", and lower case lets a match such as
            // "Rahmat" pass.
            EXPECT_EQ(shown.text.mid(shown.bold[0].start, 6).toLower(), u"rahmat"_s) << row;
            // Measured with the bold ranges taken into account, since bold letters can be wider
            // than plain ones and push the end of the text out of the cell.
            EXPECT_LE(marked_width(shown.text, shown.bold, font), width) << row;
        }
    }
}

TEST_F(Reader, TheTextSizeStepsScaleTheVerseTextsAndTheRows) {
    load("search.xml");
    search_for(u"rahmat"_s);
    const qreal arabic = arabic_text()->font().pointSizeF();
    const qreal translation = translation_text()->font().pointSizeF();
    const int row = row_rect(0).height();
    // Runs the waiting events after each key, so that a layout the change has put off is done
    // before a height is read.
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(query_entry(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    press(Qt::Key_Plus);
    // One step adds a tenth of the starting size: 20 points become 22.
    EXPECT_DOUBLE_EQ(arabic_text()->font().pointSizeF(), arabic * 1.1);
    EXPECT_DOUBLE_EQ(translation_text()->font().pointSizeF(), translation * 1.1);
    EXPECT_EQ(row_rect(0).height(), qRound(row * 1.1));
    // With the press above this makes 21 steps, which would come to 3.1 times the starting size;
    // the size stops at 2.5.
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Plus);
    }
    EXPECT_DOUBLE_EQ(arabic_text()->font().pointSizeF(), arabic * 2.5);
    press(Qt::Key_0);
    EXPECT_DOUBLE_EQ(arabic_text()->font().pointSizeF(), arabic);
    press(Qt::Key_Minus);
    press(Qt::Key_Minus);
    // Steps are tenths of the starting size, not of the present one: two down give 0.8, where
    // taking a tenth off twice would give 0.81.
    EXPECT_DOUBLE_EQ(arabic_text()->font().pointSizeF(), arabic * 0.8);

    // Ctrl with the wheel over a text area, a notch at a time.
    QWidget* viewport = arabic_text()->viewport();
    const QPointF at(10, 10);
    // 120 is the angle Qt reports for one notch of a common wheel, and a positive value turns away
    // from the user. From 0.8 it leads one step up to 0.9.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, because that is the child widget under the pointer in a scrolling text
    // area.
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_DOUBLE_EQ(arabic_text()->font().pointSizeF(), arabic * 0.9);
}

TEST_F(Reader, TheQueryEntryOffersTheQueriesSearchedBefore) {
    load("search.xml");
    // "rahmat" is searched twice on purpose: it must move to the newest place and not be listed a
    // second time.
    for (const QString& query : {u"sabar"_s, u"rahmat"_s, u"kitab"_s, u"rahmat"_s}) {
        search_for(query);
    }
    query_entry()->setFocus();
    query_entry()->clear();
    QStringList stepped;
    for (int i = 0; i < 3; ++i) {
        // Each press goes one query further back, from the newest to the oldest.
        QTest::keyClick(query_entry(), Qt::Key_Up);
        stepped << query_entry()->text();
    }
    EXPECT_EQ(stepped, (QStringList{u"rahmat"_s, u"kitab"_s, u"sabar"_s}));
    QCompleter* completer = query_entry()->completer();
    ASSERT_NE(completer, nullptr);
    // The prefix is in capitals and the query was not, so completion ignores case. The count of 1
    // also shows that the repeated query is held once.
    completer->setCompletionPrefix(u"RA"_s);
    EXPECT_EQ(completer->completionCount(), 1);

    named_child<QAction>(app(), "clear_history_action")->trigger();
    query_entry()->clear();
    // With the history cleared there is nothing to step to, and the entry stays empty.
    QTest::keyClick(query_entry(), Qt::Key_Up);
    EXPECT_EQ(query_entry()->text(), QString());
}

TEST_F(Reader, ArabicSuggestionsShowInTheArabicFontWithoutUnderline) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    // One Arabic query and one misspelt Latin query, so both looks of the suggestion link are seen
    // in the same line.
    const struct {
        QString query;
        bool arabic;
    } cases[] = {{u"الصلاة"_s, true}, {u"rahmad"_s, false}};
    for (const auto& test : cases) {
        search_for(test.query);
        auto* link = child<QPushButton>("suggestion_link_0");
        ASSERT_TRUE(link->isVisible()) << test.query.toStdString();
        EXPECT_EQ(link->property("arabic").toBool(), test.arabic);
        // Drawn in whatever the window's Arabic family resolves to here.
        EXPECT_EQ(QFontInfo(link->font()).family() ==
                      QFontInfo(QFont(u"Traditional Arabic"_s)).family(),
                  test.arabic);
        // The underline marks a Latin link; under Arabic it is left out, so the two cases expect
        // opposite answers.
        EXPECT_EQ(link->font().underline(), !test.arabic);
        // The whole link shows in the line's fixed height.
        EXPECT_LE(link->sizeHint().height(), child<QWidget>("suggestion_line")->height());
    }
}

// A window on its own settings file, shown and ready.
class Restart : public ::testing::Test {
protected:
    // Each call opens a window on the same path inside the test's folder, so a second call reads
    // what the first window stored. The search data is loaded here by hand, since
    // StartupLoad::none asks for no load at the start.
    [[nodiscard]] std::unique_ptr<ScriptedWindow> start() const {
        auto scripted = std::make_unique<ScriptedWindow>(
            StartupLoad::none, SettingsStore(folder.filePath(u"tavrilo-id.conf"_s)));
        scripted->show_active();
        scripted->window->load_xml(fixture("search.xml"));
        wait_for_load(*scripted->window);
        return scripted;
    }

    // Lives as long as one test: two windows of that test share it, while the next test gets a
    // new, empty folder. QTemporaryDir removes it at the end.
    QTemporaryDir folder;
};

TEST_F(Restart, ComesBackAsItWasLeft) {
    QList<int> divider;
    int sura_width = 0;
    {
        // The inner block ends the first window before the second one starts, as two sessions of
        // the program would follow each other.
        const auto first = start();
        TavriloApp& app = *first->window;
        // This size and the choices below differ from the defaults, so a window that restored
        // nothing could not pass.
        app.resize(1100, 760);
        QCoreApplication::processEvents();
        auto* paned = named_child<QSplitter>(app, "paned");
        const QList<int> sizes = paned->sizes();
        // As a drag of the divider leaves it.
        paned->setSizes({sizes[0] + 60, sizes[1] - 60});
        // setSizes() does not send this signal, which QSplitter sends when the handle is moved, so
        // the test sends it itself.
        emit paned->splitterMoved(sizes[0] + 60, 1);
        table_of(app)->header()->resizeSection(1, 230);
        choose(chooser_of(app, "field_combo"), u"Indonesia"_s);
        choose(chooser_of(app, "mode_combo"), u"Mengandung teks"_s);
        named_child<QCheckBox>(app, "mark_check")->setChecked(false);
        query_entry_of(app)->setText(u"sabar"_s);
        app.search();
        // Searched after "sabar", which makes it the newest query and the one the first Up must
        // bring back.
        query_entry_of(app)->setText(u"rahmat"_s);
        app.search();
        app.enlarge_text();
        QCoreApplication::processEvents();
        // Read back after the layout has settled instead of reusing the numbers set above, because
        // a splitter may adjust the sizes it is given.
        divider = paned->sizes();
        sura_width = table_of(app)->header()->sectionSize(1);
        app.close();
    }
    const auto second = start();
    TavriloApp& app = *second->window;
    QCoreApplication::processEvents();
    EXPECT_EQ(app.size(), QSize(1100, 760));
    EXPECT_EQ(named_child<QSplitter>(app, "paned")->sizes(), divider);
    EXPECT_EQ(table_of(app)->header()->sectionSize(1), sura_width);
    EXPECT_EQ(chooser_of(app, "field_combo")->currentText(), u"Indonesia"_s);
    EXPECT_EQ(chooser_of(app, "mode_combo")->currentText(), u"Mengandung teks"_s);
    EXPECT_FALSE(named_child<QCheckBox>(app, "mark_check")->isChecked());
    // The default of 20 points enlarged by one step of a tenth.
    EXPECT_DOUBLE_EQ(named_child<TextArea>(app, "arabic_text")->font().pointSizeF(), 22.0);
    query_entry_of(app)->setFocus();
    QTest::keyClick(query_entry_of(app), Qt::Key_Up);
    EXPECT_EQ(query_entry_of(app)->text(), u"rahmat"_s);
    // Nothing was searched at the start.
    EXPECT_EQ(table_of(app)->model()->rowCount(), 0);
}

constexpr char DAMAGED_SETTINGS[] =
    "\x00\xff[window]\ngeometry=@ByteArray(\x01\x02)\n[[search]\nfield=?";

TEST_F(Restart, ADamagedSettingsFileGivesTheDefaults) {
    QFile damaged(folder.filePath(u"tavrilo-id.conf"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The text holds a NUL as its first byte, at which a length found by searching for the end
    // would be 0. sizeof counts the whole array, and the 1 taken off is the terminating NUL.
    damaged.write(QByteArray::fromRawData(DAMAGED_SETTINGS, sizeof(DAMAGED_SETTINGS) - 1));
    // Closing writes out what is buffered, so the window started next finds the bytes in the file.
    damaged.close();
    const auto scripted = start();
    TavriloApp& app = *scripted->window;
    EXPECT_EQ(app.size(), QSize(1280, 820));
    EXPECT_EQ(chooser_of(app, "field_combo")->currentText(), u"Semua"_s);
    EXPECT_TRUE(named_child<QCheckBox>(app, "mark_check")->isChecked());
    EXPECT_DOUBLE_EQ(named_child<TextArea>(app, "arabic_text")->font().pointSizeF(), 20.0);
    // The defaults are taken quietly: a damaged file brings up no box.
    EXPECT_TRUE(scripted->dialogs->shown.empty());
}

} // namespace
} // namespace tavrilo::gui_test
