#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// The picture that all radio buttons, or all check boxes, show in that state.
QelBitmapData& ButtonMark(QelButtonType type, bool selected);
bool IsButtonMark(const QelBitmapData& data);

} // namespace qel
