#include "search_window/theme/style_sheet.h"

#include "search_window/theme/installed_families.h"
#include "search_window/theme/named_styles.h"
#include "search_window/theme/plain_looks.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// The Qt widget class that a style's base name stands for.
constexpr std::array<std::pair<QStringView, QStringView>, 6> WIDGET_CLASSES{{
    {u"TFrame", u"QFrame"},
    {u"TLabel", u"QLabel"},
    {u"TButton", u"QPushButton"},
    {u"TCheckbutton", u"QCheckBox"},
    {u"TCombobox", u"QComboBox"},
    {u"Treeview", u"QTreeView"},
}};

constexpr QStringView HEADING_SUFFIX = u".Heading";
constexpr QStringView CHECK_MARK_IMAGE = u":/tavrilo/check_mark.xpm";

QStringView base_name(QStringView style) {
    const qsizetype dot = style.lastIndexOf(u'.');
    return dot < 0 ? style : style.sliced(dot + 1);
}

QString widget_selector(QStringView style) {
    const auto kind = std::ranges::find(WIDGET_CLASSES, base_name(style),
                                        &std::pair<QStringView, QStringView>::first);
    const QStringView widget_class = kind == WIDGET_CLASSES.end() ? u"QWidget" : kind->second;
    return u'#' + WINDOW_OBJECT_NAME + u' ' + widget_class + u'[' +
           QString::fromLatin1(STYLE_PROPERTY) + u"=\"" + style + u"\"]";
}

// `scale` enlarges the size: the reader's text size for the verse texts.
QString font_declarations(const FontLook& font, double scale = 1.0) {
    return u"font-family: \"" + installed_families(font.family).join(u"\", \"") +
           u"\"; font-size: " + QString::number(font.point_size * scale) + u"pt; font-weight: " +
           (font.bold ? u"bold" : u"normal") + u';';
}

QString padding_declaration(int pixels) {
    return u"padding: " + QString::number(pixels) + u"px;";
}

QString rule(const QString& selector, const QStringList& declarations) {
    return selector + u" { " + declarations.join(u' ') + u" }\n";
}

// Background, foreground, font and padding, as far as the style sets them.
QStringList box_declarations(const NamedStyle& style) {
    QStringList declarations;
    if (style.background) {
        declarations << u"background-color: " + *style.background + u';';
    }
    if (style.foreground) {
        declarations << u"color: " + *style.foreground + u';';
    }
    if (style.font) {
        declarations << font_declarations(*style.font);
    }
    if (style.padding) {
        declarations << padding_declaration(*style.padding);
    }
    return declarations;
}

QStringList colour_declarations(const StateMap& map) {
    return {u"background-color: " + map.background + u';', u"color: " + map.foreground + u';'};
}

// A table: its own surface is the field; rows take background, foreground
// and height through the item sub-control, and the "selected" map colours
// the selected row whether or not the window and the table have the focus.
// No outline: the Qt style's focus frame on the current cell would tint the
// selected row; the window marks the focused table with its focus ring.
// The rows' font and height follow the text size `scale`.
QString table_rules(const QString& selector, const NamedStyle& style, double scale) {
    QStringList view{u"outline: 0;"_s};
    if (style.field_background) {
        view << u"background-color: " + *style.field_background + u';';
    }
    if (style.foreground) {
        view << u"color: " + *style.foreground + u';';
    }
    if (style.font) {
        view << font_declarations(*style.font, scale);
    }
    QStringList item;
    if (style.background) {
        item << u"background-color: " + *style.background + u';';
    }
    if (style.foreground) {
        item << u"color: " + *style.foreground + u';';
    }
    if (style.row_height) {
        item << u"height: " + QString::number(qRound(*style.row_height * scale)) + u"px;";
    }
    QString rules;
    if (const auto selected = find_state_map(style.name, u"selected")) {
        view << u"selection-background-color: " + selected->background + u';'
             << u"selection-color: " + selected->foreground + u';';
        const QStringList colours = colour_declarations(*selected);
        rules += rule(selector + u"::item:selected", colours);
        rules += rule(selector + u"::item:selected:!active", colours);
    }
    return rule(selector, view) + rule(selector + u"::item", item) + rules;
}

// "Treeview.Heading" styles the headings of the table in style "Treeview".
QString heading_rules(QStringView heading_style, const NamedStyle& style) {
    const QString table = widget_selector(heading_style.chopped(HEADING_SUFFIX.size()));
    QStringList declarations = box_declarations(style);
    if (style.background) {
        // A section with a background of its own loses the Qt style's frame;
        // a thin line in the page colour keeps the columns apart.
        declarations << u"border: none;"_s << u"border-right: 1px solid " + PAGE_COLOUR + u';';
    }
    QStringList header;
    if (style.font) {
        // The header measures its height with its own font.
        header << font_declarations(*style.font);
    }
    return rule(table + u" QHeaderView", header) +
           rule(table + u" QHeaderView::section", declarations);
}

