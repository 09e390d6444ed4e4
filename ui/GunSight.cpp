#include "GunSight.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cmath>

namespace orbidan::ui {

namespace {
constexpr const char* GunSightResource = ":/muska.xpm";
constexpr int HotX = 15;
constexpr int HotY = 14;

int ScreenDensity() { return std::max(1, static_cast<int>(std::ceil(qGuiApp->devicePixelRatio()))); }

}  // namespace

// On a dense screen the picture is enlarged pixel for pixel, so that the gun
// sight keeps its size beside the scaled window and stays crisp; the window
// system takes the hotspot in the enlarged picture's pixels.
std::optional<QCursor> LoadGunSight()
{
    const QPixmap picture(QString::fromLatin1(GunSightResource));
    if (picture.isNull()) return std::nullopt;
    const int density = ScreenDensity();
    QPixmap dense = picture.scaled(picture.size() * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    dense.setDevicePixelRatio(density);
    return QCursor(dense, HotX * density, HotY * density);
}

}  // namespace orbidan::ui
