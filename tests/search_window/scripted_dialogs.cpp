/*
 * Dialogs are noted and answered at once, so a test never waits for a user. Every kind of dialog
 * passes through record, which keeps them in the order they appeared and runs the test's hook.
 */
#include "scripted_dialogs.h"

#include <utility>

namespace tavrilo::gui_test {

void ScriptedDialogs::information(QWidget* /*parent*/, const QString& title, const QString& text) {
    record({DialogKind::information, title, text, {}});
}

void ScriptedDialogs::warning(QWidget* /*parent*/, const QString& title, const QString& text) {
    record({DialogKind::warning, title, text, {}});
}

void ScriptedDialogs::error(QWidget* /*parent*/, const QString& title, const QString& text) {
    record({DialogKind::error, title, text, {}});
}

std::optional<QString> ScriptedDialogs::open_file(QWidget* /*parent*/, const FileRequest& request) {
    return answer_file(DialogKind::open_file, request);
}

std::optional<QString> ScriptedDialogs::save_file(QWidget* /*parent*/, const FileRequest& request) {
    return answer_file(DialogKind::save_file, request);
}

void ScriptedDialogs::record(ShownDialog dialog) {
    shown.push_back(std::move(dialog));
    // The hook gets a reference into the vector, which holds only until another dialog is
    // recorded.
    if (while_open) {
        while_open(shown.back());
    }
}

std::optional<QString> ScriptedDialogs::answer_file(DialogKind kind, const FileRequest& request) {
    // Recording comes before the queue is read, so the hook can still supply the answer to this
    // very dialog.
    record({kind, request.title, {}, request});
    QString answer;
    if (!file_answers.empty()) {
        answer = file_answers.front();
        file_answers.pop_front();
    }
    if (answer.isEmpty()) {
        return std::nullopt;
    }
    return answer;
}

} // namespace tavrilo::gui_test
