/*
 * Answers the window's questions with real Qt dialogs. The three message boxes differ only in
 * their icon, and both file dialogs set their own mode and then share one routine that shows them
 * and reads the choice. Each is built on the stack and blocks its caller until closed.
 */
#include "search_window/dialogs/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tavrilo {

namespace {

void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Runs a nested event loop, so queued calls and repaints go on while the caller waits.
    box.exec();
}

std::optional<QString> run_file_dialog(QFileDialog& dialog, const FileRequest& request) {
    // The platform's native dialog ignores some of the settings below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty()) {
        dialog.selectNameFilter(request.filters.front());
    }
    // After Escape the dialog still reports its folder as selected, so only
    // an accepted dialog counts.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no usable name counts as a cancel, so callers never get an empty
    // path.
    if (files.isEmpty() || files.front().isEmpty()) {
        return std::nullopt;
    }
    return files.front();
}

} // namespace

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Information, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Warning, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Critical, title, text);
}

std::optional<QString> QtDialogs::open_file(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run_file_dialog(dialog, request);
}

std::optional<QString> QtDialogs::save_file(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a new export needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(request.default_suffix);
    if (!request.proposed_name.isEmpty()) {
        dialog.selectFile(request.proposed_name);
    }
    return run_file_dialog(dialog, request);
}

} // namespace tavrilo
