#pragma once

#include "foundation/values/scroll_data.hpp"
#include "windows/core/window.hpp"
#include "windows/scroll/scroll_button.hpp"
#include "windows/scroll/scroll_codes.hpp"

namespace qel {

enum QelScrollType : std::uint8_t {
    QEL_CORNER_SCROLL = 0, ///< the square between two scroll bars
    QEL_HORIZONTAL_SCROLL = 1,
    QEL_VERTICAL_SCROLL = 2,
    QEL_HORIZONTAL_SLIDER = 3,
    QEL_VERTICAL_SLIDER = 4, ///< has its minimum at the bottom
    QEL_SIZE_GRIP = 5,
};

namespace option {
inline constexpr Option scrollType = whileUnshown;
} // namespace option

/// A scroll bar or a slider, which shows and changes a position in a range; also the corner and the size grip.
///
/// A bar in a window's frame moves itself, then sends the window `N_VSCROLL` or `N_HSCROLL` with the distance as the
/// delta. A slider calls its user function with `L_SELECT`. Either shares its data with the data's other observers.
class QelScrollBar : public QelWindow {
    QEL_STORED_CLASS(QelScrollBar, QelWindow, ID_SCROLL_BAR)

    /// In pixels, across the bar.
    static constexpr int thickness = 17;

    /// Every type but the sliders starts as a support object.
    explicit QelScrollBar(QelScrollType type);
    QelScrollBar(int left, int top, int width, int height, int minimum, int maximum, int current, int delta,
                 int showing, QelScrollType type);
    QelScrollBar(int left, int top, int width, int height, QelScrollData* data, QelScrollType type);
    QelScrollBar(const QelScrollBar& other);
    QelScrollBar(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    /// The window's horizontal or vertical bar, or null.
    static QelScrollBar* Of(const QelWindow& window, Axis axis);

    // --- Data

    QelScrollData* ScrollData() const { return scrollData; }
    /// The data's five values.
    QelScrollStruct Scroll() const;
    /// Null stands for new data with an empty range.
    virtual int SetScrollData(QelScrollData* data);
    virtual int ScrollDataChange() { return ERROR_NONE; }
    /// Sizes and places the thumb.
    virtual int ScrollDataUpdate();

    // --- Options

    /// Only stored: a bar always has its fixed thickness.
    bool AutoSize() const { return autoSize; }
    QelScrollType ScrollType() const { return scrollType; }
    bool IsSlider() const { return scrollType == QEL_HORIZONTAL_SLIDER || scrollType == QEL_VERTICAL_SLIDER; }
    Axis Direction() const;

    virtual bool SetAutoSize(bool on);
    virtual QelScrollType SetScrollType(QelScrollType type);
    /// Refused once the bar has a parent, and for a slider.
    bool SetSupportObject(bool on) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    QelEventType ScrollEvent(const QelEvent& event) override;
    QelEventType PointerEvent(const QelEvent& event) override;
    // To the pointer and to the focus, the bar and its buttons are one object.
    QelWindowObject* HitTest(const QelEvent& event) override { return QelWindowObject::HitTest(event); }
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;

    // --- Drawing

    void UpdateScreenRegion() override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    DataHandle<QelScrollData> scrollData{this, &QelScrollBar::DataUpdated, &QelScrollBar::DataChangeRequested};
    QelScrollType scrollType = QEL_CORNER_SCROLL;
    bool autoSize = true;

private:
    void DataUpdated() { ScrollDataUpdate(); }
    void DataChangeRequested() { ScrollDataChange(); }
    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);

    bool HasArrows() const { return scrollType == QEL_HORIZONTAL_SCROLL || scrollType == QEL_VERTICAL_SCROLL; }
    void BuildButtons();
    QelEventType ComputeSize();
    QelEventType PlaceButtons();

    // These regions and positions count from the client area.
    QelRegion Track() const;
    int ThumbTravel() const;
    /// How far along the track a region lies, from the end where the minimum is.
    int OffsetInTrack(const QelRegion& area) const;
    void PlaceThumb(int length);
    QelPosition TrackPosition(const QelEvent& event) { return ToChildCoordinates(PointerPosition(event)); }

    void Move(const QelEvent& event);
    /// Moves the bar, and tells the window whose frame it is in.
    void ScrollBy(std::int64_t distance, QelEventType cause = 0);
    QelEventType ScrollByKey(QelEventType code);
    QelEventType ChangeFocus(const QelEvent& event);

    bool CanSizeWindow() const;
    QelEventType PointerEntered(const QelEvent& event);
    QelEventType Press(const QelEvent& event);
    QelEventType TrackPointer(const QelEvent& event);
    QelEventType Release(const QelEvent& event);
    void StartPaging();
    QelEventType RepeatPaging(QelEventType code);
    void StartDrag();
    void DragTo(QelPosition position);
    void Drop(QelPosition position);
    void ShowOutline(std::optional<QelRegion> place);

    void DrawGroove(QelRegion area, QelEventType code);
    void DrawGrip(const QelRegion& area);

    WeakPointer<QelScrollButton> decrementButton;
    WeakPointer<QelScrollButton> thumb;
    WeakPointer<QelScrollButton> incrementButton;

    /// Stands in for the thumb while that is dragged.
    std::optional<QelRegion> dragOutline;
    /// Where the held pointer was last seen.
    QelPosition dragLast;
    /// `L_PGUP` or `L_PGDN` while the track is held.
    QelEventType repeatAction = L_NONE;
};

} // namespace qel
