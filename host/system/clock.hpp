#pragma once

#include <optional>

namespace qel::host {

/// A moment as the wall clock shows it. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

LocalTime CurrentTime();

/// Stops the wall clock at the given moment for as long as it lives.
class FixedClock {
public:
    explicit FixedClock(const LocalTime& time);
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
    ~FixedClock();

private:
    std::optional<LocalTime> outer;
};

} // namespace qel::host
