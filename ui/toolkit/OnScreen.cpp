#include "OnScreen.h"

#include <algorithm>

namespace orbidan::ui {

namespace {

// One axis: the lowest start not past the far edge, but never before the near one.
int KeepWithin(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

QPoint KeepOnScreen(const QRect& outer, const QRect& available)
{
    return {KeepWithin(outer.x(), outer.width(), available.x(), available.width()),
            KeepWithin(outer.y(), outer.height(), available.y(), available.height())};
}

}  // namespace orbidan::ui
