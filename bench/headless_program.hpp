#pragma once

#include "application/application.hpp"
#include "designer/shell/control/session.hpp"
#include "host/console/headless_console.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qel::bench {

/// A directory of its own under the system's temporary one, current while this lives, and removed after.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    std::string Path(const std::string& name = {}) const { return (path / name).string(); }

private:
    std::filesystem::path path;
    std::filesystem::path outer;
};

/// The application on a console that nobody sees, in a scratch directory; with the designer in it if asked.
///
/// `Settle` runs the main loop until the input is used up and the screen is repaired, as a user's wait for the
/// frame would end.
class HeadlessProgram : protected QelGlobals {
public:
    enum class With { Framework, Designer };

    explicit HeadlessProgram(With with = With::Framework, const std::vector<std::string>& files = {});
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;
    ~HeadlessProgram();

    void Settle();
    /// Strikes a `KEY_*` code, and settles.
    void Press(int key);
    /// Paints the whole screen afresh and presents it.
    void RepaintAll();

    host::HeadlessConsole console;
    ScratchDirectory directory;

private:
    host::ConsoleOverride consoleOverride{console};
    std::vector<std::string> words;
    std::vector<char*> arguments;
    std::optional<QelApplication> application;
    std::optional<designer::DesignerSession> session;
};

/// The seconds that `work` takes.
template <class Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times a piece of work and its yardstick side by side, and reports both, their ratio and the ratio's target.
///
/// The benchmark's own time is the work's. Each must be timed at least once in every iteration.
class Ratio {
public:
    Ratio(benchmark::State& state, double target) : state(state), target(target) {}
    Ratio(const Ratio&) = delete;
    Ratio& operator=(const Ratio&) = delete;
    ~Ratio();

    template <class Job>
    void Work(Job&& work)
    {
        const double seconds = Seconds(work);
        state.SetIterationTime(seconds);
        workSeconds += seconds;
    }

    template <class Job>
    void Yardstick(Job&& work)
    {
        yardstickSeconds += Seconds(work);
    }

    /// For work that measures itself, such as another process.
    void Add(double work, double yardstick);

private:
    benchmark::State& state;
    double target;
    double workSeconds = 0;
    double yardstickSeconds = 0;
};

} // namespace qel::bench
