#pragma once

#include "containers/lists/vt_list.hpp"

#include <memory>

namespace qel {

class QelComboButton;
class QelComboString;

namespace option {
inline constexpr Option comboViewOnly = whileUnshown;
} // namespace option

/// A field one line high with a list that drops down on F4, Alt+Down or a click. The box owns the list, and what is
/// added to the box, a scroll bar too, goes there.
///
/// Typing finds the item that begins with the typed text. A view-only box has no edit field: it shows the current
/// item, and a typed character moves on to the next item that begins with it.
class QelComboBox : public ListWindow {
    QEL_STORED_CLASS(QelComboBox, ListWindow, ID_COMBO_BOX)

    /// The height is that of the list.
    QelComboBox(int left, int top, int width, int height);
    QelComboBox(const QelComboBox& other);
    QelComboBox(const QelIChar* name, QelObjectPersistence& persistence);
    ~QelComboBox() override;

    void Write(QelObjectPersistence& persistence) override;

    // --- Items

    /// The drop-down list. Selecting one of its items shows that item in the box.
    QelVtList& Items() override { return *list; }
    bool IsOpen() const;

    QelWindowObject* Add(QelWindowObject* item, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* item) override;
    void Destroy() override;

    bool AutoSort() const { return list->AutoSort(); }
    virtual bool SetAutoSort(bool value) { return list->SetAutoSort(value); }
    QelCompareFunction CompareFunction() const override { return list->CompareFunction(); }
    QelCompareFunction SetCompareFunction(QelCompareFunction function) override;
    void Sort() override;
    // Hooks for derived classes. The first is called after every sort.
    virtual void SortNotify() {}
    virtual int ListQuery() { return 0; }

    QelWindowObject* GetObject(QelNumberID number) override;
    /// Finds the list by its name, "list", and the items by theirs, alone or after "list~".
    QelWindowObject* GetObject(const QelIChar* name) override;
    QelWindowObject* FocusObject() override;

    /// The edit field's text, or else the current item's.
    const QelIChar* Text() override;
    /// Only an edit field takes a text.
    int SetText(const QelIChar* text) override;

    // --- Options. Most are passed on to the list or to the edit field.

    bool ViewOnly() const { return viewOnly; }
    bool Editable() const { return !viewOnly && osDraw; }
    bool Changed() const override;

    virtual bool SetViewOnly(bool value);
    bool SetAutomaticUpdate(bool value) override;
    bool SetChanged(bool value) override;
    /// The box stays one line high.
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    bool SetCopyDraggable(bool value) override
    {
        return ShareDragOption(&QelWindowObject::SetCopyDraggable, copyDraggable, value);
    }
    bool SetLinkDraggable(bool value) override
    {
        return ShareDragOption(&QelWindowObject::SetLinkDraggable, linkDraggable, value);
    }
    bool SetMoveDraggable(bool value) override
    {
        return ShareDragOption(&QelWindowObject::SetMoveDraggable, moveDraggable, value);
    }
    bool SetFocus(bool value) override;
    const QelIChar* SetHelpContext(const QelIChar* text) override;
    const QelIChar* SetHelpObjectTip(const QelIChar* text) override;
    const QelIChar* SetQuickTip(const QelIChar* text) override;
    bool SetNoncurrent(bool value) override;
    bool SetOSDraw(bool value) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;
    /// Selects the item, and shows it in the box.
    QelWindowObject* NotifySelection(QelWindowObject* item, bool isSelected) override;

    // --- Drawing

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    /// Moves to the item that the user is typing.
    void FindItem(QelIChar character);
    void DeinitializeChildren() override {}
    QelEventType TakeDrop(QelWindowObject& dragged, QelEventType code) override;

    std::unique_ptr<QelVtList> list;
    /// These two are made when the box is shown; the field only for an editable box.
    WeakPointer<QelComboString> editField;
    WeakPointer<QelComboButton> arrowButton;
    /// The one of the two that the pointer has entered.
    WeakPointer<QelWindowObject> enteredObject;
    bool viewOnly = false;

private:
    void AdoptList(std::unique_ptr<QelVtList> newList);
    std::unique_ptr<QelVtList> TakeStoredList();
    bool ShareDragOption(bool (QelWindowObject::*setter)(bool), bool& field, bool value);

    QelEventType Initialize(const QelEvent& event);
    QelEventType ChangeFocus(const QelEvent& event);
    QelEventType Type(const QelEvent& event);
    QelEventType Select(const QelEvent& event);
    QelEventType TakeHotKey(const QelEvent& event);
    QelEventType Press(const QelEvent& event, QelEventType code);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType BeginDrag(const QelEvent& event);
    void ToggleList();
    void OpenList();
    void CloseList();
    QelWindowObject* ItemForPrefix(const QelIChar* prefix) const;
    QelWindowObject* NextItemForInitial(QelIChar initial) const;

    static const OptionBit<QelComboBox> storedOptions[1];
};

} // namespace qel
