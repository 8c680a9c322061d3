#include "base/app_info.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/accessible_texts.h"
#include "search_window/texts/bidi_display.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/theme/named_styles.h"
#include "search_window/theme/style_sheet.h"
#include "search_window/widgets/chooser.h"
#include "search_window/widgets/focus_ring.h"
#include "search_window/widgets/history_entry.h"
#include "search_window/widgets/key_command.h"
#include "search_window/widgets/preview_delegate.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/spread/spread_panel.h"
#include "search_window/widgets/status_line.h"
#include "search_window/widgets/suggestion_line.h"
#include "search_window/widgets/text_area.h"
#include "search_window/widgets/text_scale_wheel.h"
#include "search_window/widgets/weighted_splitter.h"
#include "search_window/widgets/whole_lines_column.h"
#include "search_window/widgets/wrapped_lines_room.h"
#include "search_window/widgets/wrapping_row.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

// Structure and metrics only: colours, fonts and paddings inside widgets
// come from the window's style sheet, which finds the widgets by object name
// and by their "tavriloStyle" property.

namespace tavrilo {

namespace {

constexpr int FIELD_CHOOSER_CHARS = 12;
constexpr int MODE_CHOOSER_CHARS = 19;
constexpr int SURA_CHOOSER_CHARS = 27;
constexpr int JUZ_CHOOSER_CHARS = 10;
constexpr int SETTINGS_GAP = 14;
constexpr int SETTINGS_LINE_GAP = 6;
constexpr int ARABIC_LINES = 4;
constexpr int TRANSLATION_LINES = 5;
constexpr int ARABIC_WEIGHT = 3;
constexpr QMargins TEXT_PADDING(12, 10, 12, 10);
constexpr int RESULTS_WEIGHT = 3;
constexpr int DETAIL_WEIGHT = 2;

template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

template <typename Widget>
Widget* styled(Widget* widget, const QString& name, const QString& style) {
    widget->setObjectName(name);
    widget->setProperty("tavriloStyle", style);
    return widget;
}

QFrame* frame(QWidget* parent, const QString& name, const QString& style) {
    return styled(new QFrame(parent), name, style);
}

QVBoxLayout* column_layout(QWidget* owner, const QMargins& padding) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* row_layout(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A label that shows texts made from queries, file names and data: always
// plain text, so that a query such as "<b>x</b>" is shown as typed.
QLabel* data_label(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A line that gives way when the window is too narrow for it, rather than
// widening the window.
QLabel* yielding_label(QLabel* label) {
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(1);
    return data_label(label);
}

// A label whose access key moves the keyboard focus to `buddy`.
QLabel* label_for(QWidget* buddy, const QString& text, const QString& name) {
    auto* label = named(new QLabel(text, buddy->parentWidget()), name);
    label->setBuddy(buddy);
    return label;
}

// The holder of a field and its label (side_by_side), for the field to be
// made in: a combo box given another parent builds its popup list at once,
// which it otherwise leaves until the list is first opened.
QWidget* pair_for(QWidget* row, const QString& field_name) {
    auto* pair = new QWidget(row);
    pair->setObjectName(field_name + u"_pair"_s);
    return pair;
}

// A label and its field side by side in the pair they were made in: one
// piece of a wrapping row, so that a label never ends a line and leaves its
// field to the next.
QWidget* side_by_side(QLabel* label, QWidget* field) {
    QWidget* pair = field->parentWidget();
    QHBoxLayout* layout = row_layout(pair);
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addSpacing(6);
    layout->addWidget(field, 0, Qt::AlignVCenter);
    return pair;
}

QWidget* build_header(QWidget* parent) {
    QFrame* header = frame(parent, u"header"_s, u"TFrame"_s);
    QVBoxLayout* layout = column_layout(header, {});
    layout->addWidget(
        styled(new QLabel(to_qstring(APP_NAME), header), u"title_label"_s, u"Title.TLabel"_s), 0,
        Qt::AlignLeft);
    layout->addSpacing(2);
    layout->addWidget(
        styled(new QLabel(u"Pencarian teks Arab Uthmani dan terjemahan Bahasa Indonesia dalam "
                          u"satu aplikasi"_s,
                          header),
               u"subtitle_label"_s, u"Sub.TLabel"_s),
        0, Qt::AlignLeft);
    return header;
}

} // namespace

void TavriloApp::_build_ui() {
    QFrame* outer = frame(this, u"outer"_s, u"TFrame"_s);
    setCentralWidget(outer);
    QVBoxLayout* layout = column_layout(outer, {16, 12, 16, 12});
    layout->addWidget(build_header(outer));
    layout->addSpacing(10);
    layout->addWidget(_build_search_box(outer));
    layout->addSpacing(10);
    layout->addWidget(_build_statistics_panel(outer));
    // A little less than between the other panels: the tabs belong to the
    // pane below them, and the detail pane keeps its share at the window's
    // first size.
    layout->addSpacing(6);
    layout->addWidget(_build_result_tabs(outer), 0, Qt::AlignLeft);
    layout->addWidget(_build_split_pane(outer), 1);
    layout->addSpacing(8);
    layout->addWidget(_build_footer(outer));

    // Ctrl with the wheel over the verse texts or the table sizes them.
    auto* wheel = new TextScaleWheel(this);
    wheel->setObjectName(u"text_scale_wheel"_s);
    for (QAbstractScrollArea* area :
         std::initializer_list<QAbstractScrollArea*>{arabic_text, translation_text, tree}) {
        wheel->watch(area->viewport());
    }
    connect(wheel, &TextScaleWheel::stepped, &wiring, [this](int steps) {
        for (int i = 0; i < std::abs(steps); ++i) {
            steps > 0 ? enlarge_text() : shrink_text();
        }
    });

    _update_reading_controls();
    describe_for_screen_readers(*this);
    new FocusRing(this, QColor(FOCUS_COLOUR), QColor(PAGE_COLOUR));
    // Last: the Arabic lines have been measured meanwhile.
    _keep_line_heights();
}

// The query, the buttons, then the four settings.
QWidget* TavriloApp::_build_search_box(QWidget* parent) {
    QFrame* searchbox = frame(parent, u"searchbox"_s, u"Panel.TFrame"_s);
    QVBoxLayout* searchbox_layout = column_layout(searchbox, {12, 12, 12, 12});
    QFrame* row1 = frame(searchbox, u"row1"_s, u"Panel.TFrame"_s);
    searchbox_layout->addWidget(row1);
    searchbox_layout->addSpacing(10);
    QFrame* row2 = frame(searchbox, u"row2"_s, u"Panel.TFrame"_s);
    searchbox_layout->addWidget(row2);

    // Each field's label carries its access key: Alt with the underlined
    // letter moves the keyboard focus to the field.
    QHBoxLayout* row1_layout = row_layout(row1);
    query_entry = named(new QLineEdit(row1), u"query_entry"_s);
    row1_layout->addWidget(label_for(query_entry, u"&Kata / frasa:"_s, u"query_label"_s), 0,
                           Qt::AlignVCenter);
    row1_layout->addSpacing(8);
    row1_layout->addWidget(query_entry, 1, Qt::AlignVCenter);
    row1_layout->addSpacing(8);
    auto* search_button =
        styled(new QPushButton(u"CARI"_s, row1), u"search_button"_s, u"TButton"_s);
    row1_layout->addWidget(search_button, 0, Qt::AlignVCenter);
    row1_layout->addSpacing(6);
    auto* reset_button = styled(new QPushButton(u"RESET"_s, row1), u"reset_button"_s, u"TButton"_s);
    row1_layout->addWidget(reset_button, 0, Qt::AlignVCenter);

    // The settings wrap onto a second line where the window is too narrow
    // for all of them, rather than being cut at its right edge.
    auto* row2_layout = new WrappingRow(row2, SETTINGS_GAP, SETTINGS_LINE_GAP);
    keep_room_for_wrapped_lines(*row2, *row2_layout);
    field_combo =
        styled(new Chooser(
                   FIELD_CHOOSER_CHARS,
                   {
                       {FIELD_ALL.toString(), QVariant::fromValue(SearchSides{true, true})},
                       {FIELD_ARABIC.toString(), QVariant::fromValue(SearchSides{true, false})},
                       {FIELD_INDONESIAN.toString(), QVariant::fromValue(SearchSides{false, true})},
                   },
                   pair_for(row2, u"field_combo"_s)),
               u"field_combo"_s, u"TCombobox"_s);
    row2_layout->addWidget(
        side_by_side(label_for(field_combo, u"&Cari pada:"_s, u"field_label"_s), field_combo));
    mode_combo = styled(
        new Chooser(MODE_CHOOSER_CHARS,
                    {
                        {MATCH_WHOLE_WORDS.toString(), QVariant::fromValue(MatchMode::whole_word)},
                        {MATCH_CONTAINS.toString(), QVariant::fromValue(MatchMode::contains)},
                        {MATCH_WORD_FORMS.toString(), QVariant::fromValue(MatchMode::word_forms)},
                    },
                    pair_for(row2, u"mode_combo"_s)),
        u"mode_combo"_s, u"TCombobox"_s);
    row2_layout->addWidget(
        side_by_side(label_for(mode_combo, u"&Mode:"_s, u"mode_label"_s), mode_combo));
    auto* mark_check = styled(new QCheckBox(u"Abaikan harakat/tanda Utsmani"_s, row2),
                              u"mark_check"_s, u"TCheckbutton"_s);
    row2_layout->addWidget(mark_check);
    sura_combo = styled(new Chooser(SURA_CHOOSER_CHARS, {{SURA_ALL.toString(), {}}},
                                    pair_for(row2, u"sura_combo"_s)),
                        u"sura_combo"_s, u"TCombobox"_s);
    row2_layout->addWidget(
        side_by_side(label_for(sura_combo, u"&Surah:"_s, u"sura_label"_s), sura_combo));
    QList<Chooser::Choice> juz_choices{{JUZ_ALL.toString(), {}}}; // no number: no filter
    for (int juz = 1; juz <= static_cast<int>(STANDARD_JUZ_COUNT); ++juz) {
        juz_choices.append({u"Juz "_s % QString::number(juz), QVariant::fromValue(juz)});
    }
    juz_combo = styled(new Chooser(JUZ_CHOOSER_CHARS, juz_choices, pair_for(row2, u"juz_combo"_s)),
                       u"juz_combo"_s, u"TCombobox"_s);
    row2_layout->addWidget(
        side_by_side(label_for(juz_combo, u"&Juz:"_s, u"juz_label"_s), juz_combo));

    bindings.bind(query_var, query_entry);
    bindings.bind(field_var, field_combo);
    bindings.bind(match_var, mode_combo);
    bindings.bind(ignore_marks_var, mark_check);
    bindings.bind(sura_var, sura_combo);
    bindings.bind(juz_var, juz_combo);
    // No file is loaded yet: nothing to number by juz.
    _offer_juz(false);
    // A search is started from the entry or CARI: there the screen reader
    // announces the line that reports the outcome.
    bindings.bind_description(stats_var, query_entry);
    bindings.bind_description(stats_var, search_button);

    // Every form of a word is found with the marks ignored: the box has no
    // say then, and its tooltip tells why.
    auto follow_mode = [this, mark_check] {
        const bool forms = mode_combo->currentData().value<MatchMode>() == MatchMode::word_forms;
        mark_check->setEnabled(!forms);
        mark_check->setToolTip(forms ? MARKS_IN_WORD_FORMS.toString() : QString());
    };
    connect(mode_combo, &QComboBox::currentIndexChanged, &wiring, follow_mode);
    follow_mode();

    connect(search_button, &QPushButton::clicked, &wiring, [this] { search(); });
    connect(reset_button, &QPushButton::clicked, &wiring, [this] { reset_search(); });
    connect(query_entry, &QLineEdit::returnPressed, &wiring, [this] { search(); });
    history_entry = new HistoryEntry(query_entry, query_history);
    // A changed setting shows at once what it finds: the query of the hits
    // shown is searched again. Connected after the bindings, to the signals
    // they write the state from, so the state is new when it runs.
    const auto rerun = [this] {
        _rerun_search();
    };
    for (QComboBox* chooser :
         {static_cast<QComboBox*>(field_combo), static_cast<QComboBox*>(mode_combo), sura_combo}) {
        connect(chooser, &QComboBox::currentTextChanged, &wiring, rerun);
    }
    connect(mark_check, &QCheckBox::toggled, &wiring, rerun);
    return searchbox;
}

// The statistics line, and the suggestion line directly below it in the
// same look.
QWidget* TavriloApp::_build_statistics_panel(QWidget* parent) {
    QFrame* stats_panel = frame(parent, u"stats_panel"_s, u"Stats.TFrame"_s);
    QVBoxLayout* stats_layout = column_layout(stats_panel, {});
    auto* stats_label =
        styled(yielding_label(new QLabel(stats_panel)), u"stats_label"_s, u"Stats.TLabel"_s);
    stats_layout->addWidget(stats_label);
    suggestion_line =
        styled(new SuggestionLine(stats_panel), u"suggestion_line"_s, u"Stats.TFrame"_s);
    stats_layout->addWidget(suggestion_line);

    bindings.bind(stats_var, stats_label, statistics_for_display);
    connect(suggestion_line, &SuggestionLine::activated, &wiring,
            [this](int position) { activate_suggestion(position); });
    return stats_panel;
}

// "Daftar ayat" and "Sebaran": the table or the chart of the same hits.
QWidget* TavriloApp::_build_result_tabs(QWidget* parent) {
    results_tabs = named(new QTabBar(parent), u"results_tab_bar"_s);
    results_tabs->setDrawBase(false);
    results_tabs->addTab(u"Daftar ayat"_s);
    results_tabs->addTab(u"Sebaran"_s);
    results_tabs->setAccessibleName(u"Tampilan hasil"_s);
    return results_tabs;
}

// Results above, the verse in full below.
QWidget* TavriloApp::_build_split_pane(QWidget* parent) {
    paned = named(new WeightedSplitter(Qt::Vertical, {RESULTS_WEIGHT, DETAIL_WEIGHT}, parent),
                  u"paned"_s);
    paned->setChildrenCollapsible(false);
    // Both panes are in the splitter before either is filled: a splitter
    // measures the panes it has whenever it gains one, which would polish a
    // filled pane and size its widgets long before they are shown.
    QFrame* results_frame = frame(paned, u"results_frame"_s, u"Panel.TFrame"_s);
    QFrame* detail_frame = frame(paned, u"detail_frame"_s, u"Panel.TFrame"_s);
    _build_results_panel(results_frame);
    _build_detail_panel(detail_frame);
    // The divider stops where the table shows whole rows.
    const QMargins padding = results_frame->layout()->contentsMargins();
    const int outside = padding.top() + padding.bottom();
    paned->set_first_pane_fit([table = tree, outside](int height) {
        return table->whole_rows_height(height - outside) + outside;
    });
    return paned;
}

void TavriloApp::_build_results_panel(QFrame* results_frame) {
    auto* results_layout = new QGridLayout(results_frame);
    results_layout->setContentsMargins(8, 8, 8, 8);
    results_layout->setSpacing(0);
    // The table's own scroll bars, always shown, stand right of and below it.
    // The table and the chart of the same hits, in the same place, one shown
    // at a time; their tabs stand above the split pane (_build_ui), where
    // they take no height from the table's whole rows, and the hidden one
    // has no say in the pane's size.
    tree = make_results_table(results_frame);
    mark_preview_matches(tree);
    // Ctrl+C in the table copies the citation of the row, not one cell.
    new KeyCommand(tree, QKeySequence::Copy, [this] {
        if (copy_button->isEnabled()) {
            copy_detail();
        }
    });
    results_layout->addWidget(tree, 0, 0);
    results_layout->setRowStretch(0, 1);
    results_layout->setColumnStretch(0, 1);
    connect(results_tabs, &QTabBar::currentChanged, &wiring, [this](int index) {
        if (index == 0) {
            // The one shown first, so that the focus never falls out of the
            // pane; a spread never opened has nothing to hide.
            tree->show();
            if (spread_panel != nullptr) {
                spread_panel->hide();
            }
        } else {
            _spread_panel().show();
            tree->hide();
        }
    });

    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, &wiring,
            [this] { _show_selected(); });
    connect(&tree->results(), &QAbstractItemModel::modelReset, &wiring, [this] {
        _show_rows_changed();
        spread_stale = true;
        _refresh_spread();
    });
    connect(results_tabs, &QTabBar::currentChanged, &wiring, [this] { _refresh_spread(); });
    watch_double_clicks(tree, [this](QEvent* event) { _show_selected(event); });
}

// The spread of the current hits, in the table's place, made when its tab is
// first shown: the chart is the costliest panel to build, and a window that
// never shows it is ready sooner without it.
SpreadPanel& TavriloApp::_spread_panel() {
    if (spread_panel != nullptr) {
        return *spread_panel;
    }
    QWidget* results_frame = tree->parentWidget();
    spread_panel = named(new SpreadPanel(results_frame), u"spread_panel"_s);
    spread_panel->hide();
    // The pane's height is the table's to decide: the chart takes what the
    // table is given.
    spread_panel->setMinimumSize(1, 1);
    static_cast<QGridLayout*>(results_frame->layout())->addWidget(spread_panel, 0, 0);
    // Tab reaches its controls where the table's would be, not after the
    // detail pane's, which were made before them. Qt moves only widgets
    // that take the focus, one at a time.
    QList<QWidget*> controls;
    for (QWidget* next = spread_panel->nextInFocusChain(); spread_panel->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus) {
            controls.append(next);
        }
    }
    QWidget* previous = tree;
    for (QWidget* control : controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    connect(spread_panel, &SpreadPanel::bar_chosen, &wiring,
            [this](SpreadAxis axis, std::int64_t key) { choose_spread_bar(axis, key); });
    connect(spread_panel, &SpreadPanel::save_requested, &wiring, [this] { save_chart(); });
    return *spread_panel;
}

void TavriloApp::_build_detail_panel(QFrame* detail_frame) {
    // The text areas show whole lines; what the last one cannot use stays
    // empty below it.
    auto* detail_layout = new WholeLinesColumn(detail_frame);
    detail_layout->setContentsMargins(10, 10, 10, 10);
    detail_layout->setSpacing(0);
    QFrame* detail_top = frame(detail_frame, u"detail_top"_s, u"Panel.TFrame"_s);
    QHBoxLayout* detail_top_layout = row_layout(detail_top);
    detail_title = named(data_label(new QLabel(u"Detail ayat"_s, detail_top)), u"detail_title"_s);
    detail_top_layout->addWidget(detail_title, 0, Qt::AlignVCenter);
    detail_top_layout->addStretch(1);
    back_link = styled(new QPushButton(u"Kembali ke hasil pencarian"_s, detail_top), u"back_link"_s,
                       u"Link.TButton"_s);
    back_link->setToolTip(u"Alt+Up"_s);
    back_link->setVisible(false);
    detail_top_layout->addWidget(back_link, 0, Qt::AlignVCenter);
    detail_top_layout->addSpacing(6);
    copy_button = styled(new QPushButton(u"Salin Ayat + Terjemahan"_s, detail_top),
                         u"copy_button"_s, u"TButton"_s);
    detail_top_layout->addWidget(copy_button, 0, Qt::AlignVCenter);
    // Reading on from the verse shown.
    previous_button = styled(new QPushButton(u"\u2039 Sebelumnya"_s, detail_top),
                             u"previous_button"_s, u"TButton"_s);
    next_button =
        styled(new QPushButton(u"Berikutnya \u203A"_s, detail_top), u"next_button"_s, u"TButton"_s);
    read_sura_button =
        styled(new QPushButton(u"Baca surah"_s, detail_top), u"read_sura_button"_s, u"TButton"_s);
    previous_button->setToolTip(u"Ayat sebelumnya (Alt+Left)"_s);
    next_button->setToolTip(u"Ayat berikutnya (Alt+Right)"_s);
    read_sura_button->setToolTip(u"Tampilkan seluruh surah ayat ini"_s);
    for (QPushButton* button : {previous_button, next_button, read_sura_button}) {
        detail_top_layout->addSpacing(6);
        detail_top_layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    connect(previous_button, &QPushButton::clicked, &wiring, [this] { show_previous_verse(); });
    connect(next_button, &QPushButton::clicked, &wiring, [this] { show_next_verse(); });
    connect(read_sura_button, &QPushButton::clicked, &wiring, [this] { read_sura(); });
    connect(back_link, &QPushButton::clicked, &wiring, [this] { return_to_results(); });
    const struct {
        QKeySequence key;
        const char* name;
        void (TavriloApp::*command)();
    } reading_keys[] = {
        {QKeySequence(Qt::ALT | Qt::Key_Left), "previous_verse_key",
         &TavriloApp::show_previous_verse},
        {QKeySequence(Qt::ALT | Qt::Key_Right), "next_verse_key", &TavriloApp::show_next_verse},
        {QKeySequence(Qt::ALT | Qt::Key_Up), "back_to_results_key", &TavriloApp::return_to_results},
    };
    for (const auto& reading : reading_keys) {
        auto* shortcut = new QShortcut(reading.key, this);
        shortcut->setObjectName(QString::fromLatin1(reading.name));
        connect(shortcut, &QShortcut::activated, &wiring,
                [this, command = reading.command] { (this->*command)(); });
    }
    // Ctrl+C on the title copies the citation, as the button does.
    detail_title->setFocusPolicy(Qt::ClickFocus);
    new KeyCommand(detail_title, QKeySequence::Copy, [this] {
        if (copy_button->isEnabled()) {
            copy_detail();
        }
    });
    detail_layout->addWidget(detail_top);
    detail_layout->addSpacing(6);

    arabic_text = named(new TextArea(ARABIC_LINES, TEXT_PADDING, detail_frame), u"arabic_text"_s);
    QTextBlockFormat right_justified;
    // Qt mirrors a plain AlignRight on right-to-left text to the left.
    right_justified.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    arabic_text->define_tag(u"rtl"_s, right_justified);
    detail_layout->addWidget(arabic_text);
    detail_layout->addSpacing(7);
    translation_text =
        named(new TextArea(TRANSLATION_LINES, TEXT_PADDING, detail_frame), u"translation_text"_s);
    // Left-justified also when a translation begins with a right-to-left letter.
    QTextOption left_justified = translation_text->document()->defaultTextOption();
    left_justified.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    translation_text->document()->setDefaultTextOption(left_justified);
    detail_layout->addWidget(translation_text);
    // The two areas grow and shrink in the proportion of their natural
    // heights (4 and 5 lines of their own fonts), the Arabic area's counted
    // thrice: equal stretch would ignore those heights, and without the
    // weight the tall Arabic lines would be the first to go, leaving a
    // verse one line where its translation has room to spare.
    for (TextArea* area : {arabic_text, translation_text}) {
        area->ensurePolished();
        detail_layout->setStretchFactor(area, area->sizeHint().height() *
                                                  (area == arabic_text ? ARABIC_WEIGHT : 1));
    }

    // The copy's outcome is announced on its button.
    bindings.bind_description(status_var, copy_button);
    connect(copy_button, &QPushButton::clicked, &wiring, [this] { copy_detail(); });
}

QWidget* TavriloApp::_build_footer(QWidget* parent) {
    QFrame* footer = frame(parent, u"footer"_s, u"TFrame"_s);
    QHBoxLayout* footer_layout = row_layout(footer);
    auto* status_label = styled(new StatusLine(footer), u"status_label"_s, u"Sub.TLabel"_s);
    footer_layout->addWidget(status_label, 1, Qt::AlignVCenter);
    // Keeps a shortened status line apart from the notice.
    footer_layout->addSpacing(12);
    footer_layout->addWidget(
        styled(new QLabel(DATA_NOTICE.toString(), footer), u"notice_label"_s, u"Sub.TLabel"_s), 0,
        Qt::AlignVCenter);
    bindings.bind(status_var, status_label);
    return footer;
}

} // namespace tavrilo
