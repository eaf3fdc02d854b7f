#pragma once

#include "windows/core/window_object.hpp"

namespace qel {

/// Which way a splitter's bar runs.
enum QelSplitterOrientation : std::uint8_t {
    QEL_HORIZONTAL_SPLITTER = 0, ///< the panes lie above and below it
    QEL_VERTICAL_SPLITTER = 1,
};

namespace option {
inline constexpr Option splitterOrientation = whileUnshown;
inline constexpr Option splitterThickness = whileUnshown;
} // namespace option

/// Divides an area of its parent between two panes, with a bar that the user drags.
///
/// The panes are other children of that parent, which owns them; a pane may be a splitter itself. `Region` is the whole
/// area, though only the bar is on the screen.
class QelSplitter : public QelWindowObject {
    QEL_STORED_CLASS(QelSplitter, QelWindowObject, ID_SPLITTER)

    /// The position is a percentage, or else counts in the area's unit.
    QelSplitter(int left, int top, int width, int height, QelSplitterOrientation orientation, int position,
                bool inPercent = false);
    /// For a splitter that is given its area: as another's pane, or by the region type `QEL_AVAILABLE_REGION`.
    QelSplitter(QelSplitterOrientation orientation, int position, bool inPercent = false);
    /// A splitter that is copied or read finds its panes by their numbers when it is shown.
    QelSplitter(const QelSplitter& other);
    QelSplitter(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    /// Drags the bar, from the press until the button comes up.
    QelEventType MoveSizeEvent(const QelEvent& event) override;

    // --- Panes

    /// The pane above or left of the bar.
    QelWindowObject* PreviousPane() const { return previousPane; }
    QelWindowObject* NextPane() const { return nextPane; }
    // These answer the pane in force: one that leads back to this splitter is refused.
    virtual QelWindowObject* SetPreviousPane(QelWindowObject* pane);
    virtual QelWindowObject* SetNextPane(QelWindowObject* pane);

    /// The pane's number, or that of the pane that is still to be found; 0 for none.
    QelNumberID PreviousPaneID() const { return previousPane ? previousPane->NumberID() : previousPaneID; }
    QelNumberID NextPaneID() const { return nextPane ? nextPane->NumberID() : nextPaneID; }
    // These let go of the pane, and leave the number to be looked for.
    void SetPreviousPaneID(QelNumberID number);
    void SetNextPaneID(QelNumberID number);

    // --- The bar

    /// The position as it is held; with `inPercent`, as a share of the length over which the bar can move.
    int Position(bool inPercent = false) const;
    bool PositionInPercent() const { return positionInPercent; }
    /// On the screen a percentage becomes pixels, which are the answer. Otherwise the answer is `inPercent`.
    virtual int SetPosition(int value, bool inPercent = false);

    /// The panes follow the bar while it is dragged, not only when it is let go.
    bool ImmediateUpdate() const { return immediateUpdate; }
    QelSplitterOrientation Orientation() const { return orientation; }
    /// In pixels, without the border.
    int Thickness() const { return thickness; }
    virtual bool SetImmediateUpdate(bool on) { return immediateUpdate = on; }
    virtual QelSplitterOrientation SetOrientation(QelSplitterOrientation value);
    virtual int SetThickness(int pixels) { return Set(option::splitterThickness, thickness, pixels); }

    // A splitter has no text.
    int SetFont(int) override;
    int SetTextColor(int, int = MONO_BLACK) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Place and drawing

    QelRegion Region() const override { return splitRegion; }
    /// Also lays the bar and the panes out in the new area.
    void SetRegion(const QelRegion& area) override;
    void ConvertCoordinates(QelCoordinateType type) override;
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    void UpdateScreenRegion() override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    QelRegion splitRegion = region;
    WeakPointer<QelWindowObject> previousPane;
    WeakPointer<QelWindowObject> nextPane;
    QelNumberID previousPaneID = 0;
    QelNumberID nextPaneID = 0;

    int position = 0;
    int thickness = 3;
    QelSplitterOrientation orientation = QEL_HORIZONTAL_SPLITTER;
    bool immediateUpdate = true;
    bool positionInPercent = false;

    /// Places the bar and the panes in the area as the position has it.
    void LayOut();
    /// The length in pixels over which the bar moves.
    int FreeLength() const;

private:
    class Drag;
    /// Of a bordered bar, in pixels.
    static constexpr int edgeWidth = 2;
    static const OptionBit<QelSplitter> storedOptions[2];

    void ReadFields(QelFile& file);
    void WriteFields(QelFile& file) const;

    /// The axis along which the bar moves.
    Axis SplitAxis() const { return orientation == QEL_HORIZONTAL_SPLITTER ? Axis::Vertical : Axis::Horizontal; }
    int AreaLength() const;
    int BarWidth() const;
    int BarOffset() const;
    int PositionIn(QelCoordinateType type) const;
    void FixPositionInPixels();
    void PlacePanes();
    void MoveBarTo(int offset);

    bool ReachableFrom(QelWindowObject* pane) const;
    QelWindowObject* Bind(WeakPointer<QelWindowObject>& slot, QelNumberID& keptID, QelWindowObject* pane);
    QelWindowObject* FindPane(QelNumberID number) const;

    QelEventType Press(const QelEvent& event, QelEventType code);
    QelEventType Initialize(const QelEvent& event);
    QelEventType PointerCrossed(const QelEvent& event, QelEventType code);

    bool dragging = false;
};

} // namespace qel
