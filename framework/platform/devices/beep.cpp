#include "platform/devices/beep.hpp"

#include "host/console/console.hpp"

namespace qel {

void Beep()
{
    constexpr int hertz = 875;
    constexpr host::Milliseconds duration = 70;
    host::ProcessConsole().Beep(hertz, duration);
}

} // namespace qel
