#pragma once

#include "host/console/headless_console.hpp"
#include "host/system/clock.hpp"

#include <random>
#include <string>
#include <vector>

namespace qel {
class QelWindowObject;
}

namespace qel::test {

/// Somebody who strikes keys and works the mouse without a plan, though mostly on objects that are there. The same
/// seed gives the same gestures. No gesture leaves a button or a modifier held, and none types a "/".
class RandomUser {
public:
    RandomUser(host::HeadlessConsole& console, unsigned seed) : console(console), random(seed) {}

    /// Adds one gesture to the console's script, and answers it in words.
    std::string Act();
    /// Only then can a help tip be lying over the screen.
    bool JustWaited() const { return waited; }

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class Choices>
    auto OneOf(const Choices& choices)
    {
        return choices[Below(static_cast<int>(std::size(choices)))];
    }

    int AnyModifiers();
    QelWindowObject* AnyObject();
    int Along(int first, int last);
    host::Point AnySpot();

    std::string StrikeKey();
    std::string StrikeShortcut();
    std::string TypeWord();
    std::string Click();
    std::string DoubleClick();
    std::string Drag();
    std::string Hover();
    std::string Wait();
    std::string LeaveProgram();

    host::HeadlessConsole& console;
    std::mt19937 random;
    bool waited = false;
};

/// The wall clock of a test of random use: it stands still, so that names and dates made from it, and with them the
/// widths of what is drawn, are the same in every run of a seed.
struct StillWallClock : host::FixedClock {
    StillWallClock() : host::FixedClock({2026, 6, 15, 10, 20, 30, 400}) {}
};

/// The seeds of a test of random use: the few that are given, or the range "first-last" in ORVO_RANDOM_SEEDS.
std::vector<unsigned> RandomSeeds(std::vector<unsigned> usual);
/// The gestures for each seed: as many as are given, or as ORVO_RANDOM_GESTURES says.
int RandomGestures(int usual);

} // namespace qel::test
