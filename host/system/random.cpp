/*
 * Fills the span piece by piece, since getrandom may deliver fewer bytes than asked for; a call
 * interrupted by a signal is repeated.
 */
#include "host/system/random.hpp"

#include <cerrno>
#include <sys/random.h>

namespace qel::host {

bool RandomBytes(std::span<std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
        if (count > 0)
            bytes = bytes.subspan(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace qel::host
