// The widget tree, its metrics, the results table and the text areas.

#include "search_window/widgets/chooser.h"
#include "search_window/widgets/text_area.h"
#include "search_window/widgets/wrapping_row.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace tavrilo::gui_test {
namespace {

class Layout : public WindowTest {
protected:
    // Every verse loaded as a hit, so that the table has rows to show.
    void show_every_verse() {
        HitList hits;
        for (std::size_t i = 0; i < app().loaded_records()->size(); ++i) {
            hits.push_back({share_record(app().loaded_records(), i), 1, 1});
        }
        show_hits(std::move(hits));
    }
};

struct ExpectedWidget {
    const char* name;
    const char* class_name;
    const char* style; // nullptr: no named style
};

constexpr ExpectedWidget WIDGETS[] = {
    {"outer", "QFrame", "TFrame"},
    {"header", "QFrame", "TFrame"},
    {"footer", "QFrame", "TFrame"},
    {"searchbox", "QFrame", "Panel.TFrame"},
    {"row1", "QFrame", "Panel.TFrame"},
    {"row2", "QFrame", "Panel.TFrame"},
    {"results_frame", "QFrame", "Panel.TFrame"},
    {"detail_frame", "QFrame", "Panel.TFrame"},
    {"detail_top", "QFrame", "Panel.TFrame"},
    {"title_label", "QLabel", "Title.TLabel"},
    {"subtitle_label", "QLabel", "Sub.TLabel"},
    {"status_label", "QLabel", "Sub.TLabel"},
    {"notice_label", "QLabel", "Sub.TLabel"},
    {"stats_label", "QLabel", "Stats.TLabel"},
    {"stats_panel", "QFrame", "Stats.TFrame"},
    {"suggestion_line", "QFrame", "Stats.TFrame"},
    {"suggestion_intro", "QLabel", "Suggestion.TLabel"},
    {"suggestion_link_0", "QPushButton", "Link.TButton"},
    {"suggestion_link_4", "QPushButton", "Link.TButton"},
    {"suggestion_separator_1", "QLabel", "Suggestion.TLabel"},
    {"search_button", "QPushButton", "TButton"},
    {"reset_button", "QPushButton", "TButton"},
    {"copy_button", "QPushButton", "TButton"},
    {"mark_check", "QCheckBox", "TCheckbutton"},
    {"field_combo", "QComboBox", "TCombobox"},
    {"mode_combo", "QComboBox", "TCombobox"},
    {"sura_combo", "QComboBox", "TCombobox"},
    {"tree", "tavrilo::ResultsTable", "Treeview"},
    {"paned", "QSplitter", nullptr},
    {"tree_vscroll", "QScrollBar", nullptr},
    {"tree_hscroll", "QScrollBar", nullptr},
    {"query_label", "QLabel", nullptr},
    {"field_label", "QLabel", nullptr},
    {"mode_label", "QLabel", nullptr},
    {"sura_label", "QLabel", nullptr},
    {"query_entry", "QLineEdit", nullptr},
    {"detail_title", "QLabel", nullptr},
    {"arabic_text", "QTextEdit", nullptr},
    {"translation_text", "QTextEdit", nullptr},
};

TEST_F(Layout, EveryWidgetHasItsNameKindAndStyle) {
    for (const ExpectedWidget& expected : WIDGETS) {
        SCOPED_TRACE(expected.name);
        const auto* widget = child<QWidget>(expected.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(expected.class_name));
        const QVariant style = widget->property("tavriloStyle");
        if (expected.style == nullptr) {
            EXPECT_FALSE(style.isValid());
        } else {
            EXPECT_EQ(style.toString(), QString::fromLatin1(expected.style));
        }
    }
    EXPECT_EQ(app().centralWidget(), child<QWidget>("outer"));
}

// The commands act on the widgets that the names lead to: one widget a name.
TEST_F(Layout, EachNameIsOneWidget) {
    for (const ExpectedWidget& expected : WIDGETS) {
        EXPECT_EQ(app().findChildren<QWidget*>(QString::fromLatin1(expected.name)).size(), 1)
            << expected.name;
    }
}

TEST_F(Layout, FixedTextsAreInPlace) {
    EXPECT_EQ(child<QLabel>("title_label")->text(), u"Tavrilo ID"_s);
    EXPECT_EQ(child<QLabel>("subtitle_label")->text(),
              u"Pencarian teks Arab Uthmani dan terjemahan Bahasa Indonesia dalam satu aplikasi"_s);
    // Each field label underlines the letter of its access key.
    EXPECT_EQ(child<QLabel>("query_label")->text(), u"&Kata / frasa:"_s);
    EXPECT_EQ(child<QLabel>("field_label")->text(), u"&Cari pada:"_s);
    EXPECT_EQ(child<QLabel>("mode_label")->text(), u"&Mode:"_s);
    EXPECT_EQ(child<QLabel>("sura_label")->text(), u"&Surah:"_s);
    EXPECT_EQ(child<QPushButton>("search_button")->text(), u"CARI"_s);
    EXPECT_EQ(child<QPushButton>("reset_button")->text(), u"RESET"_s);
    EXPECT_EQ(child<QPushButton>("copy_button")->text(), u"Salin Ayat + Terjemahan"_s);
    EXPECT_EQ(mark_check()->text(), u"Abaikan harakat/tanda Utsmani"_s);
    EXPECT_TRUE(child<QLabel>("notice_label")->text().contains(u"CC BY-SA 4.0"_s));
}

// Gap between the bottom of `upper` and the top of `lower`, in window pixels.
int gap_below(const QWidget* upper, const QWidget* lower) {
    const QWidget* window = upper->window();
    const int upper_bottom = upper->mapTo(window, QPoint(0, upper->height())).y();
    return lower->mapTo(window, QPoint(0, 0)).y() - upper_bottom;
}

// Gap between the right edge of `left` and the left edge of `right`, in
// window pixels: the two may stand in different frames of one row.
int gap_right_of(const QWidget* left, const QWidget* right) {
    const QWidget* window = left->window();
    return right->mapTo(window, QPoint(0, 0)).x() -
           left->mapTo(window, QPoint(left->width(), 0)).x();
}

TEST_F(Layout, ChildrenStandInOrderWithTheirGaps) {
    const auto* outer = child<QWidget>("outer");
    EXPECT_EQ(outer->layout()->contentsMargins(), QMargins(16, 12, 16, 12));
    EXPECT_EQ(gap_below(child<QWidget>("header"), child<QWidget>("searchbox")), 10);
    EXPECT_EQ(gap_below(child<QWidget>("title_label"), child<QWidget>("subtitle_label")), 2);
    // The statistics line and the suggestion line below it form one panel.
    EXPECT_EQ(gap_below(child<QWidget>("searchbox"), child<QWidget>("stats_panel")), 10);
    EXPECT_EQ(gap_below(child<QWidget>("searchbox"), child<QWidget>("stats_label")), 10);
    EXPECT_EQ(gap_below(child<QWidget>("stats_label"), child<QWidget>("suggestion_line")), 0);
    // The tabs of the results pane stand directly on it.
    EXPECT_EQ(gap_below(child<QWidget>("suggestion_line"), child<QWidget>("results_tab_bar")), 6);
    EXPECT_EQ(gap_below(child<QWidget>("stats_panel"), child<QWidget>("results_tab_bar")), 6);
    EXPECT_EQ(gap_below(child<QWidget>("results_tab_bar"), child<QWidget>("paned")), 0);
    EXPECT_EQ(gap_below(child<QWidget>("paned"), child<QWidget>("footer")), 8);
    EXPECT_EQ(gap_below(child<QWidget>("row1"), child<QWidget>("row2")), 10);
    EXPECT_EQ(child<QWidget>("searchbox")->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    EXPECT_EQ(child<QWidget>("results_frame")->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(child<QWidget>("detail_frame")->layout()->contentsMargins(),
              QMargins(10, 10, 10, 10));
    EXPECT_EQ(gap_below(child<QWidget>("detail_top"), arabic_text()), 6);
    EXPECT_EQ(gap_below(arabic_text(), translation_text()), 7);

    EXPECT_EQ(gap_right_of(child<QWidget>("query_label"), query_entry()), 8);
    EXPECT_EQ(gap_right_of(query_entry(), child<QWidget>("search_button")), 8);
    EXPECT_EQ(gap_right_of(child<QWidget>("search_button"), child<QWidget>("reset_button")), 6);
    EXPECT_EQ(gap_right_of(child<QWidget>("field_label"), child<QWidget>("field_combo")), 6);
    EXPECT_EQ(gap_right_of(child<QWidget>("field_combo"), child<QWidget>("mode_label")), 14);
    EXPECT_EQ(gap_right_of(child<QWidget>("mode_label"), child<QWidget>("mode_combo")), 6);
    EXPECT_EQ(gap_right_of(child<QWidget>("mode_combo"), mark_check()), 14);
    EXPECT_EQ(gap_right_of(mark_check(), child<QWidget>("sura_label")), 14);
    EXPECT_EQ(gap_right_of(child<QWidget>("sura_label"), sura_combo()), 6);
    // The reset button ends row 1; row 2 leaves its spare width empty.
    const auto* row1 = child<QWidget>("row1");
    const auto* reset = child<QWidget>("reset_button");
    EXPECT_EQ(reset->x() + reset->width(), row1->width());
    const auto* row2 = child<QWidget>("row2");
    EXPECT_LT(sura_combo()->mapTo(row2, QPoint(sura_combo()->width(), 0)).x(), row2->width());
    // The copy button and the buttons that read on stand at the right end
    // of the detail title's row.
    const auto* detail_top = child<QWidget>("detail_top");
    const auto* read_sura = child<QWidget>("read_sura_button");
    EXPECT_EQ(read_sura->x() + read_sura->width(), detail_top->width());
    EXPECT_EQ(gap_right_of(child<QWidget>("copy_button"), child<QWidget>("previous_button")), 6);
    EXPECT_EQ(detail_title()->x(), 0);
}

TEST_F(Layout, WideningTheWindowWidensOnlyWhatStretches) {
    const int entry = query_entry()->width();
    const int button = child<QWidget>("search_button")->width();
    const int chooser = sura_combo()->width();
    const int check = mark_check()->width();
    const int table_width = table()->width();
    const int text = arabic_text()->width();

    app().resize(app().width() + 200, app().height());
    QCoreApplication::processEvents();

    EXPECT_EQ(query_entry()->width(), entry + 200);
    EXPECT_EQ(table()->width(), table_width + 200);
    EXPECT_EQ(arabic_text()->width(), text + 200);
    EXPECT_EQ(translation_text()->width(), text + 200);
    EXPECT_EQ(child<QWidget>("search_button")->width(), button);
    EXPECT_EQ(sura_combo()->width(), chooser);
    EXPECT_EQ(mark_check()->width(), check);
}

TEST_F(Layout, OnlyTheResultsPaneAndTheDetailPaneGrowInHeight) {
    const auto* paned = child<QSplitter>("paned");
    const int header = child<QWidget>("header")->height();
    const int searchbox = child<QWidget>("searchbox")->height();
    const int footer = child<QWidget>("footer")->height();
    const int results = child<QWidget>("results_frame")->height();
    const int detail = child<QWidget>("detail_frame")->height();

    app().resize(app().width(), app().height() + 100);
    QCoreApplication::processEvents();

    EXPECT_EQ(child<QWidget>("header")->height(), header);
    EXPECT_EQ(child<QWidget>("searchbox")->height(), searchbox);
    EXPECT_EQ(child<QWidget>("footer")->height(), footer);
    EXPECT_EQ(paned->orientation(), Qt::Vertical);
    // Shared 3 : 2 between the results pane and the detail pane.
    EXPECT_EQ(child<QWidget>("results_frame")->height() - results, 60);
    EXPECT_EQ(child<QWidget>("detail_frame")->height() - detail, 40);
}

// Two rows of the table in view, and one whole line of each text area.
void expect_rows_and_whole_lines(const ResultsTable* table, const TextArea* arabic,
                                 const TextArea* translation) {
    const QRect viewport = table->viewport()->rect();
    for (int row = 0; row < 2; ++row) {
        const QRect rect = row_rect_of(table, row);
        EXPECT_TRUE(viewport.contains(QPoint(10, rect.bottom()))) << row;
    }
    for (const TextArea* area : {arabic, translation}) {
        EXPECT_GE(area->viewport()->height(), QFontMetrics(area->font()).lineSpacing())
            << area->objectName().toStdString();
    }
}

// At the smallest size the window allows, the tall Arabic lines do not push
// the results out of sight: two rows stay in view, and one whole line of
// each text area.
TEST_F(Layout, SmallestWindowStillShowsRowsAndWholeLines) {
    load("details.xml");
    show_every_verse();
    app().resize(app().minimumSize());
    QCoreApplication::processEvents();
    expect_rows_and_whole_lines(table(), arabic_text(), translation_text());
}

// Where `widget` is cut by a frame it stands in, the part of it in view;
// its whole rectangle, in window pixels, where nothing cuts it.
QRect part_in_view(const QWidget* widget) {
    QRect seen = widget->rect();
    for (const QWidget* inner = widget; !inner->isWindow(); inner = inner->parentWidget()) {
        seen.translate(inner->pos());
        seen &= inner->parentWidget()->rect();
    }
    return seen;
}

// The settings row wraps where the window is too narrow for all of its
// choosers, the juz chooser among them: every control of the search rows
// whole, at its own size, beside no other, each label on its chooser's
// line; the lines it wraps onto add to the window's height, not take from
// the panes below.
TEST_F(Layout, SearchRowsStayWholeAtEveryWidth) {
    load("details.xml");
    show_every_verse();
    auto* row2 = child<QWidget>("row2");
    auto* settings = dynamic_cast<WrappingRow*>(row2->layout());
    ASSERT_NE(settings, nullptr);
    QList<QWidget*> controls;
    for (const char* name : {"query_label", "query_entry", "search_button", "reset_button",
                             "field_label", "field_combo", "mode_label", "mode_combo", "mark_check",
                             "sura_label", "sura_combo", "juz_label", "juz_combo"}) {
        controls << child<QWidget>(name);
    }
    const QList<std::pair<QString, QString>> labelled = {
        {u"field_label"_s, u"field_combo"_s},
        {u"mode_label"_s, u"mode_combo"_s},
        {u"sura_label"_s, u"sura_combo"_s},
        {u"juz_label"_s, u"juz_combo"_s},
    };

    const auto expect_whole = [&](const char* step, QSize size, int lines) {
        SCOPED_TRACE(step);
        SCOPED_TRACE(QString(u"%1x%2"_s).arg(size.width()).arg(size.height()).toStdString());
        app().resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(settings->line_count(row2->width()), lines);
        for (const QWidget* control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(control->isVisible());
            const QRect whole(control->mapTo(&app(), QPoint(0, 0)), control->size());
            EXPECT_EQ(part_in_view(control), whole);
            EXPECT_GE(control->width(), control->minimumSizeHint().width());
            EXPECT_GE(control->height(), control->minimumSizeHint().height());
            for (const QWidget* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(
                        whole.intersects(QRect(other->mapTo(&app(), QPoint(0, 0)), other->size())))
                        << other->objectName().toStdString();
                }
            }
        }
        for (const auto& [label_name, chooser_name] : labelled) {
            const auto* label = app().findChild<QWidget*>(label_name);
            const auto* chooser = app().findChild<QWidget*>(chooser_name);
            const int middle = label->mapTo(&app(), label->rect().center()).y();
            EXPECT_EQ(middle, chooser->mapTo(&app(), chooser->rect().center()).y())
                << label_name.toStdString();
        }
    };

    // One line where the window is wide; at the smallest width the row
    // wraps, and its second line adds to the window's height instead of
    // taking from the panes below.
    expect_whole("wide", QSize(1280, 820), 1);
    expect_whole("narrow", QSize(980, 650), 2);
    EXPECT_GT(app().height(), 650);
    const int panes = child<QWidget>("paned")->height();
    expect_rows_and_whole_lines(table(), arabic_text(), translation_text());
    expect_whole("narrow", app().minimumSize(), 2);
    EXPECT_EQ(child<QWidget>("paned")->height(), panes);

    // A longer entry in the mode chooser as well.
    auto* mode = child<QWidget>("mode_combo");
    mode->setMinimumWidth(mode->sizeHint().width() + 80);
    // The chooser's own frame takes the new width first.
    QCoreApplication::processEvents();
    expect_whole("a wider mode chooser", QSize(1280, 820), 1);
    expect_whole("a wider mode chooser", QSize(980, 650), 2);
    EXPECT_EQ(child<QWidget>("paned")->height(), panes);
    expect_rows_and_whole_lines(table(), arabic_text(), translation_text());

    // Wide enough for one line again: the window may be as low as before.
    expect_whole("wide again", QSize(1280, 820), 1);
    EXPECT_EQ(app().minimumSize(), QSize(980, 650));
}

TEST_F(Layout, ChoosersKeepTheirWidthWhateverTheyHold) {
    const int width = sura_combo()->width();
    app().load_xml(bundled_data());
    wait_for_load(app());
    QCoreApplication::processEvents();
    EXPECT_EQ(sura_combo()->width(), width);
    // Their widths follow their lengths in characters: 12, 19 and 27.
    EXPECT_LT(child<QWidget>("field_combo")->width(), child<QWidget>("mode_combo")->width());
    EXPECT_LT(child<QWidget>("mode_combo")->width(), width);
}

} // namespace
} // namespace tavrilo::gui_test
