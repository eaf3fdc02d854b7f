#pragma once

#include "foundation/text/text.hpp"

namespace qel::designer {

/// The text, or its start and its end around "...", as much of both as `width` pixels hold in the display's present
/// font. A long path or title shortened so keeps both of its ends and is never cut through a character.
QelIString ShortenedInTheMiddle(QelIStringView text, int width);

} // namespace qel::designer
