#pragma once

#include "containers/lists/scrolling_list.hpp"

namespace qel {

/// A list of items one below the other, most often strings. Each is a line of text high, or keeps its own height when
/// `OSDraw` is off. A click or Space chooses one: that selects it and calls its user function with `L_SELECT`.
///
/// Add a vertical `QelScrollBar` like an item, to scroll it with the mouse. A temporary list with a parent is that
/// parent's drop-down.
class QelVtList : public ScrollingList {
    QEL_STORED_CLASS(QelVtList, ScrollingList, ID_VT_LIST)

    QelVtList(int left, int top, int width, int height);
    QelVtList(const QelVtList& other) = default;
    QelVtList(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // A drop-down is draggable as its parent is.
    bool CopyDraggable() const override { return IsDropDown() ? parent->CopyDraggable() : copyDraggable; }
    bool LinkDraggable() const override { return IsDropDown() ? parent->LinkDraggable() : linkDraggable; }
    bool MoveDraggable() const override { return IsDropDown() ? parent->MoveDraggable() : moveDraggable; }

    QelEventType Event(const QelEvent& event) override;
    QelWindowObject* NotifySelection(QelWindowObject* item, bool isSelected) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;

protected:
    void PlaceItems() override;
    QelWindowObject* ItemBeyond(QelWindowObject& from, QelEventType code) const override;
    bool FollowsPointer() const override { return temporary; }
    void ItemChosen() override;

private:
    bool IsDropDown() const { return temporary && parent; }
    bool InComboBox() const { return IsDropDown() && parent->IsAClassID(ID_COMBO_BOX); }
    int RowHeight(QelWindowObject& item) const;
    QelWindowObject* PageFrom(QelWindowObject& from, Direction direction) const;
};

} // namespace qel
