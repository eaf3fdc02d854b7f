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
    for (std::string& word : words)
        arguments.push_back(word.data());
    application.emplace(static_cast<int>(arguments.size()), arguments.data());
    if (with == With::Designer)
        session.emplace(*application);
    Settle();
}

HeadlessProgram::~HeadlessProgram()
{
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

Ratio::~Ratio()
{
    const double iterations = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["work_us"] = workSeconds / iterations * 1e6;
    state.counters["yardstick_us"] = yardstickSeconds / iterations * 1e6;
    state.counters["ratio"] = yardstickSeconds > 0 ? workSeconds / yardstickSeconds : 0;
    state.counters["target"] = target;
}

void Ratio::Add(double work, double yardstick)
{
    state.SetIterationTime(work);
    workSeconds += work;
    yardstickSeconds += yardstick;
}

} // namespace qel::bench
