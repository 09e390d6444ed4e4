/*
 * Multiplies the scale asked for into the environment variable that Qt reads at start.
 */
#include "WindowScale.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace orbidan::ui {

namespace {

const char* const ScaleVariable = "QT_SCALE_FACTOR";

double PlayersScale()
{
    bool isNumber = false;
    const double scale = qEnvironmentVariable(ScaleVariable).toDouble(&isNumber);
    // Unset, unreadable, zero and negative values count as 1.0.
    return isNumber && scale > 0 ? scale : 1.0;
}

}  // namespace

void ScaleWindows(int factor)
{
    if (factor == 1) return;
    // A player's 1.5 with a factor of 2 is written as 3.
    qputenv(ScaleVariable, QByteArray::number(PlayersScale() * factor));
}

}  // namespace orbidan::ui
