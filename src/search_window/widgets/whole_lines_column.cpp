#include "search_window/widgets/whole_lines_column.h"

#include "search_window/widgets/text_area.h"

#include <QWidget>

namespace tavrilo {

void WholeLinesColumn::setGeometry(const QRect& rect) {
    QVBoxLayout::setGeometry(rect);
    // Pixels that the areas above gave up, not yet taken by an area below.
    int spare = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QRect place = item->geometry();
        place.translate(0, -spare);
        if (auto* area = qobject_cast<TextArea*>(item->widget()); area != nullptr) {
            const int offered = place.height() + spare;
            place.setHeight(area->whole_lines_height(offered));
            spare = offered - place.height();
        }
        item->setGeometry(place);
    }
}

} // namespace tavrilo
