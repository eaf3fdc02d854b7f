#pragma once

#include "host/console/input.hpp"

#include <span>
#include <vector>

union SDL_Event;

namespace qel::host {

/// What the user did, as told by events that arrived together. `zoom` is the window's.
std::vector<InputRecord> TranslateSdlEvents(std::span<const SDL_Event> events, int zoom);

} // namespace qel::host
