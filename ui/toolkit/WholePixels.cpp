#include "WholePixels.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>
#include <cmath>

namespace orbidan::ui {

namespace {

constexpr int MostAdded = 8;  // a ratio of n/8 or coarser fits within this
constexpr double Tolerance = 1e-6;

bool ScaleChange(const QEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event.type() == QEvent::DevicePixelRatioChange) return true;
#endif
    return event.type() == QEvent::ScreenChangeInternal;
}

}  // namespace

int WholePixelLength(int length, double ratio)
{
    for (int longer = length; longer <= length + MostAdded; ++longer) {
        const double device = longer * ratio;
        if (std::abs(device - std::round(device)) < Tolerance) return longer;
    }
    return length;
}

WholePixels::WholePixels(QMainWindow& window)
    : QObject(&window), window_(window), menuHeight_(window.menuBar()->sizeHint().height())
{
    Fit();
    window.installEventFilter(this);
}

bool WholePixels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && (event->type() == QEvent::Show || ScaleChange(*event))) Fit();
    return false;
}

void WholePixels::Fit()
{
    window_.menuBar()->setFixedHeight(WholePixelLength(menuHeight_, window_.devicePixelRatioF()));
    if (QLayout* layout = window_.layout()) layout->activate();
    window_.setBaseSize(window_.minimumSize());
    // A widget hands its base size on to a native window that exists, not to
    // the one it makes when first shown.
    if (QWindow* native = window_.windowHandle()) native->setBaseSize(window_.minimumSize());
}

}  // namespace orbidan::ui
