#pragma once

#include "windows/core/window.hpp"

#include <memory>
#include <optional>

namespace qel::designer {

class DesignerControl;

/// Brings new objects into the file: by the tool that the user has taken, or from the clipboard, which it owns.
class ObjectPlacer {
public:
    ObjectPlacer(DesignerControl& control, QelWindowObject& helpLine);

    /// The button is named after the class that it places.
    void SelectTool(const QelWindowObject& button);
    /// Puts the tool away, or takes the last one up again.
    void SwapTools();
    /// Makes what the tool places, for `D_DESIGN_CLICK`, or a copy of the clipboard's object, for `D_PASTE`, and adds
    /// it to the current object. A window that does not go there becomes a top-level one.
    /// `code` is `D_DESIGN_CLICK`, `D_PASTE`, or `D_SPLITTER_ACCEPT` to make again the placement that a splitter
    /// offered to the user.
    void PlaceObject(QelPosition position, QelEventType code);

    /// `code` is one of the five `D_NEW_*WINDOW`.
    void CreateWindow(QelEventType code);

    void Copy();
    void Cut();
    void Paste();

private:
    std::unique_ptr<QelWindowObject> NewPlacementObject(QelEventType code);
    void Introduce(QelWindowObject& object);
    void SetClipboard(QelWindowObject* object);
    void SetTool(const QelIChar* className, const QelIChar* helpText);

    struct Tool {
        QelIString className; ///< empty for none
        QelIString helpText;
    };

    /// What a window inside another leaves behind there and needs as a window of its own.
    struct ChildOrigin {
        QelIString title; ///< its tab's text for a page
        QelRegion place;  ///< where it was on the screen
    };
    static std::optional<ChildOrigin> ChildOriginOf(QelWindowObject& object);
    static void MakeWindowOfChild(QelWindow& window, const ChildOrigin& child);

    DesignerControl& control;
    QelWindowObject& helpLine;
    Tool tool;
    Tool previousTool;
    std::unique_ptr<QelWindowObject> clipboard;
    /// Set when the clipboard holds a window that was taken from inside another.
    std::optional<ChildOrigin> clipboardChild;
    /// How the object came that a splitter offered to the user as a pane, until the next placement.
    QelEventType offeredPlacement = 0;
};

} // namespace qel::designer
