// Reset, copy and about.

#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

// Runs the window's reset, copy and about commands directly through app() and then reads back what
// the user would see: widget texts, table rows, the clipboard and the dialogs recorded by the
// fixture. A typical test loads a small data file, searches, runs the command and compares the
// state before and after. The reset tests share a pair of helpers, one that moves settings off
// their defaults and one that checks that they are back. The clipboard belongs to the whole
// application, so tests that must prove it untouched or overwritten first put a known text there.
class Commands : public WindowTest {
protected:
    // Leaves the sura chooser alone; a test that wants it off its default has to choose a sura
    // itself, before calling this.
    void change_every_setting() const {
        query_entry()->setText(u"sesuatu"_s);
        choose(chooser("field_combo"), u"Arab"_s);
        choose(chooser("mode_combo"), u"Mengandung teks"_s);
        mark_check()->setChecked(false);
    }

    // The statistics and status lines are not checked here, because they depend on whether data
    // was loaded; each caller checks them. The focus check only means something if the caller
    // moved the focus away from the query entry first.
    void expect_defaults() const {
        EXPECT_EQ(query_entry()->text(), QString());
        EXPECT_EQ(chooser("field_combo")->currentText(), u"Semua"_s);
        EXPECT_EQ(chooser("mode_combo")->currentText(), u"Kata/Frasa utuh"_s);
        EXPECT_TRUE(mark_check()->isChecked());
        EXPECT_EQ(sura_combo()->currentText(), u"Semua Surah"_s);
        EXPECT_EQ(detail_title()->text(), u"Detail ayat"_s);
        EXPECT_EQ(arabic_text()->toPlainText(), QString());
        EXPECT_EQ(translation_text()->toPlainText(), QString());
        EXPECT_TRUE(shown_hits().empty());
        EXPECT_EQ(row_count(), 0);
        EXPECT_TRUE(has_keyboard_focus(query_entry()));
    }
};

TEST_F(Commands, ResetBeforeAnyLoadRestoresDefaultsAndKeepsEmptyStats) {
    change_every_setting();
    // No search has run yet to fill this area, so text is put in by hand; otherwise the check for
    // an empty translation would hold even if the reset cleared nothing.
    translation_text()->setPlainText(u"pesan"_s);
    table()->setFocus();
    app().reset_search();
    expect_defaults();
    EXPECT_EQ(statistics(), QString());
    EXPECT_EQ(status(), u"Memuat data Al-Qur'an..."_s);
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Commands, ResetAfterASearchEmptiesResultsButKeepsTheStatus) {
    load("search.xml");
    // Kept for the comparison after the reset, which shows that the command leaves the loaded data
    // in place.
    const SharedRecords records = app().loaded_records();
    choose(chooser("sura_combo"), u"2. Al-Baqarah"_s);
    search_for(u"rahmat"_s);
    // Proves that the sura choice was in force: the same search over all suras of this file gives
    // four rows.
    ASSERT_EQ(row_count(), 2);
    change_every_setting();
    // Each change searched again; the status reports the last of them.
    const QString status_before = status();
    table()->setFocus();

    app().reset_search();

    expect_defaults();
    EXPECT_EQ(statistics(), u"Siap mencari pada 6 ayat. Masukkan kata atau frasa."_s);
    EXPECT_EQ(status(), status_before);
    EXPECT_EQ(app().loaded_records(), records);
    // The chooser returns to "Semua Surah", but the entries that the load gave it stay.
    EXPECT_EQ(sura_combo()->count(), 4);
}

// Needs the bundled data: the count of a small file, such as 6, has no thousands to group, while
// 6236 must read "6,236".
TEST_F(Commands, ResetGivesTheGroupedVerseCount) {
    app().load_xml(bundled_data());
    wait_for_load(app());
    search_for(u"rahmat"_s);
    app().reset_search();
    EXPECT_EQ(statistics(), u"Siap mencari pada 6,236 ayat. Masukkan kata atau frasa."_s);
}

