#pragma once

#include "designer/protocol/object_support.hpp"

// What the design classes of the plain, dialog, MDI and scrolled windows share.

namespace qel::designer {

/// The title that a window is given when the designer makes it.
inline constexpr const QelIChar* newWindowTitle = "Edit Window";

/// A border, the three buttons and a title.
void AddDesignFrame(QelWindow& window, const QelIChar* title);

template <class Window>
Window* Framed(Window* window, const QelIChar* title)
{
    AddDesignFrame(*window, title);
    return window;
}

/// `extras` follow the place among the constructor's arguments.
template <class Window, class... Extras>
QelWindow* NewFramedAt(const QelRegion& place, const QelIChar* title, Extras... extras)
{
    auto* window = Framed(new Window(place.left, place.top, place.Width(), place.Height(), extras...), title);
    TakeUniqueName(*window);
    return window;
}

/// Whether a plain window takes a child of that class. The other windows take fewer.
bool WindowAccepts(QelWindowObject& window, QelClassID childClass);
/// For `DesignRules::ownEvent`: asks the user about a pane that a splitter has offered.
std::optional<QelEventType> AnswerPaneOffer(QelWindowObject& window, const QelEvent& event, QelEventType code);
/// For `DesignRules::afterRead`.
void LiftTitleLimit(QelWindowObject& window);
/// For `DesignRules::afterCopy`.
void ShareMinimizeIcon(QelWindowObject& copy, const QelWindowObject& source);

} // namespace qel::designer
