#include "search_window/app/tavrilo_app.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// Each '&' marks the access key of its menu or entry: Alt with the letter
// opens a menu, the letter alone picks an entry of an open menu. No entry
// has a shortcut of its own.
QAction* add_entry(QMenu* menu, const QString& text, QObject* context,
                   const std::function<void()>& command) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, context, command);
    return action;
}

} // namespace

void TavriloApp::_build_menu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menu_bar"_s);

    QMenu* file_menu = bar->addMenu(u"&File"_s);
    file_menu->setObjectName(u"file_menu"_s);
    add_entry(file_menu, u"&Buka XML..."_s, &wiring, [this] { open_xml(); });
    add_entry(file_menu, u"&Ekspor Hasil CSV..."_s, &wiring, [this] { export_csv(); });
    file_menu->addSeparator();
    add_entry(file_menu, u"&Keluar"_s, &wiring, [this] { close(); });

    QMenu* help_menu = bar->addMenu(u"&Bantuan"_s);
    help_menu->setObjectName(u"help_menu"_s);
    add_entry(help_menu, u"&Tentang"_s, &wiring, [this] { show_about(); });

    setMenuBar(bar);

    // Alt alone already takes the keyboard to the menu bar (Qt's own menu
    // bar navigation); F10 opens the first menu, as desktop programs do.
    auto* open_menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    open_menus->setObjectName(u"menu_bar_key"_s);
    connect(open_menus, &QShortcut::activated, &wiring,
            [bar] { bar->setActiveAction(bar->actions().constFirst()); });
}

} // namespace tavrilo