TEST_F(Commands, CopyWithoutASelectedRowOnlyAsksForOne) {
    load("search.xml");
    QGuiApplication::clipboard()->setText(u"sebelumnya"_s);
    app().copy_detail(); // before any search
    search_for(u"rahmat"_s);
    // A search selects a row by itself, so the selection has to be cleared to reach the state with
    // rows but none chosen.
    table()->clearSelection();
    app().copy_detail(); // rows, none selected
    search_for(u"rahmat"_s);
    app().reset_search();
    app().copy_detail(); // after a reset
    const QString expected = u"information|Tavrilo ID|Pilih salah satu hasil terlebih dahulu."_s;
    EXPECT_EQ(boxes(), (QStringList{expected, expected, expected}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"sebelumnya"_s);
    EXPECT_FALSE(status().endsWith(u"disalin ke clipboard."_s));
}

TEST_F(Commands, CopyOfVerseOneLeavesTheBismillahOut) {
    load("search.xml");
    choose(chooser("field_combo"), u"Arab"_s);
    search_for(u"الرحمن"_s);
    // Rows count from zero and cell 1 holds the sura. If the third hit were another verse, the
    // test would stop here instead of comparing the wrong text.
    ASSERT_EQ(row_cells(2)[1], u"2. Al-Baqarah"_s);
    select_row(2);
    ASSERT_TRUE(arabic_text()->toPlainText().contains(u'\n')); // shown with its bismillah
    QGuiApplication::clipboard()->setText(u"isi lama"_s);

    app().copy_detail();

    EXPECT_TRUE(dialogs().shown.empty());
    // The copy is the citation, the Arabic and the translation, with a blank line between them;
    // the bismillah line seen in the text area must not be among them.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"QS Al-Baqarah (2):1\n\nالرحمن الرحمن\n\nRahmat dan rahmat-Nya"_s);
    EXPECT_EQ(status(), u"QS 2:1 disalin ke clipboard."_s);
}

TEST_F(Commands, CopyOfAnEmptyTranslationEndsWithTwoLineFeeds) {
    load("details.xml");
    // The hit is handed to the window without a search. Index 3 counts from zero and leads to
    // verse 3:4, whose translation is empty.
    show_hits({{share_record(app().loaded_records(), 3), 1, 0}});
    app().copy_detail();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"QS Ali 'Imran (3):4\n\nمِن قَبْلُ\n\n"_s);
    EXPECT_EQ(status(), u"QS 3:4 disalin ke clipboard."_s);
}

TEST_F(Commands, CopyAfterAnotherLoadCitesTheHitsOwnRecord) {
    load("search.xml");
    search_for(u"rahmat"_s);
    // The second load leaves the hits and the selected row standing, and the copy must still cite
    // the sura name and text of the record that the hit holds.
    load("other_name.xml");
    app().copy_detail();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"QS Al-Fatihah (1):2\n\nٱلرَّحْمَٰنِ ٱلرَّحِيمِ\n\nYang Maha Pengasih, Maha "
              u"Penyayang, penuh rahmat"_s);
    EXPECT_EQ(status(), u"QS 1:2 disalin ke clipboard."_s);
}

// Queues input as the window system does for keys and clicks that arrive
// while a command runs; it is delivered when the event loop next takes input.
void queue_return_key(QWindow* window) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Asynchronous delivery only puts the event in the queue. Delivered synchronously, the
        // Return would start the search before the copy is even called.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, type, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    }
}

