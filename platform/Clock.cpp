/*
 * Returns the installed source's time when one is set, otherwise the system's current local time.
 */
#include "platform/Clock.h"

namespace {
std::function<QDateTime()> g_source;
}

namespace Clock {

QDateTime now()
{
    return g_source ? g_source() : QDateTime::currentDateTime();
}

void override(std::function<QDateTime()> source)
{
    g_source = std::move(source);
}

} // namespace Clock
