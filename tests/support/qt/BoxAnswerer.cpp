/*
 * Answers modal message boxes from a timer, which keeps firing inside a box's own event loop while
 * the code that opened it is blocked. Each tick looks for a box, records it and clicks it away, so
 * boxes that follow one another are stored in order.
 */
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

namespace orbidan::test {
namespace {

QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) texts << button->text();
    return texts;
}

QStringList VisibleWindowsBeside(const QWidget* box)
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box && window->isVisible()) names << window->objectName();
    }
    return names;
}

}  // namespace

BoxAnswerer::BoxAnswerer(std::function<void()> whileUp) : whileUp_(std::move(whileUp))
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
    poll_.start();
}

void BoxAnswerer::Answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No message box is up, or it has no buttons yet; the next tick looks again.
    if (box == nullptr || box->buttons().isEmpty()) return;
    // Recorded before the click, which may close the box.
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), ButtonTexts(*box), box->cursor().shape(),
                      VisibleWindowsBeside(box)});
    // An empty std::function would throw when called.
    if (whileUp_) whileUp_();
    box->buttons().first()->click();
}

QStringList BoxAnswerer::Texts() const
{
    QStringList texts;
    for (const Box& box : boxes_) texts << box.Text;
    return texts;
}

}  // namespace orbidan::test
