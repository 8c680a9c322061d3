#include "export/csv_export.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"

#include <filesystem>

using namespace Qt::StringLiterals;

namespace tavrilo {

void TavriloApp::export_csv() {
    if (_current_hits().empty()) {
        dialogs->information(this, app_name(), u"Belum ada hasil pencarian untuk diekspor."_s);
        return;
    }
    const FileRequest request{
        .title = u"Simpan hasil pencarian"_s,
        .filters = {u"CSV (*.csv)"_s},
        .proposed_name = u"hasil_pencarian_quran.csv"_s,
        .default_suffix = u"csv"_s,
    };
    const std::optional<QString> path = dialogs->save_file(this, request);
    if (!path) {
        return;
    }
    QString done = u"Hasil pencarian berhasil diekspor ke CSV."_s;
    try {
        // Only a regular file: a named pipe would hold the window in open()
        // until a reader came. The rows in the order the table shows them.
        for (const std::string& note :
             save_hits_csv(std::filesystem::path(to_utf8(*path)), tree->results().hits_in_order(),
                           SaveTarget::regular_file)) {
            done += u'\n' % to_qstring(note);
        }
    } catch (const ExportError& failure) {
        // The line below the window no longer tells of an earlier export.
        status_var = u"Gagal menyimpan CSV: " % to_qstring(failure.what());
        dialogs->error(this, app_name(), u"Gagal menyimpan CSV:\n" % to_qstring(failure.what()));
        return;
    }
    status_var = u"CSV tersimpan: " % *path;
    dialogs->information(this, app_name(), done);
}

} // namespace tavrilo
