#pragma once

#include "containers/panes/pane_window.hpp"

namespace qel {

enum QelDockLocation : std::uint8_t {
    QEL_DOCK_TOP = 0,
    QEL_DOCK_LEFT = 1,
    QEL_DOCK_BOTTOM = 2,
    QEL_DOCK_RIGHT = 3,
};

namespace option {
inline constexpr Option dockLocation = whileUnshown;
inline constexpr Option wrapChildren = whileUnshown;
} // namespace option

/// A bar of controls along one side of its parent.
class QelToolBar : public PaneWindow {
    QEL_STORED_CLASS(QelToolBar, QelWindow, ID_TOOL_BAR)

    QelToolBar(int left, int top, int width, int height);
    QelToolBar(const QelToolBar& other);
    QelToolBar(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;

    // --- Options

    QelDockLocation DockLocation() const { return dockLocation; }
    /// The bar places its children itself, in rows or columns, and is as thick as they need.
    bool WrapChildren() const { return wrapChildren; }

    virtual QelDockLocation SetDockLocation(QelDockLocation side);
    virtual bool SetWrapChildren(bool on) { return Set(option::wrapChildren, wrapChildren, on); }
    /// Refused once the bar has a parent.
    bool SetSupportObject(bool value) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Place and drawing

    void ConvertRegion(QelRegion& area, QelCoordinateType type) const override;
    void UpdateScreenRegion() override;
    /// The groove between the bar and the rest of its parent.
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;

protected:
    QelRegion Interior() override { return WithoutGroove(OwnArea()); }

    QelDockLocation dockLocation = QEL_DOCK_TOP;
    bool wrapChildren = true;

private:
    static const OptionBit<QelToolBar> storedOptions[1];

    bool Docked() const { return dockLocation <= QEL_DOCK_RIGHT; }
    bool DockedAtStart() const { return dockLocation == QEL_DOCK_TOP || dockLocation == QEL_DOCK_LEFT; }
    Axis LongAxis() const;
    QelRegion WithoutGroove(QelRegion area) const;

    QelEventType ComputeSize(const QelEvent& event);
    QelEventType Resize(const QelEvent& event);
    QelEventType PlaceTools();
    int LineThickness() const;
    int FlowChildren();
    void Dock(int thickness);
};

} // namespace qel