void queue_click(QWindow* window, const QWidget* target) {
    // The event is addressed to the window, not to the widget, so the point must be in window
    // coordinates; Qt then finds the widget under it.
    const QPointF local = target->mapTo(target->window(), target->rect().center());
    const QPointF global = target->mapToGlobal(target->rect().center());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // The first button argument is the state after the event, so it is empty on release, while the
    // second still names the button that changed.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A Return in the query entry or a click on CARI that waits while the copy
// hands its text to the system is a search of its own: it runs after the
// copy, and its status line is the last word.
TEST_F(Commands, InputQueuedDuringTheCopyRunsAfterIt) {
    load("search.xml");
    auto* search_button = child<QPushButton>("search_button");
    const std::function<void()> queue_input[] = {
        [this] { queue_return_key(app().windowHandle()); },
        [this, search_button] { queue_click(app().windowHandle(), search_button); },
    };
    for (std::size_t i = 0; i < std::size(queue_input); ++i) {
        SCOPED_TRACE(i == 0 ? "Return" : "click on CARI");
        // Each round starts from a fresh search, which selects verse 1:2 again and replaces the
        // texts left by the round before.
        search_for(u"rahmat"_s);
        const QString statistics_before = statistics();
        // Setting the text does not search, so "penyayang" can reach the statistics line only
        // through the queued Return or click.
        query_entry()->setText(u"penyayang"_s);
        query_entry()->setFocus();

        queue_input[i]();
        app().copy_detail();

        EXPECT_EQ(statistics(), statistics_before) << "the search ran inside the copy";
        EXPECT_EQ(status(), u"QS 1:2 disalin ke clipboard."_s);
        // Waiting runs the event loop, which is what delivers the queued input; the wait ends as
        // soon as the new search shows, or fails after two seconds.
        EXPECT_TRUE(QTest::qWaitFor([this] { return statistics().contains(u"penyayang"_s); }, 2000))
            << statistics().toStdString();
        EXPECT_FALSE(status().endsWith(u"disalin ke clipboard."_s));
    }
    EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(Commands, AboutBoxNamesTheProgramAndCreditsTheData) {
    app().show_about();
    ASSERT_EQ(dialogs().shown.size(), 1U);
    const ShownDialog& box = dialogs().shown.front();
    EXPECT_EQ(box.kind, DialogKind::information);
    EXPECT_EQ(box.title, u"Tentang Tavrilo ID"_s);
    const QStringList lines = box.text.split(u'\n');
    // Two of the seven lines are the blank ones at 1 and 4; the notices stand at 5 and 6.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], u"Tavrilo ID v1.0.0"_s);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], u"Pencarian Al-Qur'an Uthmani dan terjemahan Bahasa Indonesia."_s);
    EXPECT_EQ(lines[3], u"Membaca quran-uthmani-id.xml tanpa mengubah data sumber."_s);
    EXPECT_EQ(lines[4], QString());
    // The licence names are held together by no-break spaces and
    // non-breaking hyphens; read as plain text the first notice is the
    // footer's.
    const auto plain = [](QString line) {
        return line.replace(QChar(0x00A0), u' ').replace(QChar(0x2011), u'-');
    };
    const QString notice = plain(lines[5]);
    EXPECT_TRUE(notice.contains(u"Kementerian Agama"_s));
    EXPECT_TRUE(notice.contains(u"QuranEnc"_s));
    EXPECT_TRUE(notice.contains(u"CC BY-SA 4.0"_s));
    EXPECT_EQ(notice, child<QLabel>("notice_label")->text());
    // The licences of the program and of the data, and the data's three
    // sources as the package's copyright file names them.
    const QString licences = plain(lines[6]);
    for (const QString& part : {u"GPL-3.0-or-later"_s, u"CC BY-SA 4.0"_s, u"QuranEnc"_s,
                                u"Kementerian Agama RI"_s, u"quran-json"_s}) {
        EXPECT_TRUE(licences.contains(part)) << part.toStdString();
    }
}

// The message box wraps lines wider than a limit that depends on the
// screen; at whatever width it wraps the two notices, no licence name is
// split over two lines.
TEST_F(Commands, AboutBoxKeepsTheLicenceNamesOnOneLine) {
    app().show_about();
    ASSERT_EQ(dialogs().shown.size(), 1U);
    const ShownDialog& shown = dialogs().shown.front();
    QMessageBox box(QMessageBox::Information, shown.title, shown.text, QMessageBox::Ok, &app());
    // The box is never shown, so its style has to be applied explicitly before the label's font is
    // read for measuring.
    box.ensurePolished();
    const auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    const QStringList lines = shown.text.split(u'\n');
    const struct {
        qsizetype line;
        QString name; // as the box writes it
    } names[] = {
        {5, u"CC\u00A0BY\u2011SA\u00A04.0"_s},
        {6, u"GPL\u20113.0\u2011or\u2011later"_s},
        {6, u"CC\u00A0BY\u2011SA\u00A04.0"_s},
    };
    for (const auto& c : names) {
        ASSERT_LT(c.line, lines.size());
        const QString& notice = lines[c.line];
        const qsizetype at = notice.indexOf(c.name);
        // indexOf gives -1 for a missing name. Zero is refused too: with no text before the name,
        // the wrapping would never have to move it.
        ASSERT_GT(at, 0) << c.line;
        const qsizetype end = at + c.name.size();
        // Starts just wide enough for the name, since no narrower line could hold it, and stops
        // before the width at which the whole notice fits on one line.
        const int narrowest = metrics.horizontalAdvance(c.name) + 1;
        int wrapped = 0;
        for (int width = narrowest; width < metrics.horizontalAdvance(notice); ++width) {
            QTextLayout layout(notice, label->font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // A line may start at the name or after it, but not inside. With a 12-character
                // name at 40, starts at 40 and 52 are fine, while 46 means a split.
                EXPECT_FALSE(line.textStart() > at && line.textStart() < end)
                    << "line " << c.line << " at " << width << " px";
                wrapped += line.textStart() > 0 ? 1 : 0;
            }
            layout.endLayout();
        }
        // Guards against an empty proof: if no width had caused a wrap, the check above could not
        // have failed.
        EXPECT_GT(wrapped, 0);
    }
}

} // namespace
} // namespace tavrilo::gui_test
