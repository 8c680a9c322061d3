#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavrilo {

// What a file dialog asks for. The first filter is in force when it opens.
struct FileRequest {
    QString title;
    QStringList filters;
    QString proposed_name;  // save dialogs only
    QString default_suffix; // save dialogs only, without the dot
};

// Every message box and file dialog of the window goes through this seam, so
// that tests can answer them without a modal dialog ever opening.
class UserDialogs {
public:
    UserDialogs() = default;
    UserDialogs(const UserDialogs&) = delete;
    UserDialogs& operator=(const UserDialogs&) = delete;
    virtual ~UserDialogs() = default;

    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;

    // The chosen file, or nothing when the user cancelled.
    [[nodiscard]] virtual std::optional<QString> open_file(QWidget* parent,
                                                           const FileRequest& request) = 0;
    [[nodiscard]] virtual std::optional<QString> save_file(QWidget* parent,
                                                           const FileRequest& request) = 0;
};

} // namespace tavrilo
