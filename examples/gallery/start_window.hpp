#pragma once

#include <qel.hpp>

namespace gallery {

/// Shows a window with a button for each page. Closing it ends the program.
qel::QelWindow* ShowStartWindow();

} // namespace gallery
