/*
 * Builds the title from the path's text alone; an empty path gives an empty title.
 */
#include "ApplicationTitle.h"

#include <QFileInfo>

namespace orbidan::ui {

QString ApplicationTitle(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace orbidan::ui
