#include "GunSight.h"

#include <QPixmap>

namespace orbidan::ui {

namespace {
constexpr const char* GunSightResource = ":/muska.xpm";
constexpr int HotX = 15;
constexpr int HotY = 14;
}  // namespace

std::optional<QCursor> LoadGunSight()
{
    const QPixmap picture(QString::fromLatin1(GunSightResource));
    if (picture.isNull()) return std::nullopt;
    return QCursor(picture, HotX, HotY);
}

}  // namespace orbidan::ui
