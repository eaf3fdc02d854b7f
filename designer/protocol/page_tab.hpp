#pragma once

#include "windows/core/window_object.hpp"

namespace qel::designer {

/// What a notebook keeps of a page in its tab, and so is neither in the page nor in a copy of it.
struct PageTab {
    OwnedText text;
    QelIChar hotKeyChar = 0;
    int hotKeyIndex = 0;
};

/// Nothing for an object that is not a notebook's page.
std::optional<PageTab> TabOf(QelWindowObject& page);
/// Gives a page that has come back to its notebook that tab, and turns to it.
void ShowWithTab(QelWindowObject& page, const PageTab& tab);

} // namespace qel::designer
