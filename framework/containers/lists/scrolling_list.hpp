#pragma once

#include "containers/lists/list_window.hpp"
#include "windows/scroll/scroll_codes.hpp"

namespace qel {

namespace option {
inline constexpr Option listAutoSort = anyTime;
} // namespace option

/// What the vertical and the horizontal list have in common. The items are ordinary window objects, which the list
/// places, draws and works. They stand in lines along its axis, rows or columns, and it scrolls by whole lines.
///
/// To fill a shown list with many items, switch automatic update off meanwhile: it is then laid out only once.
class ScrollingList : public ListWindow {
public:
    // --- Items

    /// A string becomes view-only.
    QelWindowObject* Add(QelWindowObject* item, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* item) override;
    void Destroy() override;

    bool AutoSort() const { return autoSort; }
    /// Keeps the items in the order of their texts. Switching it off leaves an application's compare function.
    virtual bool SetAutoSort(bool value);
    void Sort() override;
    /// Called after every sort.
    virtual void SortNotify() {}

    /// The first item in view; null while the list is empty or has not been shown.
    QelWindowObject* TopItem();
    /// The last item that is wholly in view, or the top item when none is.
    QelWindowObject* BottomItem();
    /// Makes the item the current one without selecting it, and scrolls it into view.
    void MoveTo(QelWindowObject& item);

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    /// In single selection, the item that is moved to is selected and its user function is called.
    QelEventType Navigate(const QelEvent& event) override;
    QelEventType ScrollEvent(const QelEvent& event) override;
    QelWindowObject* NotifySelection(QelWindowObject* item, bool isSelected) override;

    // --- Drawing

    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    /// Draws by inversion, for an item.
    QelEventType DrawFocus(const QelRegion& area, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    ScrollingList(Axis axis, int left, int top, int width, int height);
    ScrollingList(const ScrollingList& other);
    /// Reads the window and the options that `WriteList` has stored.
    ScrollingList(Axis axis, const QelIChar* name, QelObjectPersistence& persistence);
    void WriteList(QelObjectPersistence& persistence);

    /// Gives every item its region, with `topItem`, which is not null, in the corner of the client area.
    virtual void PlaceItems() = 0;
    /// Where a key leads from an item, for the keys that the two lists treat differently; null for nowhere.
    virtual QelWindowObject* ItemBeyond(QelWindowObject& from, QelEventType code) const = 0;
    /// Whether the current item follows a pointer whose buttons are up.
    virtual bool FollowsPointer() const = 0;
    /// Called when the user has chosen an item.
    virtual void ItemChosen() {}

    /// Draws the items within the event's region.
    void DrawItems(const QelEvent& event, QelEventType code);
    static QelWindowObject* Neighbour(const QelWindowObject& item, Direction direction);
    /// The first or the last item of the line that the item is in.
    QelWindowObject* LineEdge(QelWindowObject& item, Direction direction) const;

    void DeinitializeChildren() override;
    void RedisplayChildren(const QelRegion&, Repair) override {}
    QelEventType TakeDrop(QelWindowObject& dragged, QelEventType code) override;

    WeakPointer<QelWindowObject> topItem;
    WeakPointer<QelWindowObject> bottomItem;
    bool autoSort = false;

private:
    void Prepare(QelWindowObject& item) const;
    void AdoptItems();
    void ItemsChanged();
    void LayOut();
    void FinishLayout();
    void ItemsMoved(QelWindowObject* formerTop = nullptr, int distance = 0);
    void TellPlaces(QelWindowObject* from, int reach);
    void TakeText(QelWindowObject& source, QelEventType code);

    QelEventType GainedFocus(const QelEvent& event);
    QelEventType ChooseByKey(const QelEvent& event);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType DoubleClick(const QelEvent& event);
    void Choose(QelWindowObject& item, const QelEvent& event);
    QelWindowObject* ItemAt(QelPosition position);
    QelWindowObject* NavigationTarget(QelEventType code) const;

    int ViewEnd() const { return ClientArea().End(axis); }
    QelWindowObject* AdjacentLine(QelWindowObject& item, Direction direction) const;
    int LinesBefore(int position, Direction direction) const;
    void TellScrollBar(QelEventType code, const QelScrollStruct& scroll);
    QelScrollStruct ScrollRange() const;
    void RevealCurrent();
    int ScrollBy(int lines);

    static const OptionBit<ScrollingList> storedOptions[1];

    Axis axis;
    /// Items have come or gone since the list was last laid out.
    bool layoutPending = false;
};

} // namespace qel
