"""Reads and drives Tavrilo ID through AT-SPI, as a screen reader does.

Run with Debian's /usr/bin/python3 on the session bus that the program uses.
Every wait polls against a deadline; nothing sleeps for a fixed time.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WINDOW_TITLE = "Tavrilo ID v1.0.0"
QUERY = "rahmat"
EXPECTED_STATISTICS = (
    'Hasil "rahmat": 141 ayat cocok | 0 kemunculan Arab | 150 kemunculan Indonesia'
    " | total 150 kemunculan"
)
EXPECTED_STATUS = "Pencarian selesai | Bidang: Semua | Mode: Kata/Frasa utuh | Surah: Semua Surah"

# The name a screen reader announces for each control, by role. A combo box
# is named by its value on Linux, as in GTK: its label comes through the
# "labelled by" relation.
# Typed with a slip of one letter; the translation writes "rahmat". (A
# spelling the rules derive, such as sholat, is shown at once, not linked.)
VARIANT_QUERY = "rahmad"
VARIANT_MEANT = "rahmat"

EXPECTED_NAMES = {
    "text": ["Kata / frasa:", "Teks Arab ayat", "Terjemahan Indonesia ayat"],
    "push button": ["Baca surah", "Berikutnya \u203a", "CARI", "RESET",
                    "Salin Ayat + Terjemahan", "\u2039 Sebelumnya"],
    "combo box": ["Cari pada:", "Juz:", "Mode:", "Surah:"],
    "check box": ["Abaikan harakat/tanda Utsmani"],
    "tree": ["Hasil pencarian"],
}
# Entry and its key binding: the menus with Alt, their entries with their
# shortcut, or else the underlined letter (Qt reports it with Alt as well).
EXPECTED_MENU_KEYS = {
    "File": "Alt+F",
    "Buka XML...": "Ctrl+O",
    "Ekspor Hasil CSV...": "Ctrl+E",
    "Keluar": "Ctrl+Q",
    "Tampilan": "Alt+T",
    "Perbesar teks": "Ctrl++",
    "Perkecil teks": "Ctrl+-",
    "Ukuran normal": "Ctrl+0",
    "Hapus riwayat pencarian": "Alt+H",
    "Bantuan": "Alt+B",
    "Tentang": "F1",
}
INTERACTIVE_ROLES = {"text", "push button", "combo box", "check box", "tree", "table",
                     "menu item", "radio button", "toggle button", "link", "list"}


class Failure(Exception):
    pass


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, seconds):
    """Polls `check` until it returns something true, or fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        try:
            result = check()
        except GLib.GError:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: tidak terjadi dalam {seconds} detik")
        time.sleep(0.05)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == WINDOW_TITLE:
                return window
    return None


def walk(accessible, found):
    """Every object below `accessible`, skipping the rows and cells of tables."""
    for child in accessible:
        if child is None:
            continue
        found.append(child)
        if child.getRoleName() not in ("tree", "table", "list", "tree table"):
            walk(child, found)
    return found


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return ""


def announced_name(accessible):
    if accessible.getRoleName() == "combo box":
        return labelled_by(accessible)
    return accessible.name


def key_binding(accessible):
    action = accessible.queryAction()
    keys = [action.getKeyBinding(i) for i in range(action.nActions)]
    return next((key for key in keys if key), "")


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise Failure(f"{accessible.name}: tidak ada aksi Press")


def one(objects, role, name):
    matches = [o for o in objects if o.getRoleName() == role and announced_name(o) == name]
    if len(matches) != 1:
        raise Failure(f"{role} '{name}': {len(matches)} ditemukan")
    return matches[0]