// A check box's background fills Qt's indicator box as well, which would
// leave an unticked box dark on dark; the indicator keeps a white box with a
// dark tick instead.
QString indicator_rules(const QString& check_box) {
    return rule(check_box + u"::indicator",
                {u"width: 11px;"_s, u"height: 11px;"_s, u"background-color: #ffffff;"_s,
                 u"border: 1px solid #8a9bb0;"_s}) +
           rule(check_box + u"::indicator:checked", {u"image: url(" + CHECK_MARK_IMAGE + u");"});
}

constexpr QStringView LINK_PREFIX = u"Link.";
constexpr QStringView ARABIC_LINK_FONT = u"Traditional Arabic";
constexpr int ARABIC_LINK_POINTS = 12;

// A button in a "Link." style reads as a link: no frame, underlined; under
// the pointer and with the keyboard focus it turns white on a lighter blue,
// so that Tab shows where it is.
// A link that shows Arabic (its "arabic" property set) takes the Arabic
// font at a size its marks can be read in, and no underline, which would
// run through kasra and hamza below the letters; the hover and focus
// colours still mark it.
} // namespace

FontLook arabic_link_font() {
    return FontLook{ARABIC_LINK_FONT, ARABIC_LINK_POINTS, false};
}

namespace {

QString link_rules(const QString& selector) {
    const QStringList marked{u"color: #ffffff;"_s, u"background-color: #1d5a94;"_s};
    return rule(selector, {u"border: none;"_s, u"text-decoration: underline;"_s}) +
           rule(selector + u"[arabic=\"true\"]",
                {u"text-decoration: none;"_s, font_declarations(arabic_link_font())}) +
           rule(selector + u":hover", marked) + rule(selector + u":focus", marked);
}

QString named_style_rules(const NamedStyle& configured, double text_scale) {
    const NamedStyle style = resolve_style(configured.name);
    if (configured.name.endsWith(HEADING_SUFFIX)) {
        return heading_rules(configured.name, style);
    }
    const QString selector = widget_selector(configured.name);
    if (base_name(configured.name) == u"Treeview") {
        return table_rules(selector, style, text_scale);
    }
    QStringList declarations = box_declarations(style);
    if (base_name(configured.name) == u"TLabel" && style.padding) {
        // A label with a frame width adds half an "x" of indent of its own,
        // which would make the padding wider at the text's side.
        declarations << u"qproperty-indent: 0;"_s;
    }
    QString rules = rule(selector, declarations);
    if (const auto active = find_state_map(configured.name, u"active")) {
        rules += rule(selector + u":hover", colour_declarations(*active));
    }
    if (base_name(configured.name) == u"TCheckbutton") {
        rules += indicator_rules(selector);
    }
    if (base_name(configured.name) == u"TButton" && configured.name.startsWith(LINK_PREFIX)) {
        rules += link_rules(selector);
    }
    return rules;
}

// The widgets that show a verse's texts, whose font follows the text size.
bool shows_verse_text(const PlainLook& look) {
    return look.object_name == u"arabic_text" || look.object_name == u"translation_text";
}

QString plain_look_rule(const PlainLook& look, double text_scale) {
    QStringList declarations{u"background-color: " + look.background + u';',
                             u"color: " + look.foreground + u';'};
    if (look.font) {
        declarations << font_declarations(*look.font, shows_verse_text(look) ? text_scale : 1.0);
    }
    if (look.flat_border) {
        declarations << u"border: none;"_s;
    }
    if (look.vertical_padding) {
        declarations << u"padding-top: " + QString::number(*look.vertical_padding) + u"px;"
                     << u"padding-bottom: " + QString::number(*look.vertical_padding) + u"px;";
    }
    return rule(u'#' + WINDOW_OBJECT_NAME + u" #" + look.object_name, declarations);
}

} // namespace

QString build_style_sheet(double text_scale) {
    QString sheet =
        rule(u'#' + WINDOW_OBJECT_NAME.toString(), {u"background-color: " + PAGE_COLOUR + u';'});
    for (const NamedStyle& style : NAMED_STYLES) {
        sheet += named_style_rules(style, text_scale);
    }
    for (const PlainLook& look : PLAIN_LOOKS) {
        sheet += plain_look_rule(look, text_scale);
    }
    return sheet;
}

} // namespace tavrilo
