#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"

namespace orbidan::test {

// A real PulseAudio server with one null sink "out", in a runtime folder of its
// own, started and stopped by process id. While the object lives, this process
// talks to that server only: SDL's PulseAudio output, with no autospawn of
// another. The server's log goes to <output>.pulse.log.
class PulseServer {
public:
    explicit PulseServer(std::filesystem::path output);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    void Start();  // returns once the server answers
    void Stop();   // returns once it has ended
    void Hang();   // stops the process where it stands (SIGSTOP)
    void GoOn();   // lets it go on (SIGCONT)

private:
    std::filesystem::path ServerLog() const;

    std::filesystem::path output_;
    std::filesystem::path runtime_;
    std::list<ScopedEnvironment> environment_;
    pid_t pid_ = 0;
};

// What reaches the sink "out": its monitor recorded with parec into
// <output>.raw (16-bit stereo at 44.1 kHz), kept for a look after a failure.
class SinkRecording {
public:
    explicit SinkRecording(std::filesystem::path output);
    ~SinkRecording();  // stops parec
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    // Seconds from the start of the recording to its first sample above the
    // level, if one has come yet.
    std::optional<double> FirstHeard(int level) const;
    int PeakOver(std::chrono::milliseconds span) const;  // records on for the span

    std::string Name() const { return file_.string(); }

private:
    std::vector<std::int16_t> Samples() const;

    std::filesystem::path file_;
    pid_t pid_ = 0;
};

// A folder beside the test program for what a failed test leaves to look at.
std::filesystem::path OutputFolder();

}  // namespace orbidan::test