def showing(accessible):
    """Whether a screen reader would present it: hidden widgets stay in the tree."""
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def check_names(objects):
    unnamed = [o.getRoleName() for o in objects
               if o.getRoleName() in INTERACTIVE_ROLES and showing(o) and not announced_name(o)
               and not (o.getRoleName() == "list" and o.parent.getRoleName() == "combo box")]
    if unnamed:
        raise Failure(f"kontrol tanpa nama: {unnamed}")
    for role, names in EXPECTED_NAMES.items():
        found = sorted(announced_name(o) for o in objects
                       if o.getRoleName() == role and showing(o))
        if found != sorted(names):
            raise Failure(f"nama {role}: {found}, seharusnya {sorted(names)}")
    for o in objects:
        if o.getRoleName() == "menu item" and o.name in EXPECTED_MENU_KEYS:
            if key_binding(o) != EXPECTED_MENU_KEYS[o.name]:
                raise Failure(f"menu '{o.name}': tombol '{key_binding(o)}'")
    menu_names = {o.name for o in objects if o.getRoleName() == "menu item"}
    if not set(EXPECTED_MENU_KEYS) <= menu_names:
        raise Failure(f"entri menu: {sorted(menu_names)}")
    described = [announced_name(o) for o in objects if o.description]
    print(f"Nama terbaca: {sum(1 for o in objects if o.getRoleName() in INTERACTIVE_ROLES)}"
          f" kontrol; berdeskripsi: {', '.join(described)}")


def main():
    window = wait_for("jendela di bus AT-SPI", find_window, 20)
    statistics = wait_for(
        "baris statistik setelah data dimuat",
        lambda: next((o for o in walk(window, [])
                      if o.getRoleName() == "label" and o.name.startswith("Siap mencari pada")),
                     None),
        20)
    objects = walk(window, [])
    check_names(objects)
    status_bars = [o for o in objects if o.getRoleName() == "status bar"]
    if len(status_bars) != 1 or not status_bars[0].name.startswith("Data aktif:"):
        raise Failure(f"baris status: {[o.name for o in status_bars]}")

    events = []
    listener = events.append
    pyatspi.Registry.registerEventListener(
        listener, "object:property-change:accessible-name",
        "object:property-change:accessible-description")

    entry = one(objects, "text", "Kata / frasa:")
    entry.queryEditableText().setTextContents(QUERY)
    wait_for("kata di kolom isian", lambda: entry.queryText().getText(0, -1) == QUERY, 5)
    search_button = one(objects, "push button", "CARI")
    press(search_button)
    wait_for("baris statistik setelah CARI",
             lambda: statistics.name.startswith(f'Hasil "{QUERY}"'), 10)
    if statistics.name != EXPECTED_STATISTICS:
        raise Failure(f"baris statistik: '{statistics.name}'")
    print(f"Baris statistik: {statistics.name}")
    wait_for("baris status setelah CARI", lambda: status_bars[0].name == EXPECTED_STATUS, 5)

    # A screen reader announces a new description of the focused control:
    # the entry and CARI carry the statistics line, and say when it changes.
    for control in (entry, search_button):
        if control.description != EXPECTED_STATISTICS:
            raise Failure(f"deskripsi '{announced_name(control)}': '{control.description}'")

    def announced(source, kind):
        return any(e.source == source and e.type.endswith(kind) for e in events)

    wait_for("perubahan nama baris statistik", lambda: announced(statistics, "accessible-name"), 5)
    wait_for("perubahan deskripsi CARI",
             lambda: announced(search_button, "accessible-description"), 5)
    pyatspi.Registry.deregisterEventListener(
        listener, "object:property-change:accessible-name",
        "object:property-change:accessible-description")

    # A query with a slip brings the suggestion links, each a button with a
    # name of its own.
    entry.queryEditableText().setTextContents(VARIANT_QUERY)
    wait_for("ejaan lain di kolom isian",
             lambda: entry.queryText().getText(0, -1) == VARIANT_QUERY, 5)
    press(search_button)
    def suggestion_links():
        return [o for o in walk(window, []) if o.getRoleName() == "push button" and showing(o)
                and o.name.startswith("Cari ")]

    # The links appear one by one to the client while the window fills them.
    wait_for(f"tautan saran '{VARIANT_MEANT}'",
             lambda: any(f"Cari {VARIANT_MEANT}," in link.name for link in suggestion_links()),
             10)
    links = suggestion_links()
    unnamed = [o for o in walk(window, [])
               if o.getRoleName() in INTERACTIVE_ROLES and showing(o) and not announced_name(o)]
    if unnamed:
        raise Failure(f"kontrol tanpa nama setelah saran: {[o.getRoleName() for o in unnamed]}")
    print(f"Tautan saran: {', '.join(link.name for link in links)}")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"GAGAL: {failure}", file=sys.stderr)
        sys.exit(1)
