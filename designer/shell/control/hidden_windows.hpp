#pragma once

#include "windows/core/window_object.hpp"

#include <vector>

namespace qel::designer {

/// Top-level windows that are off the screen for a while.
class HiddenWindows {
public:
    void HideAll(const QelWindowObject* except = nullptr);
    /// Puts them back in the order that they had.
    void Restore();

private:
    /// Back to front.
    std::vector<WeakPointer<QelWindowObject>> windows;
};

} // namespace qel::designer
