/*
 * Checks the surroundings of an Indonesian window: the locale variables of the process, the font
 * substitutions and Qt's own texts. The environment tests change the real process, so a guard
 * saves its state first; then they set up a user's locale, call prepare_environment and read back
 * the result. The font and text tests make no setup call and rely on an application that already
 * has its substitutions and translation. One of them records what Qt asks for while widgets are
 * built, then looks those texts up in the translation.
 */
#include "search_window/theme/application_setup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTextEdit>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

// Keeps the locale variables and the C library's locale of the process as
// they were before the test, whatever it sets.
class LocaleEnvironment final {
public:
    // Only variables that are set get an entry; the rest are put back by staying unset. The values
    // are copied because later changes to the environment can overwrite what getenv points to.
    LocaleEnvironment() {
        for (const char* name : NAMES) {
            if (const char* value = std::getenv(name)) {
                saved.emplace_back(name, value);
            }
        }
        locale = std::setlocale(LC_ALL, nullptr);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    ~LocaleEnvironment() {
        // Clearing comes first so that a variable the test added, such as LANGUAGE, does not stay
        // behind when it was unset before.
        for (const char* name : NAMES) {
            ::unsetenv(name);
        }
        for (const auto& [name, value] : saved) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::setlocale(LC_ALL, locale.c_str());
    }

    // A user whose locale is C.UTF-8 and who set nothing else but, maybe,
    // LC_TIME.
    static void user_locale(const char* time) {
        // LC_ALL has to go too: it would override both LANG and LC_TIME.
        for (const char* name : NAMES) {
            ::unsetenv(name);
        }
        ::setenv("LANG", "C.UTF-8", 1);
        if (time != nullptr) {
            ::setenv("LC_TIME", time, 1);
        }
    }

private:
    // Saving, clearing and restoring share this list; a variable changed by a test but missing
    // here would leak into the next one.
    static constexpr const char* NAMES[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_TIME"};
    std::vector<std::pair<std::string, std::string>> saved;
    std::string locale;
};

[[nodiscard]] bool locale_exists(const char* name) {
    locale_t probe = ::newlocale(LC_TIME_MASK, name, locale_t{});
    if (probe != locale_t{}) {
        ::freelocale(probe);
    }
    return probe != locale_t{};
}

[[nodiscard]] std::string lc_time() {
    const char* value = std::getenv("LC_TIME");
    return value == nullptr ? "(tidak ada)" : value;
}

// The C library then takes the user's locale as a whole, UTF-8 included,
// whether or not the Indonesian one is installed.
void expect_user_locale_taken() {
    // An empty name takes the locale from the variables. If one of them names a missing locale,
    // the whole call fails and the old locale stays in force, so a wrong LC_TIME would cost the
    // UTF-8 of LANG too.
    EXPECT_NE(std::setlocale(LC_ALL, ""), nullptr) << "LC_TIME=" << lc_time();
    EXPECT_STREQ(::nl_langinfo(CODESET), "UTF-8");
}

TEST(Environment, TheUsersLocaleSurvivesTheIndonesianDates) {
    const LocaleEnvironment keep;
    LocaleEnvironment::user_locale(nullptr);
    prepare_environment();
    // Both kinds of machine pass: with the Indonesian locale LC_TIME names it, without it the
    // variable stays unset, as user_locale left it.
    EXPECT_EQ(lc_time(),
              locale_exists(INDONESIAN_TIME_LOCALE) ? INDONESIAN_TIME_LOCALE : "(tidak ada)");
    EXPECT_EQ(std::string(std::getenv("LANGUAGE")), "id");
    expect_user_locale_taken();
}

// Both ways, with a locale that every glibc has and with one that none has.
TEST(Environment, TimeLocaleIsSetOnlyWhereItExists) {
    ASSERT_TRUE(locale_exists("C.UTF-8"));
    ASSERT_FALSE(locale_exists("xx_XX.UTF-8"));
    struct Case {
        const char* time_locale;
        const char* users_time; // nullptr: not set
        std::string expected;
    };
    // An existing locale replaces the user's POSIX, as in the second case; a missing one leaves
    // it, as in the fourth, and does not set the variable in the third.
    const Case cases[] = {
        {"C.UTF-8", nullptr, "C.UTF-8"},
        {"C.UTF-8", "POSIX", "C.UTF-8"},
        {"xx_XX.UTF-8", nullptr, "(tidak ada)"},
        {"xx_XX.UTF-8", "POSIX", "POSIX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time_locale) + " over " +
                     (c.users_time == nullptr ? "nothing" : c.users_time));
        const LocaleEnvironment keep;
        LocaleEnvironment::user_locale(c.users_time);
        prepare_environment(c.time_locale);
        EXPECT_EQ(lc_time(), c.expected);
        expect_user_locale_taken();
    }
}

TEST(Fonts, WindowsFamiliesAreSubstituted) {
    // QFontInfo names the font really used; QFont::family() would just return the family asked
    // for.
    EXPECT_EQ(QFontInfo(QFont(u"Segoe UI"_s, 10)).family(), u"Noto Sans"_s);
    EXPECT_EQ(QFontInfo(QFont(u"Traditional Arabic"_s, 20)).family(), u"Amiri Quran"_s);
}

TEST(Fonts, TheArabicFontHasTheUthmaniMarks) {
    // A raw font is one physical font without fallback, so a mark borrowed from another font
    // cannot pass.
    const QRawFont font = QRawFont::fromFont(QFont(u"Traditional Arabic"_s, 20));
    ASSERT_TRUE(font.isValid());
    // Small high marks, small waw and yeh, end of ayah, rub el hizb, alef wasla.
    std::set<char32_t> marks{0x0671, 0x06DD, 0x06DE, 0x06E5, 0x06E6};
    // These are 24 code points, four of them already in the set; with U+0671 that makes 25 to
    // check.
    for (char32_t mark = 0x06D6; mark <= 0x06ED; ++mark) {
        marks.insert(mark);
    }
    for (const char32_t mark : marks) {
        EXPECT_TRUE(font.supportsCharacter(mark)) << std::hex << static_cast<unsigned>(mark);
    }
}

TEST(QtTexts, KeyTextsAreIndonesian) {
    // Qt finds a text by context and exact source, ampersands and line breaks included. A text
    // without translation comes back in English and fails the comparison.
    const std::pair<const char*, const char*> texts[] = {
        {"QPlatformTheme", "Cancel"},
        {"QPlatformTheme", "OK"},
        {"QPlatformTheme", "&Yes"},
        {"QFileDialog", "&Save"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
        {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
        {"QScrollBar", "Scroll here"},
    };
    const char* expected[] = {"Batal",
                              "Oke",
                              "&Ya",
                              "&Simpan",
                              "%1 sudah ada.\nApakah Anda ingin menggantinya?",
                              "%1\nFile tidak ditemukan.\nPastikan nama file yang diberikan sudah "
                              "benar.",
                              "Gulir ke sini"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(QCoreApplication::translate(texts[i].first, texts[i].second).toStdString(),
                  expected[i]);
    }
}

// Stands in front of the other translators and notes every Qt text asked for.
class TextRecorder final : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int /*n*/) const override {
        asked.insert({context, source, disambiguation == nullptr ? "" : disambiguation});
        // A null string sends Qt on to the next translator, so the dialogs still get their usual
        // texts.
        return {};
    }
    mutable std::set<std::tuple<std::string, std::string, std::string>> asked;
};

// Texts that are not words: key names in shortcuts and the layout direction.
bool is_exempt(const std::string& context, const std::string& source) {
    return context == "QShortcut" || source == "QT_LAYOUT_DIRECTION" ||
           source.starts_with("Alt+") || source.starts_with("Ctrl+");
}

// Every text that the window's dialogs and context menus ask Qt for has an
// Indonesian translation; a Qt text missing from the translation shows up
// here by name.
TEST(QtTexts, DialogsAndContextMenusAskOnlyForTranslatedTexts) {
    TextRecorder recorder;
    // The translator installed last is asked first. It goes in before the widgets are built,
    // because they ask for texts while being built.
    QCoreApplication::installTranslator(&recorder);
    {
        QFileDialog open;
        // A native dialog would draw its own labels instead of asking Qt for them.
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.setFileMode(QFileDialog::ExistingFile);
        open.setViewMode(QFileDialog::Detail);
        QFileDialog save;
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        QMessageBox box(QMessageBox::Question, u"Tavrilo ID"_s, u"x"_s,
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QLineEdit entry(u"x"_s);
        QTextEdit area;
        area.setReadOnly(true);
        area.setPlainText(u"x"_s);
        // The caller owns the menu. Its texts are asked for during creation, so the temporary
        // pointer can delete it at once.
        std::unique_ptr<QMenu>(entry.createStandardContextMenu());
        std::unique_ptr<QMenu>(area.createStandardContextMenu());
        QTextEdit writable;
        std::unique_ptr<QMenu>(writable.createStandardContextMenu());
    }
    QCoreApplication::removeTranslator(&recorder);

    QTranslator indonesian;
    ASSERT_TRUE(indonesian.load(QT_TRANSLATION_RESOURCE.toString()));
    EXPECT_GT(recorder.asked.size(), 40u);
    for (const auto& [context, source, disambiguation] : recorder.asked) {
        if (is_exempt(context, source)) {
            continue;
        }
        // Asking this translator directly gives an empty string for a missing text;
        // QCoreApplication::translate would hide the gap behind the English source.
        EXPECT_FALSE(
            indonesian.translate(context.c_str(), source.c_str(), disambiguation.c_str()).isEmpty())
            << context << " | " << source << " | " << disambiguation;
    }
}

TEST(QtTexts, DialogWidgetsShowIndonesian) {
    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(save.findChild<QLabel*>(u"lookInLabel"_s)->text(), u"Cari di:"_s);
    EXPECT_EQ(save.findChild<QLabel*>(u"fileNameLabel"_s)->text(), u"&Nama file:"_s);
    QStringList buttons;
    for (const QAbstractButton* button :
         save.findChild<QWidget*>(u"buttonBox"_s)->findChildren<QAbstractButton*>()) {
        buttons << button->text();
    }
    // The order of the buttons depends on the platform's layout, so they are sorted; the ampersand
    // puts &Simpan before Batal.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({u"&Simpan"_s, u"Batal"_s}));

    QMessageBox box(QMessageBox::Warning, u"Tavrilo ID"_s, u"x"_s,
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Ya"_s);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), u"&Tidak"_s);
}

} // namespace
} // namespace tavrilo
