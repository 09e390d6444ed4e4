/*
 * Runs a private PulseAudio server and a parec recorder as child processes, so that tests can
 * measure what really reaches a sound output. PulseServer points this process's environment at a
 * runtime folder of its own, spawns the server and waits until its socket accepts a connection.
 * SinkRecording then needs that server running, since parec finds it through the same environment.
 * Spawn and EndProcess carry both: each child is started with its output in a file, and is
 * signalled and reaped by its process id.
 */
#include "PulseServer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "FileBytes.h"
#include "ScratchDirectory.h"
#include "WaitUntil.h"

namespace orbidan::test {
namespace {

using namespace std::chrono_literals;

constexpr auto ServerStartAllowed = 20s;  // a loaded machine, a sanitizer build

// The program's full path, found before forking.
std::string InPath(const std::string& program)
{
    // Searches fixed folders and not PATH. The first one with an executable of that name wins, so
    // /usr/bin goes before /usr/local/bin.
    for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    throw std::runtime_error(program + " is not installed (scripts/install-deps.sh installs it)");
}

// Runs the program with its standard output and its standard error going to
// the files, which may be one. It ends with the test, however the test ends.
pid_t Spawn(std::vector<std::string> arguments, const std::filesystem::path& output,
            const std::filesystem::path& errors)
{
    // The strings and the pointer array are finished before the fork, so the child has no memory
    // to allocate. The pointers lead into arguments, which must not change after this.
    arguments[0] = InPath(arguments[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Opening one file twice would give two separate write positions, and the two streams would
    // overwrite each other. With one name the child uses a single descriptor for both.
    const bool oneFile = errors == output;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(errno));
    }
    if (pid == 0) {
        // Close-on-exec shuts the opened descriptors at execv. The copies dup2 makes on standard
        // output and standard error don't inherit the flag and stay open.
        constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int out = open(output.c_str(), Flags, 0644);
        const int err = oneFile ? out : open(errors.c_str(), Flags, 0644);
        // If the parent died before prctl took effect, no signal would ever come. The changed
        // parent id reveals that, and the child gives up.
        if (getppid() != parent || out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves without flushing the stdio buffers copied
        // from the parent, which would otherwise be written twice.
        _exit(127);
    }
    return pid;
}

// A hung (stopped) process too: the terminate signal waits for it to go on.
void EndProcess(pid_t pid)
{
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    // Waits until the process has really ended and reaps it. A signal that interrupts the wait
    // only starts it again.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool Answers(const std::filesystem::path& socketPath)
{
    // The structure starts zeroed and at most one byte less than the field is copied, so the path
    // always ends with a zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connecting proves more than the socket file's presence: a file left by an ended server is
    // there too, but refuses the connection.
    const bool connected = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(client);
    return connected;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix)
{
    path += suffix;
    return path;
}

}  // namespace

std::filesystem::path OutputFolder()
{
    // Built from the executable's own path, so it stays the same while a test has a scratch
    // directory as its current directory.
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "output";
    std::filesystem::create_directories(folder);
    return folder;
}

PulseServer::PulseServer(std::filesystem::path output) : output_(std::move(output))
{
    runtime_ = MakeTemporaryFolder("orbidan-pulse");
    std::ofstream(runtime_ / "client.conf") << "autospawn = no\n";
    // These must be set before Start, because the server inherits them at the fork. The former
    // values come back when the list is destroyed, after the destructor's body has stopped the
    // server.
    environment_.emplace_back("XDG_RUNTIME_DIR", runtime_.string());
    environment_.emplace_back("HOME", runtime_.string());  // the server's cookie and state stay in here
    environment_.emplace_back("PULSE_SERVER", "unix:" + (runtime_ / "pulse" / "native").string());
    environment_.emplace_back("PULSE_CLIENTCONFIG", (runtime_ / "client.conf").string());
    environment_.emplace_back("SDL_AUDIODRIVER", "pulseaudio");
    Start();
}

PulseServer::~PulseServer()
{
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(runtime_, ignored);
}

void PulseServer::Start()
{
    // With -n the server skips its default script and loads just the two modules named here. The
    // idle time of -1 keeps it running without clients. Spawn truncates the log, so a restart
    // begins a new one.
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr", "-L",
                  "module-null-sink sink_name=out", "-L", "module-native-protocol-unix auth-anonymous=1"},
                 ServerLog(), ServerLog());
    const bool answers = WaitUntil(
        [this] {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                // waitpid has already reaped the child, so its id may be given to another process.
                // Zero keeps Stop from signalling it.
                pid_ = 0;
                throw std::runtime_error("the sound server ended at start; see " + ServerLog().string());
            }
            return Answers(runtime_ / "pulse" / "native");
        },
        ServerStartAllowed);
    if (!answers) {
        throw std::runtime_error("the sound server does not answer; see " + ServerLog().string());
    }
}

std::filesystem::path PulseServer::ServerLog() const { return WithSuffix(output_, ".pulse.log"); }

void PulseServer::Stop()
{
    if (pid_ != 0) {
        EndProcess(pid_);
        pid_ = 0;
    }
}

void PulseServer::Hang() { kill(pid_, SIGSTOP); }

void PulseServer::GoOn() { kill(pid_, SIGCONT); }

SinkRecording::SinkRecording(std::filesystem::path output) : file_(WithSuffix(std::move(output), ".raw"))
{
    std::filesystem::remove(file_);  // a recording of an earlier run is no sound of this one
    // file_ already ends in .raw here, so parec's messages go to <output>.raw.log.
    pid_ = Spawn(
        {"parec", "-d", "out.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=20"},
        file_, WithSuffix(file_, ".log"));
}

SinkRecording::~SinkRecording() { EndProcess(pid_); }

std::vector<std::int16_t> SinkRecording::Samples() const
{
    const Bytes bytes = ReadFile(file_);
    // Halving rounds down, so an odd last byte, half of a sample still being written, is left out.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The low byte comes first: 0x34, 0x12 gives 0x1234, and 0xFF, 0xFF gives 65535, which
        // becomes -1 as a 16-bit value.
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return samples;
}

std::optional<double> SinkRecording::FirstHeard(int level) const
{
    const std::vector<std::int16_t> samples = Samples();
    const auto loud =
        std::find_if(samples.begin(), samples.end(), [level](std::int16_t s) { return std::abs(s) > level; });
    if (loud == samples.end()) {
        return std::nullopt;
    }
    // Left and right samples alternate, so two make one frame. A loud sample at index 88201 is in
    // frame 44100, which is 1.0 seconds.
    return static_cast<double>((loud - samples.begin()) / 2) / 44100.0;
}

int SinkRecording::PeakOver(std::chrono::milliseconds span) const
{
    // Only what arrives after this count is searched. With 1000 samples before the pause and 5000
    // after it, the peak is taken from samples 1000 to 4999.
    const std::size_t from = Samples().size();
    std::this_thread::sleep_for(span);
    const std::vector<std::int16_t> samples = Samples();
    int peak = 0;
    for (std::size_t i = std::min(from, samples.size()); i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

}  // namespace orbidan::test
