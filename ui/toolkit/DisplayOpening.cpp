/*
 * Replaces Qt's message handler while the application object connects to the display. Watch()
 * stores each message until a fatal one ends the process with a single line built from the stored
 * texts, or until Opened() restores the former handler and replays them in order.
 */
#include "DisplayOpening.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orbidan::ui {

namespace {

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// Shared at file level because a Qt message handler is a plain function and carries no object.
std::vector<HeldMessage> held;

// An empty variable counts as unset. With WAYLAND_DISPLAY unset the result reads: wayland-0 (the
// default, WAYLAND_DISPLAY unset).
QString DisplayVariable(const char* name, const char* fallback)
{
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(name), value);
    return fallback ? QStringLiteral("%1 (the default, %2 unset)")
                          .arg(QString::fromLatin1(fallback), QString::fromLatin1(name))
                    : QStringLiteral("none (%1 unset)").arg(QString::fromLatin1(name));
}

// What a platform plugin looks for: X11's DISPLAY, Wayland's socket, or the
// plugin's name for the others.
QString DisplayOf(const QString& platform)
{
    if (platform == QLatin1String("xcb")) return QStringLiteral("X11 display ") + DisplayVariable("DISPLAY", nullptr);
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("Wayland display ") + DisplayVariable("WAYLAND_DISPLAY", "wayland-0");
    return QStringLiteral("platform ") + platform;
}

// The platforms that Qt's messages name ("... the Qt platform plugin \"xcb\"
// ..."), in the order it tried them.
QStringList PlatformsTried(const QString& fatal)
{
    QStringList platforms;
    static const QRegularExpression plugin(QStringLiteral("platform plugin \"([^\"]+)\""));
    QString all;
    for (const HeldMessage& message : held) all += message.Text + QLatin1Char('\n');
    // The fatal text comes last, so platforms named in earlier warnings keep their place ahead of
    // it.
    all += fatal;
    for (const auto& match : plugin.globalMatch(all)) {
        const QString name = match.captured(1);
        // A platform named in several messages is listed once, where it first appeared.
        if (!platforms.contains(name)) platforms.append(name);
    }
    return platforms;
}

[[noreturn]] void EndWithoutDisplay(const QString& fatal)
{
    QStringList tried;
    for (const QString& platform : PlatformsTried(fatal)) tried.append(DisplayOf(platform));
    // When no message names a platform, Qt's own text stands in, its line breaks folded into
    // spaces to keep the output on one line.
    if (tried.isEmpty()) tried.append(fatal.simplified());
    const QString line =
        QStringLiteral("orbidan: could not connect to a display; tried %1\n").arg(tried.join(QStringLiteral(", ")));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Nothing of the half-built application may run down: the process ends here.
    std::_Exit(NoDisplayExitCode);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // This call does not return, so Qt never reaches its abort and a fatal message is never held.
    if (type == QtFatalMsg) EndWithoutDisplay(text);
    held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

DisplayOpening::DisplayOpening() : previous_(qInstallMessageHandler(Watch)) {}

// Covers an instance that goes before Opened() was called; after it, watching_ makes this second
// call do nothing.
DisplayOpening::~DisplayOpening() { Opened(); }

void DisplayOpening::Opened()
{
    if (!watching_) return;
    watching_ = false;
    // The former handler has to be back before the replay, or Watch() would take the same messages
    // in again.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
}

}  // namespace orbidan::ui
