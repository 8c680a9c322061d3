/*
 * Builds the window's style sheet at the default scale and at 1.3, then compares single
 * declarations as text. Rules are found by the end of their selector.
 */
#include "search_window/theme/style_sheet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

// The declarations of the first rule whose selector ends with `selector_end`.
QString declarations_of(const QString& sheet, const QString& selector_end) {
    // Relies on each rule standing on one line. The end of the selector is compared, so the
    // "Treeview" selector does not match its "::item" rule.
    for (const QString& line : sheet.split(u'\n')) {
        const qsizetype open = line.indexOf(u" { "_s);
        // A line without " { " gives -1 and is skipped.
        if (open > 0 && line.left(open).endsWith(selector_end)) {
            return line.mid(open);
        }
    }
    // An empty result contains no declaration, so a missing rule fails the test.
    return {};
}

TEST(TextScaleSheet, EnlargesTheVerseTextsAndTheRowsAlone) {
    const QString normal = build_style_sheet();
    // At 1.3, 20pt becomes 26pt and 30px becomes 39px; 11pt becomes 14.3pt, which is not rounded.
    const QString larger = build_style_sheet(1.3);
    const struct {
        QString selector_end;
        QString normal;
        QString larger;
    } cases[] = {
        {u"#arabic_text"_s, u"font-size: 20pt;"_s, u"font-size: 26pt;"_s},
        {u"#translation_text"_s, u"font-size: 11pt;"_s, u"font-size: 14.3pt;"_s},
        {u"[tavriloStyle=\"Treeview\"]"_s, u"font-size: 10pt;"_s, u"font-size: 13pt;"_s},
        {u"[tavriloStyle=\"Treeview\"]::item"_s, u"height: 30px;"_s, u"height: 39px;"_s},
        // Everything else keeps its size.
        {u"#query_entry"_s, u"font-size: 14pt;"_s, u"font-size: 14pt;"_s},
        {u"#detail_title"_s, u"font-size: 12pt;"_s, u"font-size: 12pt;"_s},
        {u"QHeaderView::section"_s, u"font-size: 10pt;"_s, u"font-size: 10pt;"_s},
    };
    for (const auto& test : cases) {
        EXPECT_TRUE(declarations_of(normal, test.selector_end).contains(test.normal))
            << test.selector_end.toStdString();
        EXPECT_TRUE(declarations_of(larger, test.selector_end).contains(test.larger))
            << test.selector_end.toStdString();
    }
    EXPECT_EQ(build_style_sheet(1.0), normal);
}

} // namespace
} // namespace tavrilo
