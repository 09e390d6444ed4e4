#include <QApplication>
#include <cstdio>
#include <memory>

#include "AudioDevice.h"
#include "CommandLine.h"
#include "DisplayOpening.h"
#include "PlayersLanguage.h"
#include "Program.h"
#include "StartupLog.h"
#include "WindowScale.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

// The player's language is chosen first, and the command line read before
// anything opens: --help, --version and a wrong command line end here, in that
// language, without a window or the sound device. The synthesizer then loads
// its SoundFont on the sound's own thread while Qt starts and the windows are
// built, and the main track's open waits for that load alone. The output opens
// on that thread once the application object has set the locale, which the
// sound server's client library reads; nothing waits for it.
// A program that reaches no display says so in one line and ends with
// NoDisplayExitCode.
int main(int argc, char** argv)
{
    using namespace orbidan::ui;
    MarkStartup("libraries and static data");
    const std::unique_ptr<QTranslator> translator = PlayersTranslator();
    const StartRequest request = ReadCommandLine(ArgumentsOf(argc, argv), translator.get());
    std::fputs(request.Output.toLocal8Bit().constData(), stdout);
    std::fputs(request.Errors.toLocal8Bit().constData(), stderr);
    if (request.ExitCode) return *request.ExitCode;

    ScaleWindows(request.Scale);
    const orbidan::sound::AudioDevice audio(orbidan::sound::AudioDevice::Opening::Held);
    DisplayOpening opening;
    QApplication application(argc, argv);
    audio.Release();
    opening.Opened();
    if (translator) QApplication::installTranslator(translator.get());
    MarkStartup("Qt and the X connection");
    return RunProgram();
}
