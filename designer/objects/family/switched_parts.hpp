#pragma once

#include "windows/core/window.hpp"

// Support objects that a property switches on and off.

namespace qel::designer {

template <QelNumberID part>
bool HasPart(QelWindow& window)
{
    return window.FramePart(part) != nullptr;
}

/// One of two parts that lie along neighbouring sides of a window, and have a corner between them when both are there.
struct CorneredPart {
    QelNumberID number;
    QelNumberID other;
    QelNumberID corner;
    /// Makes this part or the corner.
    QelWindowObject* (*make)(QelNumberID number);
    /// It takes its space before the other one, instead of after.
    bool goesFirst = false;
};

void SwitchPart(QelWindow& window, const CorneredPart& part, bool on);

/// A `CorneredPart::make` for scroll bars.
[[nodiscard]] QelWindowObject* NewScrollBar(QelNumberID number);

inline constexpr CorneredPart verticalScrollBar{QEL_NUMID_VERTICAL_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL,
                                                QEL_NUMID_CORNER_SCROLL, NewScrollBar};
inline constexpr CorneredPart horizontalScrollBar{QEL_NUMID_HORIZONTAL_SCROLL, QEL_NUMID_VERTICAL_SCROLL,
                                                  QEL_NUMID_CORNER_SCROLL, NewScrollBar};

} // namespace qel::designer
