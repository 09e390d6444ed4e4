/*
 * Words an exception that ended the program's start or a step as a modal box, and returns once the
 * player closes it.
 */
#include "UnhandledErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "EMCIDeviceError.h"

namespace orbidan::ui {

namespace {

QString TypeName(const std::exception& error)
{
    // Classes derived from EMCIDeviceError match too.
    if (dynamic_cast<const sound::EMCIDeviceError*>(&error) != nullptr) return QStringLiteral("EMCIDeviceError");
    return QStringLiteral("Exception");
}

}  // namespace

void ShowUnhandledErrorBox(const std::exception& error)
{
    const QString title = QApplication::applicationName();
    // One arg() call fills all three places together, so a "%1" inside the message stays as it is.
    const QString text = QCoreApplication::translate("UnhandledErrorBox", "Exception %1 in module %2: %3.")
                             .arg(TypeName(error), title, QString::fromUtf8(error.what()));
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace orbidan::ui
