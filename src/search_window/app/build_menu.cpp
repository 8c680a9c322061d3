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
// opens a menu, the letter alone picks an entry of an open menu. A shortcut
// works from anywhere in the window, and the menu shows it beside the entry.
QAction* add_entry(QMenu* menu, const QString& text, const QString& name, QObject* context,
                   const std::function<void()>& command, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, context, command);
    return action;
}

} // namespace

void TavriloApp::_build_menu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menu_bar"_s);

    QMenu* file_menu = bar->addMenu(u"&File"_s);
    file_menu->setObjectName(u"file_menu"_s);
    add_entry(
        file_menu, u"&Buka XML..."_s, u"open_action"_s, &wiring, [this] { open_xml(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    add_entry(
        file_menu, u"&Ekspor Hasil CSV..."_s, u"export_action"_s, &wiring, [this] { export_csv(); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    file_menu->addSeparator();
    add_entry(
        file_menu, u"&Keluar"_s, u"quit_action"_s, &wiring, [this] { close(); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Ctrl++ is also Ctrl+= on keyboards where + needs Shift.
    QMenu* view_menu = bar->addMenu(u"&Tampilan"_s);
    view_menu->setObjectName(u"view_menu"_s);
    QAction* larger = add_entry(
        view_menu, u"Per&besar teks"_s, u"larger_text_action"_s, &wiring,
        [this] { enlarge_text(); }, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    larger->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add_entry(
        view_menu, u"Per&kecil teks"_s, u"smaller_text_action"_s, &wiring,
        [this] { shrink_text(); }, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    add_entry(
        view_menu, u"Ukuran &normal"_s, u"normal_text_action"_s, &wiring,
        [this] { reset_text_size(); }, QKeySequence(Qt::CTRL | Qt::Key_0));
    view_menu->addSeparator();
    add_entry(view_menu, u"&Hapus riwayat pencarian"_s, u"clear_history_action"_s, &wiring,
              [this] { clear_query_history(); });

    QMenu* help_menu = bar->addMenu(u"&Bantuan"_s);
    help_menu->setObjectName(u"help_menu"_s);
    add_entry(
        help_menu, u"&Tentang"_s, u"about_action"_s, &wiring, [this] { show_about(); },
        QKeySequence(Qt::Key_F1));

    setMenuBar(bar);

    // Alt alone already takes the keyboard to the menu bar (Qt's own menu
    // bar navigation); F10 opens the first menu, as desktop programs do.
    auto* open_menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    open_menus->setObjectName(u"menu_bar_key"_s);
    connect(open_menus, &QShortcut::activated, &wiring,
            [bar] { bar->setActiveAction(bar->actions().constFirst()); });
}

} // namespace tavrilo
