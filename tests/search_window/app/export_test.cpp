// The export command: its guards, the save dialog and the outcome boxes.

#include "search_window/widgets/text_area.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

using Export = WindowTest;

// Runs the export command against a save dialog that the fixture answers: a path pushed to
// file_answers beforehand is the user's choice, and an empty queue is a cancel. Dialogs are
// recorded in the order they open, so after an answered export entry 0 is the save dialog and
// entry 1 the box with the outcome. Without hits only an information box appears, and boxes()
// gives it as kind, title and text joined by bars, the form of this constant. Written files go to
// temporary folders and are compared as raw bytes.
const QString NOTHING_TO_EXPORT =
    u"information|Tavrilo ID|Belum ada hasil pencarian untuk diekspor."_s;

// A file that cannot be opened gives an empty array, so a missing export fails the caller's
// content checks. Text mode is not used, which keeps the CRLF line ends as written.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Export, WithoutHitsNoDialogOpens) {
    load("search.xml");
    app().export_csv(); // before any search
    search_for(u"rahmat"_s);
    app().reset_search();
    app().export_csv(); // after a reset
    // A query of punctuation alone finds nothing, which leaves the hit list empty after a real
    // search rather than before one or after a reset.
    search_for(u"?!"_s);
    app().export_csv(); // after a search without hits
    EXPECT_EQ(boxes(), (QStringList{NOTHING_TO_EXPORT, NOTHING_TO_EXPORT, NOTHING_TO_EXPORT}));
}

TEST_F(Export, SaveDialogProposesAName) {
    load("search.xml");
    search_for(u"rahmat"_s);
    const QString status_before = status();
    app().export_csv(); // no answer queued: the user cancels

    ASSERT_EQ(dialogs().shown.size(), 1U);
    const ShownDialog& dialog = dialogs().shown.front();
    EXPECT_EQ(dialog.kind, DialogKind::save_file);
    EXPECT_EQ(dialog.title, u"Simpan hasil pencarian"_s);
    EXPECT_EQ(dialog.request.proposed_name, u"hasil_pencarian_quran.csv"_s);
    EXPECT_EQ(dialog.request.default_suffix, u"csv"_s);
    EXPECT_EQ(dialog.request.filters, QStringList{u"CSV (*.csv)"_s});
    // Cancelling is silent: no second box opens and the status line still speaks of the search.
    EXPECT_EQ(status(), status_before);
}

TEST_F(Export, SavedFileIsReportedInTheStatusThenInABox) {
    load("search.xml");
    search_for(u"rahmat"_s);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"hasil.csv"_s);
    dialogs().file_answers.push_back(path);
    QString status_at_box;
    // The hook runs while a dialog is open, so it catches the status at that moment and shows that
    // it was set before the box appeared. The save dialog is passed over, since the file is not
    // written yet.
    dialogs().while_open = [&](const ShownDialog& shown) {
        if (shown.kind == DialogKind::information) {
            status_at_box = status();
        }
    };

    app().export_csv();

    ASSERT_EQ(dialogs().shown.size(), 2U);
    EXPECT_EQ(boxes()[1], u"information|Tavrilo ID|Hasil pencarian berhasil diekspor ke CSV."_s);
    EXPECT_EQ(status_at_box, u"CSV tersimpan: "_s + path);
    EXPECT_EQ(status(), u"CSV tersimpan: "_s + path);
    const QByteArray bytes = read_all(path);
    // The file opens with the UTF-8 byte order mark, directly followed by the header row.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "surah_index,surah_name,ayah,hit_arab,hit_indonesia,arabic,"
                                 "translation_id\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 5); // the header and four hits
}

// A named pipe would hold the window in open() until a reader came, and a
// reader that went would end the program: the window refuses it at once.
TEST_F(Export, NamedPipeIsRefusedWithAClearError) {
    load("search.xml");
    search_for(u"rahmat"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"pipa.csv"_s);
    // The pipe must exist before the export, so that the chosen path already leads to something
    // other than a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    dialogs().file_answers.push_back(path);

    app().export_csv();

    ASSERT_EQ(dialogs().shown.size(), 2U);
    EXPECT_EQ(dialogs().shown[1].kind, DialogKind::error);
    EXPECT_EQ(dialogs().shown[1].text, u"Gagal menyimpan CSV:\nTidak dapat menyimpan "_s % path %
                                           u": bukan file biasa (pipa bernama); pilih nama file "
                                           u"lain"_s);
    // The refusal must also leave the pipe where it is, not put a regular file in its place.
    EXPECT_FALSE(QFileInfo(path).isFile());
}

TEST_F(Export, FailedSaveShowsTheErrorAndTellsItInTheStatusLine) {
    load("search.xml");
    search_for(u"rahmat"_s);
    const QString detail = detail_title()->text();
    QTemporaryDir folder;
    // An export that succeeds first, whose status line must not outlive
    // the failure.
    dialogs().file_answers.push_back(folder.filePath(u"hasil.csv"_s));
    app().export_csv();
    const QString status_before = status();
    ASSERT_TRUE(status_before.startsWith(u"CSV tersimpan: "_s));
    // Drops the two dialogs of the successful export, so that the size and index checks below
    // count only those of the failing one.
    dialogs().shown.clear();
    // The folder "tidak_ada" is not created, so the file cannot be opened for writing.
    const QString path = folder.filePath(u"tidak_ada/hasil.csv"_s);
    dialogs().file_answers.push_back(path);

    app().export_csv();

    ASSERT_EQ(dialogs().shown.size(), 2U);
    const ShownDialog& box = dialogs().shown[1];
    EXPECT_EQ(box.kind, DialogKind::error);
    EXPECT_EQ(box.title, u"Tavrilo ID"_s);
    const QStringList lines = box.text.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Gagal menyimpan CSV:"_s);
    // The reason itself is not fixed here, only that there is one; the status line must then
    // repeat the same reason.
    EXPECT_FALSE(lines[1].isEmpty());
    // The status line tells of the failure, not of an earlier export.
    EXPECT_NE(status(), status_before);
    EXPECT_EQ(status(), u"Gagal menyimpan CSV: "_s + lines[1]);
    // The hits, rows and detail survive the failure, so the export can be tried again without a
    // new search.
    EXPECT_EQ(shown_hits().size(), 4U);
    EXPECT_EQ(row_count(), 4);
    EXPECT_EQ(detail_title()->text(), detail);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Export, AfterAnotherLoadTheEarlierHitsAreWritten) {
    load("search.xml");
    search_for(u"rahmat"_s);
    load("other_name.xml");
    QTemporaryDir folder;
    const QString path = folder.filePath(u"lama.csv"_s);
    dialogs().file_answers.push_back(path);
    app().export_csv();
    const QByteArray bytes = read_all(path);
    // Again the header and four hits, 1 + 4 = 5 line ends: the second load neither drops nor
    // replaces the hits to be written.
    EXPECT_EQ(bytes.count("\r\n"), 5);
    EXPECT_TRUE(bytes.contains("2,Sapi,7,0,1,"));
}

} // namespace
} // namespace tavrilo::gui_test
