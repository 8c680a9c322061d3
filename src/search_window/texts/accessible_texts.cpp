#include "search_window/texts/accessible_texts.h"

#include <QLabel>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <array>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

struct AccessibleText {
    QStringView object_name;
    // Empty: the name that Qt gives, from the widget's own text or its label.
    QStringView name;
    QStringView description;
};

constexpr std::array<AccessibleText, 9> ACCESSIBLE_TEXTS{{
    {u"reset_button", {}, u"Mengosongkan kata, pilihan, hasil dan detail pencarian"},
    {u"field_combo", {}, u"Teks yang dicari: Arab, terjemahan Indonesia, atau keduanya"},
    {u"mode_combo", {}, u"Mencocokkan kata atau frasa utuh, atau teks di bagian mana saja"},
    {u"mark_check", {}, u"Bila dicentang, harakat dan tanda Utsmani tidak ikut dicocokkan"},
    {u"sura_combo", {}, u"Membatasi pencarian pada satu surah"},
    {u"juz_combo",
     {},
     u"Membatasi pencarian pada satu juz; bersama surah, pada ayat yang termasuk keduanya"},
    {u"tree", u"Hasil pencarian", u"Pilih baris untuk menampilkan ayatnya secara lengkap"},
    {u"arabic_text", u"Teks Arab ayat", {}},
    {u"translation_text", u"Terjemahan Indonesia ayat", {}},
}};

// "&Kata / frasa:" -> "Kata / frasa:": the text without its access key
// marks, "&&" standing for one "&".
QString without_access_keys(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

} // namespace

void describe_for_screen_readers(QWidget& window) {
    // Each field is named by its label's text. Screen readers also follow
    // the tie from a label to its buddy, and on Linux that tie is what names
    // a chooser: there Qt, like GTK, gives a chooser its value as its name.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            label->buddy()->setAccessibleName(without_access_keys(label->text()));
        }
    }
    for (const AccessibleText& text : ACCESSIBLE_TEXTS) {
        auto* widget = window.findChild<QWidget*>(text.object_name.toString());
        if (widget == nullptr) {
            continue;
        }
        if (!text.name.isEmpty()) {
            widget->setAccessibleName(text.name.toString());
        }
        if (!text.description.isEmpty()) {
            widget->setAccessibleDescription(text.description.toString());
        }
    }
}

} // namespace tavrilo
