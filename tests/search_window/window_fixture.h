#pragma once

#include "scripted_dialogs.h"
#include "search/search_query.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/text_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

// Lets GoogleTest print Qt's strings in its failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ", ";
    }
    *out << ']';
}
QT_END_NAMESPACE

namespace tavrilo::gui_test {

// The path of a file of tests/data/search_window.
[[nodiscard]] QString fixture(const char* name);
[[nodiscard]] QString bundled_data();

// Waits until the load that `window` has started on its worker is over.
void wait_for_load(TavriloApp& window);

// A window whose dialogs are scripted, without the start-up load unless the
// test is about it.
struct ScriptedWindow {
    // Remembers nothing, unless given a settings file.
    explicit ScriptedWindow(StartupLoad startup_load = StartupLoad::none,
                            std::optional<SettingsStore> settings = std::nullopt);
    // Shows the window and waits until it is active, so focus can be seen.
    void show_active();
    // Lets the start-up show what it has to tell and waits until its load
    // is over.
    void finish_startup();

    ScriptedDialogs* dialogs;
    std::unique_ptr<TavriloApp> window;
};

// Runs a test from a working directory of its own, holding only what the
// test puts there.
class WorkingDirectory {
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    [[nodiscard]] QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QString previous;
};

// The child of `window` with this object name, of this kind; null and a
// failure when there is none.
template <typename Widget>
[[nodiscard]] Widget* named_child(const QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The window's widgets, found by their object names.
[[nodiscard]] inline ResultsTable* table_of(const QWidget& window) {
    return named_child<ResultsTable>(window, "tree");
}
[[nodiscard]] inline QLineEdit* query_entry_of(const QWidget& window) {
    return named_child<QLineEdit>(window, "query_entry");
}
[[nodiscard]] inline QComboBox* chooser_of(const QWidget& window, const char* name) {
    return named_child<QComboBox>(window, name);
}
// Picks the entry with this text; a failure when the chooser has none.
void choose(QComboBox* chooser, const QString& entry);
// The statistics line as the window keeps it: the description of the
// search button, where screen readers hear it. Its label shows it with the
// query set apart for bidirectional display.
[[nodiscard]] QString statistics_of(const QWidget& window);
[[nodiscard]] QString status_of(const QWidget& window);
// The rectangle of the whole row on the table's viewport.
[[nodiscard]] QRect row_rect_of(const ResultsTable* table, int row);
// Selects the row and makes it current, as a click does.
void select_row_of(ResultsTable* table, int row);

// A shown, active window with its start-up load stopped.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    void load(const char* fixture_name);
    void search_for(const QString& query);
    [[nodiscard]] int row_count() const;
    [[nodiscard]] QStringList row_cells(int row) const;
    // The selected row, -1 for none.
    [[nodiscard]] int selected_row() const;
    // Shows these hits in the table as a search would.
    void show_hits(HitList hits, SearchQuery query = {});
    [[nodiscard]] const HitList& shown_hits() const { return table()->results().hits(); }

    [[nodiscard]] ResultsTable* table() const { return table_of(app()); }
    [[nodiscard]] QLineEdit* query_entry() const { return query_entry_of(app()); }
    [[nodiscard]] QCheckBox* mark_check() const { return child<QCheckBox>("mark_check"); }
    [[nodiscard]] QComboBox* chooser(const char* name) const { return chooser_of(app(), name); }
    [[nodiscard]] QComboBox* sura_combo() const { return chooser("sura_combo"); }
    [[nodiscard]] QLabel* detail_title() const { return child<QLabel>("detail_title"); }
    [[nodiscard]] TextArea* arabic_text() const { return child<TextArea>("arabic_text"); }
    [[nodiscard]] TextArea* translation_text() const { return child<TextArea>("translation_text"); }
    [[nodiscard]] QString statistics() const { return statistics_of(app()); }
    [[nodiscard]] QString status() const { return status_of(app()); }
    [[nodiscard]] QRect row_rect(int row) const { return row_rect_of(table(), row); }
    void select_row(int row) const { select_row_of(table(), row); }
    [[nodiscard]] QStringList boxes() const; // "kind|title|text" of every box shown

    template <typename Widget> [[nodiscard]] Widget* child(const char* name) const {
        return named_child<Widget>(app(), name);
    }

    [[nodiscard]] TavriloApp& app() const { return *scripted.window; }
    [[nodiscard]] ScriptedDialogs& dialogs() const { return *scripted.dialogs; }

    ScriptedWindow scripted;
};

[[nodiscard]] QStringList entries_of(const QComboBox* chooser);
[[nodiscard]] bool has_keyboard_focus(const QWidget* widget);

} // namespace tavrilo::gui_test
