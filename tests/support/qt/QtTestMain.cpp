// The main of every test program on real widgets: one QApplication, on the
// offscreen platform and SDL's silent audio driver unless the caller chose
// others.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "AudioDevice.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so whenever a window is raised or resized; that is no news.
void QuietAboutOffscreenLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    orbidan::sound::PreferSilentOutput();
    standardHandler = qInstallMessageHandler(QuietAboutOffscreenLimits);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
