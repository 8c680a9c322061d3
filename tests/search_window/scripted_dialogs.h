#pragma once

#include "search_window/dialogs/user_dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tavrilo::gui_test {

enum class DialogKind { information, warning, error, open_file, save_file };

struct ShownDialog {
    DialogKind kind;
    QString title;
    QString text; // empty for file dialogs
    FileRequest request;
};

// Records every box and file dialog instead of showing it, and answers the
// file dialogs from a queue: an empty text, or an empty queue, cancels.
class ScriptedDialogs final : public UserDialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    [[nodiscard]] std::optional<QString> open_file(QWidget* parent,
                                                   const FileRequest& request) override;
    [[nodiscard]] std::optional<QString> save_file(QWidget* parent,
                                                   const FileRequest& request) override;

    std::vector<ShownDialog> shown;
    std::deque<QString> file_answers;
    // Runs while a dialog counts as open, to look at the window at that moment.
    std::function<void(const ShownDialog&)> while_open;

private:
    void record(ShownDialog dialog);
    std::optional<QString> answer_file(DialogKind kind, const FileRequest& request);
};

} // namespace tavrilo::gui_test
