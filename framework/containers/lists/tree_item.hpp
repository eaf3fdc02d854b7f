#pragma once

#include "foundation/images/image_data.hpp"
#include "windows/core/text_source.hpp"
#include "windows/core/window.hpp"

namespace qel {

class QelTreeList;

namespace option {
inline constexpr Option expandable = whileUnshown;
inline constexpr Option expanded = anyTime;
inline constexpr Option treeAutoSort = anyTime;
} // namespace option

/// A node of a `QelTreeList`: a text with a picture before it, and the items below it, which are its children.
///
/// An item is "visible" when all the items above it are expanded. Whatever its depth, its region is a row of the
/// list's client area, and means something only while that row is in view.
class QelTreeItem : public QelWindow {
    QEL_STORED_CLASS(QelTreeItem, QelWindow, ID_TREE_ITEM)

    /// Either picture may be null. The second is the item's `SelectedBitmap`.
    QelTreeItem(QelBitmapData* normal, QelBitmapData* whileExpanded, TextSource text);
    QelTreeItem(const QelTreeItem& other);
    QelTreeItem(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Contents

    const QelIChar* Text() override { return stringData ? stringData->Text() : nullptr; }
    QelStringData* StringData() const { return stringData; }
    QelBitmapData* NormalBitmap() const { return normalBitmap; }
    QelBitmapData* SelectedBitmap() const { return selectedBitmap; }

    int SetText(const QelIChar* text) override;
    virtual int SetStringData(QelStringData* data);
    // The pictures change only while the item is not on the screen.
    virtual int SetNormalBitmap(QelBitmapData* data);
    virtual int SetSelectedBitmap(QelBitmapData* data);

    // --- Children

    /// Takes only tree items: any other object stays the caller's.
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* object) override;
    void Destroy() override;

    // These two reach all the way down.
    QelCompareFunction SetCompareFunction(QelCompareFunction function) override;
    void Sort() override;

    // --- Ways through the tree

    QelTreeList* TreeList() const;
    /// Found by a walk through the items below, at any depth, in the order that each window asks its own members.
    QelWindowObject* GetObject(QelNumberID number) override;
    QelWindowObject* GetObject(const QelIChar* name) override;
    QelWindowObject* RootObject() override;
    bool AnswersRootObject() const override { return rootOfWalk != nullptr; }
    /// Null for an item at the top level.
    QelTreeItem* ParentItem() const;
    int Depth() const;
    QelTreeItem* NextSibling() const;
    QelTreeItem* PreviousSibling() const;

    // The neighbours in the order of the rows: among all items, and among the visible ones.
    QelTreeItem* Next() const;
    QelTreeItem* Previous() const;
    QelTreeItem* NextVisible() const;
    QelTreeItem* PreviousVisible() const;

    // The end of the chain of current or of last children, which may be the item itself.
    QelTreeItem* CurrentDescendant();
    QelTreeItem* LastDescendant();
    QelTreeItem* CurrentVisible();
    QelTreeItem* LastVisible();

    // --- Options

    bool AutoSort() const { return autoSort; }
    /// The item has a box that shows and hides its children.
    bool Expandable() const { return expandable; }
    bool Expanded() const { return expanded; }

    // An item is draggable as its list is.
    bool CopyDraggable() const override;
    bool LinkDraggable() const override;
    bool MoveDraggable() const override;

    virtual bool SetAutoSort(bool value);
    virtual bool SetExpandable(bool value) { return Set(option::expandable, expandable, value); }
    virtual bool SetExpanded(bool value);
    virtual bool ToggleExpanded() { return SetExpanded(!expanded); }
    /// Taking the focus makes the item its list's current one.
    bool SetFocus(bool value) override;
    bool SetSelected(bool value) override;
    QelSelectionType SetSelectionType(QelSelectionType type) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    /// Reaches every item below this one, at any depth, in the order of the rows.
    void BroadcastEvent(const QelEvent& event, int depth = 0) override;
    QelEventType DragDropEvent(const QelEvent& event) override;
    QelWindowObject* FocusObject() override;
    QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected) override;

    // --- Place and drawing

    // The parts of the row, in the item's own coordinates
    QelRegion BoxRegion() const { return boxRegion; }
    QelRegion BitmapRegion() const { return bitmapRegion; }
    QelRegion TextRegion() const { return textRegion; }

    QelPosition ConvertToScreenPosition(const QelWindowObject* object, QelPosition position) const override;
    QelPosition ConvertFromScreenPosition(const QelWindowObject* object, QelPosition position) const override;
    void ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const override;
    void UpdateScreenRegion() override;

    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawFocus(const QelRegion& area, QelEventType code) override;
    QelPaletteState PaletteState() const override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    DataHandle<QelStringData> stringData{this, &QelTreeItem::DataUpdated};
    DataHandle<QelBitmapData> normalBitmap{this, &QelTreeItem::DataUpdated};
    DataHandle<QelBitmapData> selectedBitmap{this, &QelTreeItem::DataUpdated};
    QelRegion boxRegion = region;
    QelRegion bitmapRegion = region;
    QelRegion textRegion = region;
    bool autoSort = false;
    bool expandable = false;
    bool expanded = false;

private:
    /// While an item above walks the items below it with a broadcast, the root of them all.
    QelWindowObject* rootOfWalk = nullptr;

    friend class QelTreeList;

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void DataUpdated();
    void RowsChanged();
    void ChildrenChanged();

    /// The row after the item and all that is below it.
    QelTreeItem* AfterSubtree() const;
    /// The item itself when it is visible, else the collapsed one that hides it.
    QelTreeItem* NearestVisible();
    /// Takes a dragged item, or a copy of it: as a child when expandable, else as a sibling.
    QelEventType Receive(QelTreeItem& dragged, QelEventType code);
    static void Transfer(QelTreeItem& dragged, QelEventType code, QelWindow& target);

    QelEventType PassDown(const QelEvent& event);
    QelEventType LeaveScreen();
    QelEventType RedisplayText(const QelEvent& event);
    void TellFocus(bool gained);

    template <class IsIt, class Ask>
    QelWindowObject* FindBelow(const IsIt& isIt, const Ask& ask);
    bool IsOtherItem(const QelWindowObject* object) const;
    /// The object that places another item for this one: the first above that is not an item, or this item itself.
    const QelWindowObject* PlaceKeeper(const QelWindowObject* object) const;
    QelRegion BoxAt(int depth) const;
    QelRegion MeasureText();
    int BoxCenter(int depth) const;
    void LayOutParts();
    void ComputeOwnSize();
    void DrawPictures();
    void DrawLines(const QelRegion& row);
    void DrawLabel(const QelRegion& row, QelEventType code);

    static const OptionBit<QelTreeItem> storedOptions[3];
};

} // namespace qel
