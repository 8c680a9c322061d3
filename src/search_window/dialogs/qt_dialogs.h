/*
 * Declares the dialogs the window uses by default, behind the interface it calls; the window's
 * default constructor makes one and keeps it for its lifetime.
 */
#pragma once

#include "search_window/dialogs/user_dialogs.h"

namespace tavrilo {

// The real boxes and Qt's own (non-native) file dialogs, all modal.
class QtDialogs final : public UserDialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    // Nothing comes back unless the dialog was accepted with a file named.
    [[nodiscard]] std::optional<QString> open_file(QWidget* parent,
                                                   const FileRequest& request) override;
    [[nodiscard]] std::optional<QString> save_file(QWidget* parent,
                                                   const FileRequest& request) override;
};

} // namespace tavrilo
