#include "FarewellBox.h"

#include <QApplication>
#include <QMessageBox>

#include "CursorTable.h"

namespace orbidan::ui {

void ShowFarewellBox()
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QCoreApplication::translate("FarewellBox", "Zdraví vás Dravolin !"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FarewellBox"));
    CursorTable::Instance().Follow(&box);
    box.exec();
}

}  // namespace orbidan::ui
