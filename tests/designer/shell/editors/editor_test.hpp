#pragma once

#include "windows/core/window.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace qel::test {

/// The window's own button that says that; the window itself, and a failure, when there is none.
inline QelWindowObject& ButtonLabelled(QelWindow& window, std::string_view text)
{
    for (QelWindowObject* child : window) {
        if (child->IsAClassID(ID_BUTTON) && View(child->Text()) == text)
            return *child;
    }
    ADD_FAILURE() << "No button " << text;
    return window;
}

} // namespace qel::test
