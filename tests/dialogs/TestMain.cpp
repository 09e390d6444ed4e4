#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so whenever a window is raised or resized; that is no news.
void QuietAboutOffscreenLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, message);
}

}  // namespace

// Real widgets need an application; without a display they draw offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(QuietAboutOffscreenLimits);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORBIDAN"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
