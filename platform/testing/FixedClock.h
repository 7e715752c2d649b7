#pragma once
#include "platform/Clock.h"

#include <QDateTime>

// Test double of the clock: stopped at one moment while it lives.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &now) { Clock::override([now] { return now; }); }
    ~FixedClock() { Clock::override({}); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};
