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
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

TEST(Fonts, WindowsFamiliesAreSubstituted) {
    EXPECT_EQ(QFontInfo(QFont(u"Segoe UI"_s, 10)).family(), u"Noto Sans"_s);
    EXPECT_EQ(QFontInfo(QFont(u"Traditional Arabic"_s, 20)).family(), u"Amiri Quran"_s);
}

TEST(Fonts, TheArabicFontHasTheUthmaniMarks) {
    const QRawFont font = QRawFont::fromFont(QFont(u"Traditional Arabic"_s, 20));
    ASSERT_TRUE(font.isValid());
    // Small high marks, small waw and yeh, end of ayah, rub el hizb, alef wasla.
    std::set<char32_t> marks{0x0671, 0x06DD, 0x06DE, 0x06E5, 0x06E6};
    for (char32_t mark = 0x06D6; mark <= 0x06ED; ++mark) {
        marks.insert(mark);
    }
    for (const char32_t mark : marks) {
        EXPECT_TRUE(font.supportsCharacter(mark)) << std::hex << static_cast<unsigned>(mark);
    }
}

TEST(QtTexts, KeyTextsAreIndonesian) {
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
    QCoreApplication::installTranslator(&recorder);
    {
        QFileDialog open;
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
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({u"&Simpan"_s, u"Batal"_s}));

    QMessageBox box(QMessageBox::Warning, u"Tavrilo ID"_s, u"x"_s,
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Ya"_s);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), u"&Tidak"_s);
}

} // namespace
} // namespace tavrilo
