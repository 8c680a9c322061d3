#include "search_window/app/tavrilo_app.h"
#include "search_window/theme/installed_families.h"
#include "search_window/theme/named_styles.h"
#include "search_window/theme/style_sheet.h"
#include "search_window/widgets/after_next_paint.h"
#include "search_window/widgets/suggestion_line.h"

#include <QLabel>
#include <QList>
#include <QMetaObject>
#include <algorithm>

using namespace Qt::StringLiterals;

// The heights that the statistics and suggestion lines keep for Arabic
// texts: measured on a worker while the window is built, or known from an
// earlier start and measured again once the window is up.

namespace tavrilo {

namespace {

// A fully vowelled Arabic query with Quranic marks, as the statistics line
// may quote it.
constexpr QStringView VOWELLED_ARABIC = u"Hasil \"ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۖ ۚ ۛ\": 1 ayat cocok";

// Gives the label the height of its tallest text: Arabic letters bring a
// fallback font with taller lines than the Latin one, which would push
// everything below the line down for an Arabic query. `arabic_height` is
// the height of VOWELLED_ARABIC's line in the label's font; the label puts
// the same padding around any line. The label's text stays.
void keep_height_for_any_text(QLabel* label, int arabic_height) {
    label->ensurePolished();
    // A label's size hint is never below its minimum size: a height kept
    // before is let go first.
    label->setMinimumHeight(0);
    label->setMaximumHeight(QWIDGETSIZE_MAX);
    const QString shown = label->text();
    label->setText(u"Hasil"_s);
    const int latin = label->sizeHint().height();
    const int latin_line = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).height();
    label->setText(shown);
    label->setFixedHeight(latin + std::max(0, arabic_height - latin_line));
}

} // namespace

std::vector<LineSample> TavriloApp::_arabic_line_samples() {
    const FontLook stats = resolve_style(u"Stats.TLabel").font.value();
    const FontLook link = arabic_link_font();
    // In the families the style sheet names.
    return {
        {installed_families(stats.family), stats.point_size, stats.bold,
         VOWELLED_ARABIC.toString()},
        {installed_families(link.family), link.point_size, link.bold,
         SuggestionLine::ARABIC_SAMPLE.toString()},
    };
}

void TavriloApp::_start_line_heights(const std::optional<WindowSettings>& stored) {
    line_samples = _arabic_line_samples();
    line_conditions = measuring_conditions(line_samples);
    if (stored && stored->line_conditions == line_conditions &&
        stored->line_heights.size() == static_cast<qsizetype>(line_samples.size())) {
        line_heights.assign(stored->line_heights.begin(), stored->line_heights.end());
        line_heights_remembered = true;
    } else {
        arabic_heights.emplace(line_samples);
    }
}

void TavriloApp::_keep_line_heights() {
    if (!line_heights_remembered) {
        line_heights = arabic_heights->take();
    }
    _apply_line_heights();
    // Once the window is up, heights measured now are stored for the next
    // start, and remembered ones are measured again: fonts installed or
    // removed since may have changed them.
    after_next_paint(*findChild<QLabel*>(u"stats_label"_s), wiring, [this] {
        if (!line_heights_remembered) {
            _store_line_heights();
            return;
        }
        checked_heights.emplace(line_samples, [this](const std::vector<int>& measured) {
            QMetaObject::invokeMethod(
                &wiring,
                [this, measured] {
                    if (measured != line_heights) {
                        line_heights = measured;
                        _apply_line_heights();
                        _store_line_heights();
                    }
                },
                Qt::QueuedConnection);
        });
    });
}

void TavriloApp::_apply_line_heights() {
    keep_height_for_any_text(findChild<QLabel*>(u"stats_label"_s), line_heights.at(0));
    suggestion_line->keep_height(line_heights.at(1));
}

void TavriloApp::_store_line_heights() const {
    if (settings_store) {
        settings_store->save_line_heights(line_conditions,
                                          QList<int>(line_heights.begin(), line_heights.end()));
    }
}

} // namespace tavrilo
