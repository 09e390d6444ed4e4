/*
 * Turns an exception from a handler into a modal box and a false result, so that a caller can skip
 * what should follow only on success.
 */
#include "ErrorBoundary.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "CursorTable.h"

namespace orbidan::ui {

bool RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

void ShowErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message + QLatin1Char('.'),
                    QMessageBox::Ok);
    // Needs no unfollowing: the table's QPointer becomes null when this local box is destroyed.
    CursorTable::Instance().Follow(&box);
    box.exec();
}

}  // namespace orbidan::ui
