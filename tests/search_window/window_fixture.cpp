/*
 * Drives a real TavriloApp window from tests and reads back what it shows. A ScriptedWindow builds
 * the window around scripted dialogs; WindowTest shows it in SetUp, after which a test loads a
 * fixture, searches and looks at the table and labels. Loading goes on while the caller waits, so
 * rows may be read only once wait_for_load has returned. The free functions take a window, table
 * or chooser, so tests holding their own window can share them with WindowTest.
 */
#include "window_fixture.h"

#include "search_window/widgets/results_model.h"
#include "search_window/widgets/text_area.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {

namespace {

// There is no default label, so a compiler that checks switches over enums can point out a kind
// left out here. The empty string is for a value outside those listed.
QString kind_name(DialogKind kind) {
    switch (kind) {
    case DialogKind::information:
        return u"information"_s;
    case DialogKind::warning:
        return u"warning"_s;
    case DialogKind::error:
        return u"error"_s;
    case DialogKind::open_file:
        return u"open_file"_s;
    case DialogKind::save_file:
        return u"save_file"_s;
    }
    return {};
}

} // namespace

QString fixture(const char* name) {
    return QStringLiteral(TAVRILO_TEST_DATA_DIR "/search_window/") + QString::fromUtf8(name);
}

QString bundled_data() {
    return QStringLiteral(TAVRILO_BUNDLED_DATA_FILE);
}

// The raw pointer is taken before the move, because `owned` is null afterwards. The window then
// owns the dialogs, so `dialogs` must not be used once `window` is gone.
ScriptedWindow::ScriptedWindow(StartupLoad startup_load, std::optional<SettingsStore> settings) {
    auto owned = std::make_unique<ScriptedDialogs>();
    dialogs = owned.get();
    window = std::make_unique<TavriloApp>(std::move(owned), std::move(settings), startup_load);
}

void ScriptedWindow::show_active() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void wait_for_load(TavriloApp& window) {
    // qWaitFor keeps the event loop running between checks, for up to 60 seconds, and returns at
    // once when nothing is loading. A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.loading(); }, 60'000));
}

void ScriptedWindow::finish_startup() {
    // What the start has to tell is posted to the event loop, not timed.
    QCoreApplication::sendPostedEvents();
    wait_for_load(*window);
}

WorkingDirectory::WorkingDirectory()
    : previous(QDir::currentPath()) {
    EXPECT_TRUE(dir.isValid());
    QDir::setCurrent(dir.path());
}

// The body runs before the members are destroyed, so the process has left the temporary directory
// by the time QTemporaryDir removes it.
WorkingDirectory::~WorkingDirectory() {
    QDir::setCurrent(previous);
}

void WindowTest::SetUp() {
    scripted.show_active();
}

void WindowTest::load(const char* fixture_name) {
    // Any box that the load adds counts as a failure; boxes shown earlier in the test do not.
    const std::size_t before = dialogs().shown.size();
    app().load_xml(fixture(fixture_name));
    wait_for_load(app());
    ASSERT_EQ(dialogs().shown.size(), before) << "loading " << fixture_name << " failed";
}

void WindowTest::search_for(const QString& query) {
    query_entry()->setText(query);
    app().search();
}

int WindowTest::row_count() const {
    return table()->model()->rowCount();
}

QStringList WindowTest::row_cells(int row) const {
    QStringList cells;
    const QAbstractItemModel* rows = table()->model();
    for (int column = 0; column < rows->columnCount(); ++column) {
        cells << rows->index(row, column).data().toString();
    }
    return cells;
}

// Several selected rows give -1 too, not the first of them.
int WindowTest::selected_row() const {
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    return selected.size() == 1 ? selected.front().row() : -1;
}

void WindowTest::show_hits(HitList hits, SearchQuery query) {
    table()->show_hits(std::move(hits), std::move(query));
}

QStringList WindowTest::boxes() const {
    QStringList texts;
    for (const ShownDialog& shown : dialogs().shown) {
        texts << kind_name(shown.kind) % u'|' % shown.title % u'|' % shown.text;
    }
    return texts;
}

void choose(QComboBox* chooser, const QString& entry) {
    // findText gives -1 for a missing entry, and setCurrentIndex(-1) would clear the chooser, so
    // the check has to come first.
    const int found = chooser->findText(entry);
    ASSERT_GE(found, 0) << entry.toStdString();
    chooser->setCurrentIndex(found);
}

QString statistics_of(const QWidget& window) {
    return named_child<QPushButton>(window, "search_button")->accessibleDescription();
}

QString status_of(const QWidget& window) {
    return named_child<QLabel>(window, "status_label")->text();
}

QRect row_rect_of(const ResultsTable* table, int row) {
    const QAbstractItemModel* rows = table->model();
    return table->visualRect(rows->index(row, 0)) |
           table->visualRect(rows->index(row, rows->columnCount() - 1));
}

void select_row_of(ResultsTable* table, int row) {
    table->setCurrentIndex(table->model()->index(row, 0));
}

QStringList entries_of(const QComboBox* chooser) {
    QStringList entries;
    for (int i = 0; i < chooser->count(); ++i) {
        entries << chooser->itemText(i);
    }
    return entries;
}

bool has_keyboard_focus(const QWidget* widget) {
    return QApplication::focusWidget() == widget;
}

} // namespace tavrilo::gui_test
