#pragma once

#include "windows/scroll/scrolling_window.hpp"

namespace qel {

enum QelMDIType : std::uint8_t {
    QEL_MDI_PARENT = 0, ///< a top-level window that holds the documents
    QEL_MDI_CHILD = 1,
};

/// A window that holds overlapping document windows, or one of those.
///
/// The parent owns its children, and the first of them is in front and current. If it has scroll bars, their range
/// follows the children. `Duplicate` makes a plain window.
class QelMDIWindow : public ScrollingWindow {
    QEL_CLASS(QelMDIWindow, ScrollingWindow, ID_MDI_WINDOW)

    QelMDIWindow(int left, int top, int width, int height, QelMDIType type = QEL_MDI_PARENT);
    QelMDIWindow(const QelMDIWindow& other) = default;
    QelMDIWindow(const QelIChar* name, QelObjectPersistence& persistence);

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelObjectPersistence& persistence);
    QelReadFunction<QelObjectPersistence> ReadFunction() const override { return Read; }
    void Write(QelObjectPersistence& persistence) override;

    /// Without a position, a parent's new child comes to the front.
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    QelWindowObject* RootObject() override { return this; }
    bool AnswersRootObject() const override { return true; }

    // --- Options

    /// When the window is shown, its type follows from whether it has a parent.
    QelMDIType MDIType() const { return mdiType; }
    /// Refused while shown, for a parent that has children, and for a child that has a parent.
    virtual QelMDIType SetMDIType(QelMDIType type);
    bool SetMaximized(bool value) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;

    // --- Place and screen

    /// The positions of the scroll bars.
    QelPosition ScrollOffset() const override;
    /// A child has a part of the screen of its own, too.
    void AssignScreenID() override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    void UpdateRange(Axis axis, QelScrollBar& bar, const QelScrollStruct& view) override;
    int ScrollDistance(const QelScrollBar& bar, int wanted) const override;

    QelRegion MaximizedRegion() const override;
    QelRegion FindIconPlace() const override;
    void UpdateStateButtons() override;

    QelMDIType mdiType = QEL_MDI_PARENT;

private:
    bool IsParent() const { return mdiType == QEL_MDI_PARENT; }

    QelEventType Initialize(const QelEvent& event);
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType FollowSize(const QelEvent& event);
    QelEventType CloseFrontChild();
    QelEventType ChangeState(const QelEvent& event, QelEventType code);
    QelEventType CycleChildren();
    /// The child without the focus on which the event is a press, or null.
    QelWindowObject* ChildToRaise(const QelEvent& event);
    /// Puts the child before `position`, or last, and repaints where that makes a difference.
    void Restack(QelWindowObject& child, QelWindowObject* position);
};

} // namespace qel
