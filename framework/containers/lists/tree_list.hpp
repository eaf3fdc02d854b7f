#pragma once

#include "containers/lists/list_window.hpp"
#include "containers/lists/tree_item.hpp"

namespace qel {

namespace option {
inline constexpr Option drawLines = whileUnshown;
} // namespace option

/// Shows a hierarchy of `QelTreeItem`s, a row for each visible one. Its children are the items of the top level.
///
/// A click on an item, or Enter on one that is not expandable, calls the item's user function with `L_SELECT`. Add
/// scroll bars like items. To fill a shown list with many items, switch automatic update off meanwhile: it is then
/// laid out only once.
class QelTreeList : public ListWindow {
    QEL_STORED_CLASS(QelTreeList, ListWindow, ID_TREE_LIST)

    QelTreeList(int left, int top, int width, int height);
    QelTreeList(const QelTreeList& other);
    QelTreeList(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Items

    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    /// Adds below the item with that name or path of names, or for no name at the top level. Answers null, and leaves
    /// the item to the caller, when there is no such item.
    QelTreeItem* AddItem(const QelIChar* parentName, QelTreeItem* item);
    QelWindowObject* Subtract(QelWindowObject* object) override;
    /// Deletes every item.
    void DeinitializeChildren() override;

    /// The current item, which may lie at any depth.
    QelTreeItem* Current() const { return ClassCast<QelTreeItem>(QelWindow::Current()); }
    /// Moves the focus within the list as well, but not the selection.
    QelTreeItem* SetCurrent(QelTreeItem* item);

    QelTreeItem* FirstItem() const;
    QelTreeItem* CurrentItem() const;
    QelTreeItem* LastItem() const;
    QelTreeItem* LastVisibleItem() const;
    int VisibleCount() const;

    // These two reach every level.
    QelCompareFunction SetCompareFunction(QelCompareFunction function) override;
    void Sort() override;

    // --- The rows in view

    /// Null while the list is empty or has not been shown.
    QelTreeItem* TopItem();
    /// The last row that is in view, if only in part.
    QelTreeItem* BottomItem();
    bool IsItemShown(const QelTreeItem* item);
    /// Places the rows in view, from `start` or else from the top, without drawing them.
    void LayoutItems(QelTreeItem* start = nullptr);
    QelPosition ScrollOffset() const override;

    // --- Options

    bool AutoSort() const { return autoSort; }
    /// Lines connect each item with its children.
    bool DrawLines() const { return drawLines; }

    virtual bool SetAutoSort(bool value);
    virtual bool SetDrawLines(bool value) { return Set(option::drawLines, drawLines, value); }
    QelSelectionType SetSelectionType(QelSelectionType type) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    QelEventType Navigate(const QelEvent& event) override;
    QelEventType ScrollEvent(const QelEvent& event) override;
    QelEventType DragDropEvent(const QelEvent& event) override;
    QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected) override;

    // To its window the list is one control.
    bool SetFocus(bool value) override;
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;

    // --- Drawing

    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;
    int SetBackgroundColor(int color, int monoColor = MONO_WHITE) override;
    int SetTextColor(int color, int monoColor = MONO_BLACK) override;
    int SetFont(int font) override;

protected:
    QelEventType TakeDrop(QelWindowObject& dragged, QelEventType code) override;
    void RedisplayChildren(const QelRegion&, Repair) override {}

    WeakPointer<QelTreeItem> topItem;
    WeakPointer<QelTreeItem> bottomItem;
    bool autoSort = false;
    bool drawLines = true;

private:
    friend class QelTreeItem;

    // Items
    /// An item, whether read with its list or added to it, is drawn by the list and in its colours.
    static void AdoptItems(QelWindow& owner);
    static void AdoptItem(QelWindowObject& item);
    static void ShareCompareFunction(QelWindow& owner, QelCompareFunction function);
    static void ShareSelectionType(QelWindow& owner, QelSelectionType type);
    static void SortLevels(QelWindow& owner);
    static void KeepSorted(QelWindow& owner, bool sorted);
    static void RestoreOrder(QelWindow& owner, bool sorted);
    void StepAside(QelTreeItem& leaving);
    void ReplaceWithin(const QelTreeItem& subtree, QelTreeItem* replacement);

    // Layout and scrolling
    void InvalidateRows() { layoutPending = repaintPending = true; }
    void RowsChanged();
    void FinishLayout();
    void FillLastRows();
    int RowHeight() const;
    QelTreeItem* LastWholeRow() const;
    QelTreeItem* RowAfter(const QelTreeItem& row) const;
    static QelTreeItem* RowsAway(QelTreeItem& from, int rows);
    static std::optional<int> RowsBetween(const QelTreeItem* upper, const QelTreeItem* lower);
    void RedisplayItem(QelTreeItem& item);
    bool ComputeVerticalRange();
    bool ComputeHorizontalRange();
    void RevealCurrent();
    QelEventType ScrollRows(const QelEvent& event);
    QelEventType ScrollSideways(const QelEvent& event);

    // Events
    QelEventType Initialize(const QelEvent& event);
    QelEventType ShareFocusEvent(const QelEvent& event, bool gained);
    QelEventType Choose(const QelEvent& event, QelEventType code);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    void PressItem(QelTreeItem& item, QelEventType code);
    void ReleaseItem(QelTreeItem& item, const QelEvent& event);
    QelTreeItem* ItemAt(QelPosition position);
    QelTreeItem* NavigationTarget(QelTreeItem& from, QelEventType code) const;

    static const OptionBit<QelTreeList> storedOptions[2];

    /// The item under the pointer, while a drop is taken.
    WeakPointer<QelTreeItem> dropTarget;
    /// Rows have come or gone since the list was last laid out.
    bool layoutPending = false;
    /// The screen does not show that yet.
    bool repaintPending = false;
    /// Some of them were added at the top level.
    bool fillPending = false;
};

} // namespace qel
