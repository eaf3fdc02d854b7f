#pragma once

#include "application/application.hpp"
#include "designer/shell/control/session.hpp"
#include "host/console/headless_console.hpp"
#include "support/temporary_directory.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>
#include <optional>
#include <string>
#include <vector>

namespace qel::bench {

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
    test::TemporaryDirectory directory;

private:
    host::ConsoleOverride consoleOverride{console};
    std::vector<std::string> words;
    std::vector<char*> arguments;
    std::optional<QelApplication> application;
    std::optional<designer::DesignerSession> session;
};

/// What a benchmark's time is: the processor time of this process, which other work on the machine hardly moves, or
/// the time on the wall, for work that waits for the disk.
enum class Timing { Processor, Wall };

/// The memory that a piece of work starts with. Work that is set against the same work on fewer things starts from a
/// heap that has handed its free pages back to the system: the smaller run, coming after the larger one, would
/// otherwise find the pages that it needs already mapped, and only the larger pay for touching its pages the first
/// time, which on a virtual machine costs some microseconds a page. Work that a running program repeats, such as a
/// repaint, keeps the heap as it is.
enum class Heap { AsItIs, Trimmed };

/// The seconds that `work` takes.
template <class Work>
double Seconds(Work&& work, Timing timing = Timing::Processor, Heap heap = Heap::AsItIs)
{
    const auto now = [timing] {
        timespec time{};
        clock_gettime(timing == Timing::Processor ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    if (heap == Heap::Trimmed)
        malloc_trim(0);
    const double start = now();
    work();
    return now() - start;
}

/// Times a piece of work and its yardstick side by side, and reports both, their ratio and the ratio's target.
///
/// The benchmark's own time is the work's. Each is timed once in every iteration, and the figures reported are
/// medians over the iterations: `ratio` is that of the work and the yardstick of one iteration, which ran one after
/// the other, so that a moment's load on a shared machine or a slow sync moves neither the times nor the ratio.
class Ratio {
public:
    Ratio(benchmark::State& state, double target, Timing timing = Timing::Processor, Heap heap = Heap::AsItIs)
        : state(state), target(target), timing(timing), heap(heap)
    {}
    Ratio(const Ratio&) = delete;
    Ratio& operator=(const Ratio&) = delete;
    ~Ratio();

    template <class Job>
    void Work(Job&& work)
    {
        const double seconds = Seconds(work, timing, heap);
        state.SetIterationTime(seconds);
        workSeconds.push_back(seconds);
    }

    template <class Job>
    void Yardstick(Job&& work)
    {
        yardstickSeconds.push_back(Seconds(work, timing, heap));
    }

    /// For work that measures itself, such as another process.
    void Add(double work, double yardstick);

private:
    benchmark::State& state;
    double target;
    Timing timing;
    Heap heap;
    std::vector<double> workSeconds;
    std::vector<double> yardstickSeconds;
};

} // namespace qel::bench
