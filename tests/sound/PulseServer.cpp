#include "PulseServer.h"

#include <signal.h>
#include <spawn.h>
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

extern char** environ;

namespace orbidan::sound::test {
namespace {

using namespace std::chrono_literals;

constexpr auto ServerStartAllowed = 20s;  // a loaded machine, a sanitizer build
constexpr auto PollInterval = 20ms;

// Runs the program with its standard output and its standard error going to
// the files, which may be one.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output,
            const std::filesystem::path& errors)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), Flags, 0644);
    if (errors == output) {
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), Flags, 0644);
    }
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot run " + arguments[0] + ": " + std::strerror(error));
    }
    return pid;
}

void EndProcess(pid_t pid)
{
    kill(pid, SIGTERM);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool Answers(const std::filesystem::path& socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "output";
    std::filesystem::create_directories(folder);
    return folder;
}

PulseServer::PulseServer(std::filesystem::path output) : output_(std::move(output))
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbidan-pulse-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a runtime folder for the sound server");
    }
    runtime_ = pattern;
    std::ofstream(runtime_ / "client.conf") << "autospawn = no\n";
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
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr",
                  "-L", "module-null-sink sink_name=out",
                  "-L", "module-native-protocol-unix auth-anonymous=1"},
                 ServerLog(), ServerLog());
    const auto deadline = std::chrono::steady_clock::now() + ServerStartAllowed;
    while (!Answers(runtime_ / "pulse" / "native")) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = 0;
            throw std::runtime_error("the sound server ended at start; see " + ServerLog().string());
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the sound server does not answer; see " + ServerLog().string());
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

std::filesystem::path PulseServer::ServerLog() const
{
    return WithSuffix(output_, ".pulse.log");
}

void PulseServer::Stop()
{
    if (pid_ != 0) {
        EndProcess(pid_);
        pid_ = 0;
    }
}

SinkRecording::SinkRecording(std::filesystem::path output) : file_(WithSuffix(std::move(output), ".raw"))
{
    pid_ = Spawn({"parec", "-d", "out.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                  "--latency-msec=20"},
                 file_, WithSuffix(file_, ".log"));
}

SinkRecording::~SinkRecording()
{
    EndProcess(pid_);
}

std::vector<std::int16_t> SinkRecording::Samples() const
{
    const Bytes bytes = ReadFile(file_);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::optional<double> SinkRecording::FirstHeard(int level) const
{
    const std::vector<std::int16_t> samples = Samples();
    const auto loud = std::find_if(samples.begin(), samples.end(), [level](std::int16_t s) { return std::abs(s) > level; });
    if (loud == samples.end()) {
        return std::nullopt;
    }
    return static_cast<double>((loud - samples.begin()) / 2) / 44100.0;
}

int SinkRecording::PeakOver(std::chrono::milliseconds span) const
{
    const std::size_t from = Samples().size();
    std::this_thread::sleep_for(span);
    const std::vector<std::int16_t> samples = Samples();
    int peak = 0;
    for (std::size_t i = std::min(from, samples.size()); i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

}  // namespace orbidan::sound::test
