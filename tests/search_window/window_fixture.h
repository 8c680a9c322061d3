#pragma once

#include "scripted_dialogs.h"
#include "search_window/tavrilo_app.h"

#include <QComboBox>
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

// A window whose dialogs are scripted. The start-up load stays armed; use
// stop_autoload() unless the test is about it.
struct ScriptedWindow {
    ScriptedWindow();
    void stop_autoload();
    // Shows the window and waits until it is active, so focus can be seen.
    void show_active();
    // Lets the start-up timer run and waits until its load is over.
    void run_autoload();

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

// A shown, active window with its start-up load stopped.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    void load(const char* fixture_name);
    void search_for(const QString& query);
    [[nodiscard]] int row_count() const;
    [[nodiscard]] QStringList row_cells(int row) const;
    [[nodiscard]] QString selected_identifier() const;
    [[nodiscard]] QStringList boxes() const; // "kind|title|text" of every box shown

    template <typename Widget> [[nodiscard]] Widget* child(const char* name) const {
        auto* widget = app().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    [[nodiscard]] TavriloApp& app() const { return *scripted.window; }
    [[nodiscard]] ScriptedDialogs& dialogs() const { return *scripted.dialogs; }

    ScriptedWindow scripted;
};

[[nodiscard]] QStringList entries_of(const QComboBox* chooser);
[[nodiscard]] bool has_keyboard_focus(const QWidget* widget);

} // namespace tavrilo::gui_test
