#include "WindowPlacement.h"

#include <QLayout>
#include <QWidget>

namespace orbidan::ui {

void FixInPlace(QWidget& window, QPoint outerTopLeft)
{
    window.ensurePolished();
    if (QLayout* layout = window.layout()) layout->activate();
    window.setFixedSize(window.size());
    window.move(outerTopLeft);
}

}  // namespace orbidan::ui
