#include "export/export_error.h"
#include "export/file_replace.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/spread/chart_image.h"
#include "search_window/widgets/spread/spread_panel.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QStringList>
#include <QTabBar>
#include <filesystem>
#include <string_view>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

constexpr int TABLE_TAB = 0;
constexpr int SPREAD_TAB = 1;

// The entry of `chooser` that carries `data`, or its first entry.
QString entry_with(const QComboBox* chooser, const QVariant& data) {
    const int index = chooser->findData(data);
    return chooser->itemText(index >= 0 ? index : 0);
}

} // namespace

void TavriloApp::_offer_juz(bool offered) {
    // "Semua Juz" stays: it filters nothing.
    auto* items = qobject_cast<QStandardItemModel*>(juz_combo->model());
    for (int row = 1; row < juz_combo->count(); ++row) {
        items->item(row)->setEnabled(offered);
    }
    juz_combo->setEnabled(offered);
    juz_combo->setToolTip(offered ? QString() : NO_JUZ_REASON.toString());
}

void TavriloApp::_refresh_spread() {
    if (!spread_stale || results_tabs->currentIndex() != SPREAD_TAB) {
        return;
    }
    _spread_panel().show_hits(_current_hits(), standard_numbering, standard_sura_names);
    spread_stale = false;
}

void TavriloApp::choose_spread_bar(SpreadAxis axis, std::int64_t key) {
    if (axis == SpreadAxis::juz) {
        juz_var = entry_with(juz_combo, QVariant::fromValue(static_cast<int>(key)));
        sura_var = SURA_ALL.toString();
    } else {
        sura_var = entry_with(sura_combo, QVariant::fromValue(key));
        juz_var = JUZ_ALL.toString();
    }
    results_tabs->setCurrentIndex(TABLE_TAB);
    const SearchQuery& shown = tree->results().query();
    if (shown.raw_text().empty()) {
        // Verses shown by reference: the chosen juz's verses in their place.
        if (axis == SpreadAxis::juz) {
            _show_juz(static_cast<int>(key));
        }
        return;
    }
    // The query of the hits on screen, as it was set, with the new limit.
    query_var = to_qstring(shown.raw_text());
    for (int i = 0; i < field_combo->count(); ++i) {
        const SearchSides sides = field_combo->itemData(i).value<SearchSides>();
        if (sides.arabic == shown.sides().arabic && sides.indonesian == shown.sides().indonesian) {
            field_var = field_combo->itemText(i);
        }
    }
    match_var = entry_with(mode_combo, QVariant::fromValue(shown.mode()));
    ignore_marks_var = shown.ignore_marks();
    search();
}

void TavriloApp::save_chart() {
    const FileRequest request{
        .title = u"Simpan grafik sebaran"_s,
        .filters = {u"Gambar PNG (*.png)"_s, u"Gambar SVG (*.svg)"_s},
        .proposed_name = u"sebaran_hasil.png"_s,
        .default_suffix = u"png"_s,
    };
    const std::optional<QString> path = dialogs->save_file(this, request);
    if (!path) {
        return;
    }
    // The chart on screen, brought up to date first if its tab was hidden.
    spread_stale = spread_stale || results_tabs->currentIndex() != SPREAD_TAB;
    if (spread_stale) {
        _spread_panel().show_hits(_current_hits(), standard_numbering, standard_sura_names);
        spread_stale = false;
    }
    const QByteArray image = widget_image(_spread_panel().chart_widget(), image_format_for(*path));
    QStringList notes;
    try {
        // Only a regular file, as for the CSV: a named pipe would hold the
        // window until a reader came.
        for (const std::string& note : replace_file_contents(
                 std::filesystem::path(to_utf8(*path)),
                 std::string_view(image.constData(), static_cast<std::size_t>(image.size())),
                 SaveTarget::regular_file)) {
            notes << to_qstring(note);
        }
    } catch (const ExportError& failure) {
        status_var = u"Gagal menyimpan grafik: " % to_qstring(failure.what());
        dialogs->error(this, app_name(), u"Gagal menyimpan grafik:\n" % to_qstring(failure.what()));
        return;
    }
    if (!notes.isEmpty()) {
        dialogs->information(this, app_name(), notes.join(u'\n'));
    }
    status_var = u"Grafik tersimpan: " % *path;
}

} // namespace tavrilo
