#include <QApplication>
#include <cstdio>

#include "AudioDevice.h"
#include "CommandLine.h"
#include "DisplayOpening.h"
#include "Program.h"
#include "SoundFiles.h"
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

// The command line is read before anything opens: --help, --version and a
// wrong command line end here, without a window or the sound device. The sound
// device then opens on a thread of its own while Qt starts and the windows are
// built, which never wait for it; the main track's synthesizer loads there once
// the main window is painted, and the track is heard from its beginning.
// A program that reaches no display says so in one line and ends with
// NoDisplayExitCode.
int main(int argc, char** argv)
{
    using namespace orbidan::ui;
    MarkStartup("libraries and static data");
    const StartRequest request = ReadCommandLine(ArgumentsOf(argc, argv));
    std::fputs(request.Output.toLocal8Bit().constData(), stdout);
    std::fputs(request.Errors.toLocal8Bit().constData(), stderr);
    if (request.ExitCode) return *request.ExitCode;

    ScaleWindows(request.Scale);
    orbidan::sound::AudioDevice audio{std::string(orbidan::MainTrackSetting)};
    DisplayOpening opening;
    QApplication application(argc, argv);
    opening.Opened();
    MarkStartup("Qt and the X connection");
    return RunProgram([&audio] { audio.LoadTrack(); });
}
