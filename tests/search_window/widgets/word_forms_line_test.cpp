// The search by every form of a word in the window: the chooser's entry,
// the marks box it turns off, the forms found under the statistics and what
// their links do, and the offer of every form in the other modes.
#include "search_window/widgets/suggestion_line.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

class WordFormsLine : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        load("forms.xml");
    }

    [[nodiscard]] QPushButton* link(int i) const {
        return child<QPushButton>(("suggestion_link_" + std::to_string(i)).c_str());
    }
    [[nodiscard]] QComboBox* mode() const { return child<QComboBox>("mode_combo"); }
    [[nodiscard]] QCheckBox* marks() const { return child<QCheckBox>("mark_check"); }
    void choose_forms() const { mode()->setCurrentIndex(2); }

    [[nodiscard]] QString line_text() const {
        QString text = child<QLabel>("suggestion_intro")->text();
        for (int i = 0; i < SuggestionLine::MAX_LINKS; ++i) {
            if (link(i)->isVisible()) {
                text += (i > 0 ? u" · "_s : QString()) + link(i)->text();
            }
        }
        auto* more = child<QPushButton>("suggestion_more");
        if (more->isVisible()) {
            text += more->text();
        }
        return text;
    }
};

TEST_F(WordFormsLine, TheMarksBoxIsOffWhileEveryFormIsSearched) {
    EXPECT_EQ(mode()->itemText(2), u"Semua bentuk kata"_s);
    EXPECT_TRUE(marks()->isEnabled());
    choose_forms();
    EXPECT_FALSE(marks()->isEnabled());
    EXPECT_FALSE(marks()->toolTip().isEmpty());
    mode()->setCurrentIndex(0);
    EXPECT_TRUE(marks()->isEnabled());
    EXPECT_TRUE(marks()->toolTip().isEmpty());
}

TEST_F(WordFormsLine, TheFormsFoundAreLinksMostOccurrencesFirst) {
    choose_forms();
    search_for(u"ampun"_s);
    EXPECT_EQ(row_count(), 4);
    EXPECT_TRUE(statistics().startsWith(u"Hasil \"ampun\": 4 ayat cocok"_s))
        << statistics().toStdString();
    EXPECT_EQ(line_text(), u"Bentuk yang ditemukan: Pengampun (2) · ampunan (2) · ampun (1) · "
                           u"mengampuni (1) · ampunilah (1)  +3 bentuk lain"_s);
    // The menu behind "+3 bentuk lain" lists every form, the shown ones too.
    auto* menu = child<QMenu>("suggestion_more_menu");
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(menu->actions().back()->text(), u"mengampunimu (1)"_s);

    // A form's link searches that form alone, as a whole word.
    menu->actions().back()->trigger();
    EXPECT_EQ(query_entry()->text(), u"mengampunimu"_s);
    EXPECT_EQ(mode()->currentText(), u"Kata/Frasa utuh"_s);
    EXPECT_TRUE(marks()->isChecked());
    EXPECT_EQ(row_count(), 1);
}

TEST_F(WordFormsLine, AKeyboardSpellingMeetsTheMushafs) {
    choose_forms();
    search_for(u"الصلاة"_s);
    EXPECT_EQ(row_count(), 3);
    EXPECT_TRUE(line_text().startsWith(u"Bentuk yang ditemukan: "_s)) << line_text().toStdString();
    QTest::mouseClick(link(0), Qt::LeftButton);
    EXPECT_EQ(query_entry()->text(), u"ٱلصَّلَوٰةَ"_s);
    EXPECT_EQ(row_count(), 1);
}

TEST_F(WordFormsLine, TheOtherModesOfferEveryFormWhereItFindsMore) {
    search_for(u"ampun"_s);
    ASSERT_EQ(row_count(), 1);
    EXPECT_EQ(line_text(), u"Mungkin maksud Anda: Semua bentuk kata: 4 ayat"_s);
    EXPECT_EQ(link(0)->accessibleName(), u"Cari semua bentuk kata, 4 ayat"_s);
    QTest::mouseClick(link(0), Qt::LeftButton);
    EXPECT_EQ(mode()->currentText(), u"Semua bentuk kata"_s);
    EXPECT_EQ(row_count(), 4);
    // A search that finds every form already is offered nothing ("dan" has
    // no other form).
    mode()->setCurrentIndex(0);
    search_for(u"dan"_s);
    EXPECT_EQ(row_count(), 2);
    EXPECT_EQ(line_text(), QString());
}

} // namespace
} // namespace tavrilo::gui_test
