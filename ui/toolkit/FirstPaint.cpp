/*
 * Runs a callback once, from an event filter that removes itself at the first paint event.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace orbidan::ui {
namespace {

class FirstPaintWatch : public QObject {
public:
    // The widget is the parent, so a watch whose widget is never painted is deleted with it.
    FirstPaintWatch(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Deferred because this object's own method is still running and then_ is yet to be
            // called.
            deleteLater();
            then_();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void OnFirstPaint(QWidget* widget, std::function<void()> then) { new FirstPaintWatch(widget, std::move(then)); }

}  // namespace orbidan::ui
