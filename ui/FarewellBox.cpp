/*
 * Builds the box on the stack, sizes and places it, then blocks in exec until it is dismissed.
 */
#include "FarewellBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "CursorTable.h"

namespace orbidan::ui {

void ShowFarewellBox(QWidget& mainWindow)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QCoreApplication::translate("FarewellBox", "Zdraví vás Dravolin !"), QMessageBox::Ok, &mainWindow);
    box.setObjectName(QStringLiteral("FarewellBox"));
    CursorTable::Instance().Follow(&box);
    // The box must have its final size before the rectangle is centred, since its top-left corner
    // is derived from that size.
    box.adjustSize();
    QRect place({}, box.size());
    place.moveCenter(mainWindow.screen()->availableGeometry().center());
    box.move(place.topLeft());
    box.exec();
}

}  // namespace orbidan::ui
