#include "search/search_hit.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/results_table.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// The licence names held together: the about box wraps its text, and a
// licence name split over two lines reads badly. A no-break space and a
// non-breaking hyphen look like the plain ones.
QString with_unbroken_licences(QStringView line) {
    QString text = line.toString();
    for (const QStringView name : {u"CC BY-SA 4.0", u"GPL-3.0-or-later"}) {
        for (qsizetype at = text.indexOf(name); at >= 0;
             at = text.indexOf(name, at + name.size())) {
            for (qsizetype i = at; i < at + name.size(); ++i) {
                if (text[i] == u' ') {
                    text[i] = QChar(0x00A0);
                } else if (text[i] == u'-') {
                    text[i] = QChar(0x2011);
                }
            }
        }
    }
    return text;
}

} // namespace

void TavriloApp::reset_search() {
    query_var = QString();
    live_query.clear();
    saved_results.reset();
    tree->clear_hits();
    field_var = FIELD_ALL.toString();
    match_var = MATCH_WHOLE_WORDS.toString();
    ignore_marks_var = true;
    sura_var = SURA_ALL.toString();
    juz_var = JUZ_ALL.toString();
    _clear_detail();
    _clear_suggestions();
    if (!records->empty()) {
        stats_var = ready_text(records->size());
    }
    query_entry->setFocus();
}

void TavriloApp::copy_detail() {
    // The verse the detail shows: the selected hit's, or one read on to.
    if (!shown_record || !tree->selected_position()) {
        dialogs->information(this, app_name(), u"Pilih salah satu hasil terlebih dahulu."_s);
        return;
    }
    // The hit's own record, also when another file has been loaded since.
    const AyaRecord& record = *shown_record;
    const QString sura = QString::number(record.sura_index);
    const QString aya = QString::number(record.aya_index);
    const QString citation = u"QS " % to_qstring(record.sura_name) % u" (" % sura % u"):" % aya %
                             u"\n\n" % to_qstring(record.arabic) % u"\n\n" %
                             to_qstring(record.translation);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(citation);
    // Hands the new contents to the system at once, so that other programs
    // can paste them as soon as this command returns. Keys and clicks that
    // wait meanwhile (a Return that starts a search) stay queued for after
    // the command, so that they cannot run inside it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    status_var = u"QS " % sura % u':' % aya % u" disalin ke clipboard.";
}

void TavriloApp::show_about() {
    const QStringList lines{
        versioned_name(),
        QString(),
        u"Pencarian Al-Qur'an Uthmani dan terjemahan Bahasa Indonesia."_s,
        u"Membaca quran-uthmani-id.xml tanpa mengubah data sumber."_s,
        QString(),
        with_unbroken_licences(DATA_NOTICE),
        with_unbroken_licences(LICENCE_NOTICE),
    };
    dialogs->information(this, u"Tentang " % app_name(), lines.join(u'\n'));
}

} // namespace tavrilo
