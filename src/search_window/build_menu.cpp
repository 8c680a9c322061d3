/*
 * Builds the window's menu bar and ties each entry to a command of the window. The constructor
 * runs it before the style sheet is set and the panels exist, so nothing here touches their
 * widgets.
 */
#include "search_window/tavrilo_app.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// Entry texts carry no '&', so no entry gets an access key, and no entry has
// a shortcut.
QAction* add_entry(QMenu* menu, const QString& text, QObject* context,
                   const std::function<void()>& command) {
    QAction* action = menu->addAction(text);
    // Qt drops the connection once `context` is destroyed, so no entry calls into the window after
    // `wiring` is gone.
    QObject::connect(action, &QAction::triggered, context, command);
    return action;
}

} // namespace

void TavriloApp::_build_menu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menu_bar"_s);

    QMenu* file_menu = bar->addMenu(u"File"_s);
    file_menu->setObjectName(u"file_menu"_s);
    add_entry(file_menu, u"Buka XML..."_s, &wiring, [this] { open_xml(); });
    add_entry(file_menu, u"Ekspor Hasil CSV..."_s, &wiring, [this] { export_csv(); });
    file_menu->addSeparator();
    // Closing this way still runs closeEvent.
    add_entry(file_menu, u"Keluar"_s, &wiring, [this] { close(); });

    QMenu* help_menu = bar->addMenu(u"Bantuan"_s);
    help_menu->setObjectName(u"help_menu"_s);
    add_entry(help_menu, u"Tentang"_s, &wiring, [this] { show_about(); });

    setMenuBar(bar);
}

} // namespace tavrilo
