/*
 * Drives the application's event loop by hand, one event at a time, until nothing is left to do,
 * and sums up the times measured around such runs. Construction and each key press end in
 * `Settle`, so a caller finds the work done and the frame presented. `Ratio` gathers seconds by
 * iteration and turns them into counters when it is destroyed.
 */
#include "bench/headless_program.hpp"

#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qel::bench {

HeadlessProgram::HeadlessProgram(With with, const std::vector<std::string>& files)
{
    words.push_back("bench");
    words.insert(words.end(), files.begin(), files.end());
    // The pointers go into the strings themselves, so `words` must be complete first: growing it
    // later could move them.
    for (std::string& word : words)
        arguments.push_back(word.data());
    application.emplace(static_cast<int>(arguments.size()), arguments.data());
    if (with == With::Designer)
        session.emplace(*application);
    Settle();
}

HeadlessProgram::~HeadlessProgram()
{
    // The session was built on the application, so it goes first.
    session.reset();
    application.reset();
}

void HeadlessProgram::Settle()
{
    // More events than any one action causes, unless the program keeps itself busy for ever.
    constexpr int maxEvents = 1'000'000;
    QelEvent event;
    for (int count = 0; count < maxEvents; ++count) {
        if (console.ScriptDone())
            eventManager->StayAwake();
        eventManager->Get(event);
        windowManager->Event(event);
        if (event.type != S_NO_EVENT || !console.ScriptDone())
            continue;
        // `next` is only tested, never dispatched; an event here sends the loop round again.
        QelEvent next;
        eventManager->Get(next, Q_NO_DESTROY | Q_NO_POLL);
        if (next.type == S_NO_EVENT) {
            eventManager->StayAwake();
            console.Present();
            return;
        }
    }
    std::fputs("The program does not come to rest.\n", stderr);
    std::abort();
}

void HeadlessProgram::Press(int key)
{
    console.PressKey(key);
    Settle();
}

void HeadlessProgram::RepaintAll()
{
    windowManager->RedisplayRegion({}, Repair::Now);
    console.Present();
}

namespace {

/// The middle of the values, or the mean of the two in the middle; 0 for none.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // For 4, 1, 3, 2 this is index 2: it receives 3, the larger of the front half is 2, and the
    // median is 2.5.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

} // namespace

Ratio::~Ratio()
{
    std::vector<double> ratios;
    for (std::size_t iteration = 0; iteration < std::min(workSeconds.size(), yardstickSeconds.size()); ++iteration) {
        // A yardstick of zero seconds gives no ratio, but still counts in its own median.
        if (yardstickSeconds[iteration] > 0)
            ratios.push_back(workSeconds[iteration] / yardstickSeconds[iteration]);
    }
    state.counters["work_us"] = Median(workSeconds) * 1e6;
    state.counters["yardstick_us"] = Median(yardstickSeconds) * 1e6;
    state.counters["ratio"] = Median(ratios);
    state.counters["target"] = target;
}

void Ratio::Add(double work, double yardstick)
{
    // Only the work becomes the iteration's time, which needs `UseManualTime` on the benchmark.
    state.SetIterationTime(work);
    workSeconds.push_back(work);
    yardstickSeconds.push_back(yardstick);
}

} // namespace qel::bench
