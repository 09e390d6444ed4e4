/*
 * Builds a still copy of the game's window frame: a menu bar with unconnected entries above one
 * plain coloured client area.
 */
#include "BaselineWindow.h"

#include <QMenuBar>
#include <QPalette>

namespace orbidan::bench {

namespace {

QWidget* ClientArea(QWidget* parent)
{
    auto* client = new QWidget(parent);
    client->setFixedSize(480, 304);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    client->setPalette(palette);
    // A child widget does not fill itself with its palette's window colour unless this is set.
    client->setAutoFillBackground(true);
    return client;
}

void AddMenus(QMenuBar* bar)
{
    QMenu* game = bar->addMenu(QStringLiteral("Hra"));
    game->addAction(QStringLiteral("Začít misi"));
    game->addSeparator();
    game->addAction(QStringLiteral("Konec"));
    bar->addAction(QStringLiteral("Pauza"));
    bar->addAction(QStringLiteral("Help"));
}

}  // namespace

BaselineWindow::BaselineWindow()
{
    setWindowTitle(QStringLiteral("ORBIDAN baseline"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    AddMenus(menuBar());
    setCentralWidget(ClientArea(this));
    // The hint counts the menu bar and the central widget, so both must be in place before the
    // size is fixed.
    setFixedSize(sizeHint());
    move(200, 108);
}

}  // namespace orbidan::bench
