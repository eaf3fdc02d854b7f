#pragma once

#include "foundation/core/element.hpp"

namespace qel {

/// The numbers by which a window finds the parts of its frame among its support objects.
enum : QelNumberID {
    QEL_NUMID_BORDER = -1,
    QEL_NUMID_MAXIMIZE = -2,
    QEL_NUMID_MINIMIZE = -3,
    QEL_NUMID_SYSTEM = -4,
    QEL_NUMID_TITLE = -5,
    QEL_NUMID_HORIZONTAL_SCROLL = -6,
    QEL_NUMID_VERTICAL_SCROLL = -7,
    QEL_NUMID_CORNER_SCROLL = -8,
    QEL_NUMID_GEOMETRY = -9,
    QEL_NUMID_CLOSE = -10,
    QEL_NUMID_PULL_DOWN_MENU = -11,
    QEL_NUMID_SYSTEM_BUTTON_MENU = -12, ///< held by the system button, not by the window
    QEL_NUMID_MIN_ICON = -13,
    QEL_NUMID_COLUMN_HEADER = -14,
    QEL_NUMID_ROW_HEADER = -15,
    QEL_NUMID_CORNER_HEADER = -16,
    /// A part that an object makes for itself when it is built or shown, and keeps by a pointer. It takes none of
    /// the numbers of its window, so showing the object again leaves those as they were.
    QEL_NUMID_OWN_PART = -17,
};

/// The name that goes with one of those numbers.
constexpr const QelIChar* FramePartName(QelNumberID number)
{
    constexpr const QelIChar* names[] = {
        "QEL_NUMID_BORDER",   "QEL_NUMID_MAXIMIZE",    "QEL_NUMID_MINIMIZE",       "QEL_NUMID_SYSTEM",
        "QEL_NUMID_TITLE",    "QEL_HORIZONTAL_SCROLL", "QEL_VERTICAL_SCROLL",      "QEL_CORNER_SCROLL",
        "QEL_NUMID_GEOMETRY", "QEL_NUMID_CLOSE",       "QEL_NUMID_PULL_DOWN_MENU", "QEL_NUMID_SYSTEM_BUTTON_MENU",
        "QEL_NUMID_MIN_ICON", "QEL_COLUMN_HEADER",     "QEL_ROW_HEADER",           "QEL_CORNER_HEADER",
    };
    return number <= QEL_NUMID_BORDER && number >= QEL_NUMID_CORNER_HEADER ? names[QEL_NUMID_BORDER - number] : nullptr;
}

/// Gives a frame part its number and the name that goes with it.
inline void IdentifyFramePart(QelElement& part, QelNumberID number)
{
    part.SetNumberID(number);
    part.SetStringID(FramePartName(number));
}

} // namespace qel
