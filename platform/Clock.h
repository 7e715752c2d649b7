#pragma once
#include <QDateTime>
#include <functional>

// The clock read by printed footers; tests fix it.
namespace Clock {
QDateTime now();
void override(std::function<QDateTime()> source); // empty restores the system clock
} // namespace Clock
