#include "host/console/console.hpp"

#include "host/console/sdl_console.hpp"

#include <utility>

namespace qel::host {

namespace {

Console* replacement = nullptr;

} // namespace

Console& ProcessConsole()
{
    if (replacement)
        return *replacement;
    static SdlConsole desktop;
    return desktop;
}

ConsoleOverride::ConsoleOverride(Console& console) : previous(std::exchange(replacement, &console)) {}

ConsoleOverride::~ConsoleOverride()
{
    replacement = previous;
}

} // namespace qel::host
