#include "search_window/app/tavrilo_app.h"

#include "base/app_info.h"
#include "export/old_contents_backup.h"
#include "search_window/dialogs/qt_dialogs.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/theme/fonts_in_background.h"
#include "search_window/widgets/after_next_paint.h"
#include "verse_data/resource_lookup.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>
#include <QSignalBlocker>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {

TavriloApp::TavriloApp()
    : TavriloApp(std::make_unique<QtDialogs>(), SettingsStore()) {}

TavriloApp::TavriloApp(std::unique_ptr<UserDialogs> dialogs, std::optional<SettingsStore> settings,
                       StartupLoad startup_load)
    : records(std::make_shared<const RecordList>())
    , settings_store(std::move(settings))
    , query_var(QString())
    , field_var(FIELD_ALL.toString())
    , match_var(MATCH_WHOLE_WORDS.toString())
    , ignore_marks_var(true)
    , sura_var(SURA_ALL.toString())
    , juz_var(JUZ_ALL.toString())
    , status_var(u"Memuat data Al-Qur'an..."_s)
    , stats_var(QString())
    , dialogs(std::move(dialogs))
    , loader([this](const QString& path, LoadOutcome outcome) {
        _finish_load(path, std::move(outcome));
    }) {
    // What the window remembers is read first: it may know the heights of
    // the Arabic lines, which a worker otherwise measures while the window
    // is built.
    const std::optional<WindowSettings> stored =
        settings_store ? std::optional(settings_store->load()) : std::nullopt;
    setObjectName(u"TavriloApp"_s);
    setWindowTitle(versioned_name());
    resize(1280, 820);
    setMinimumSize(980, 650);
    // The file is read on a worker while the window is built and first
    // painted; its outcome fills the window in on the event loop.
    if (startup_load == StartupLoad::default_file) {
        _autoload_xml();
    }
    // What needs no font comes before the first text is measured, while
    // fontconfig may still be starting on a worker.
    _build_menu();
    wait_for_fontconfig();
    _start_line_heights(stored);
    // The background colour, like every other look, comes with the style
    // sheet that _configure_style sets.
    _configure_style();
    _build_ui();
    if (stored) {
        _restore_settings(*stored);
    }
}

void TavriloApp::_autoload_xml() {
    // An export killed while it wrote over a file left that file's old
    // contents in a copy: said once, at the start after.
    QStringList leftovers;
    for (const LeftoverBackup& leftover : take_unreported_backups(BackupReader::window_start)) {
        leftovers << to_qstring(leftover_text(leftover));
    }
    const std::optional<std::filesystem::path> found = find_default_xml();
    // A message box needs the window up and the event loop running; the
    // load does not wait for either. Posted before the load starts, so the
    // boxes come before its outcome.
    if (!leftovers.isEmpty() || !found) {
        QMetaObject::invokeMethod(
            &wiring,
            [this, leftovers, missing = !found] {
                if (!leftovers.isEmpty()) {
                    dialogs->warning(this, app_name(), leftovers.join(u'\n'));
                }
                if (missing) {
                    status_var = u"XML belum ditemukan. Pilih File > Buka XML..."_s;
                    dialogs->warning(this, app_name(),
                                     to_qstring(XML_FILENAME) %
                                         u" tidak ditemukan.\nSilakan pilih file XML melalui "
                                         u"menu File > Buka XML...");
                }
            },
            Qt::QueuedConnection);
    }
    if (found) {
        load_xml(to_qstring(found->string()));
    }
}

void TavriloApp::load_xml(const QString& path) {
    if (!loader.busy()) {
        status_before_load = status_var.value();
    }
    loading_status = u"Memuat " % QFileInfo(path).fileName() % u"\u2026";
    status_var = loading_status;
    setCursor(Qt::BusyCursor);
    loader.start(path);
}

void TavriloApp::_finish_load(const QString& path, LoadOutcome outcome) {
    unsetCursor();
    if (!outcome.records) {
        // A failed load changes nothing: the status line says again what it
        // said before, unless a command has set it meanwhile.
        if (status_var.value() == loading_status) {
            status_var = status_before_load;
        }
        dialogs->error(this, app_name(),
                       load_failure_text(path, to_qstring(outcome.failure), !records->empty()));
        return;
    }
    records = std::move(outcome.records);
    suggestion_index_source = std::move(outcome.suggestion_index);
    // The hits stay, but a change of a setting no longer searches: the
    // query was counted in other verses.
    live_query.clear();
    // The suggestions follow the new file. Their index is built on workers
    // once the window has shown the new lines, which those threads would
    // otherwise slow down; a search before then starts it itself.
    suggestion_index = SuggestionIndexInBackground();
    if (auto* status_label = findChild<QWidget*>(u"status_label"_s)) {
        // Weak: a window that is never painted keeps no old file alive.
        after_next_paint(*status_label, wiring, [this, loaded = std::weak_ptr(records)] {
            if (records == loaded.lock() && !suggestion_index.is_for(records)) {
                suggestion_index = SuggestionIndexInBackground(records, suggestion_index_source);
            }
        });
    }
    _clear_suggestions();

    {
        // The chooser passes through empty and first entries on its way to
        // the new list; only the value set below belongs in the state.
        const QSignalBlocker quiet(sura_combo);
        sura_combo->clear();
        sura_combo->addItem(SURA_ALL.toString()); // no number: no filter
        for (const auto& [text, sura] : outcome.summary.sura_entries) {
            sura_combo->addItem(text, QVariant::fromValue(sura));
        }
    }
    sura_var = SURA_ALL.toString();
    standard_numbering = outcome.summary.standard_numbering;
    standard_sura_names = std::move(outcome.summary.standard_sura_names);
    _offer_juz(standard_numbering);
    juz_var = JUZ_ALL.toString();

    status_var = u"Data aktif: " % QFileInfo(path).fileName() % u" | " %
                 grouped_count(records->size()) % u" ayat | " %
                 grouped_count(outcome.summary.translated) % u" terjemahan Indonesia";
    stats_var = ready_text(records->size());
    query_entry->setFocus();
}

void TavriloApp::open_xml() {
    const FileRequest request{
        .title = u"Pilih quran-uthmani-id.xml"_s,
        // "*.*" would hide every file without an extension from Qt's dialog.
        .filters = {u"XML (*.xml)"_s, u"Semua file (*)"_s},
        .proposed_name = {},
        .default_suffix = {},
    };
    if (const std::optional<QString> path = dialogs->open_file(this, request)) {
        load_xml(*path);
    }
}

} // namespace tavrilo
