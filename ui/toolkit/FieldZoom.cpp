#include "FieldZoom.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLayout>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>

#include "CursorTable.h"

namespace orbidan::ui {

namespace {

bool Enlarged(const QWidget& window) { return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

QGraphicsView* NewStage(QWidget& field)
{
    auto* scene = new QGraphicsScene;
    auto* stage = new QGraphicsView(scene);
    scene->setParent(stage);
    stage->setObjectName(QStringLiteral("FieldStage"));
    stage->setFrameShape(QFrame::NoFrame);
    stage->setBackgroundBrush(Qt::black);
    stage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stage->setRenderHint(QPainter::SmoothPixmapTransform, false);
    stage->setAlignment(Qt::AlignCenter);
    stage->setMinimumSize(field.size());
    return stage;
}

}  // namespace

FieldZoom::FieldZoom(QMainWindow& window, QWidget& field)
    : QObject(&window), window_(window), field_(field), normalPlace_(window.frameGeometry().topLeft())
{
    window.installEventFilter(this);
}

bool FieldZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) Follow();
    const bool framedAtFixedSize = watched == &window_ &&
                                   (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                                   AtFixedSize() && FrameKnown();
    if (framedAtFixedSize && returnsLeft_ > 0) ReturnToPlace();
    else if (framedAtFixedSize && event->type() == QEvent::Move) normalPlace_ = window_.frameGeometry().topLeft();
    if (stage_ != nullptr && watched == stage_->viewport() && event->type() == QEvent::Resize) Fit();
    return false;
}

void FieldZoom::Follow()
{
    if (Enlarged(window_) && stage_ == nullptr) Enlarge();
    if (!Enlarged(window_) && stage_ != nullptr) Restore();
}

// The window lets go of its fixed size, and the field moves onto a stage
// that draws it scaled, pixel for pixel.
void FieldZoom::Enlarge()
{
    window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    stage_ = NewStage(field_);
    window_.takeCentralWidget();
    shown_ = stage_->scene()->addWidget(&field_);
    stage_->scene()->setSceneRect(shown_->geometry());
    CursorTable::Instance().Follow(stage_->viewport());
    window_.setCentralWidget(stage_);
    stage_->viewport()->installEventFilter(this);
    Fit();
}

void FieldZoom::Restore()
{
    shown_->setWidget(nullptr);
    QWidget* stage = window_.takeCentralWidget();
    window_.setCentralWidget(&field_);
    field_.show();
    stage->deleteLater();
    stage_ = nullptr;
    shown_ = nullptr;
    scale_ = 1;
    window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QWindow* native = window_.windowHandle()) native->setFramePosition(normalPlace_);
    returnsLeft_ = ReturnsAllowed;
}

// Qt turns a frame's corner into the client area's only with the frame's
// extents it knows: asked while the frame was still coming back, openbox and
// KWin put the client area's corner there, a title bar higher. Once framed
// at its fixed size, the window asks for its place again, a few times at
// most, until it stands there.
void FieldZoom::ReturnToPlace()
{
    QWindow* native = window_.windowHandle();
    if (native == nullptr || window_.frameGeometry().topLeft() == normalPlace_) {
        returnsLeft_ = 0;
        return;
    }
    --returnsLeft_;
    native->setFramePosition(normalPlace_);
}

// Until the window manager has framed the window, Qt gives the client area's
// corner for the frame's.
bool FieldZoom::FrameKnown() const { return window_.frameGeometry() != window_.geometry(); }

bool FieldZoom::AtFixedSize() const
{
    return stage_ == nullptr && !Enlarged(window_) && window_.minimumSize() == window_.maximumSize() &&
           window_.size() == window_.minimumSize();
}

void FieldZoom::Fit()
{
    const QSize room = stage_->viewport()->size();
    const QSize size = field_.size();
    scale_ = std::max(1, std::min(room.width() / size.width(), room.height() / size.height()));
    stage_->setTransform(QTransform::fromScale(scale_, scale_));
}

}  // namespace orbidan::ui
