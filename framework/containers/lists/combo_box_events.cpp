// How a combo box is shown, opened and typed into.

#include "containers/lists/combo_box.hpp"

#include "containers/lists/combo_parts.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Both MapEvent and TakeHotKey look keys up in this table, so an entry added here works for an
// ordinary key press and for one that arrives as a hot key.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_SELECT, KEY_F4),
    OnKey(L_SELECT, KEY_DOWN, M_ALT),
};

/// Only the letters A to Z count as equal to their lower case.
bool BeginsWith(QelIStringView text, QelIStringView prefix)
{
    const auto fold = [](QelIChar character) {
        return 'A' <= character && character <= 'Z' ? character - 'A' + 'a' : character;
    };
    // This test also keeps the loop below from reading past the end of the text.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t index = 0; index < prefix.size(); ++index) {
        if (fold(text[index]) != fold(prefix[index]))
            return false;
    }
    return true;
}

} // namespace

QelEventType QelComboBox::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelComboBox::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    // An open list hangs on the window manager, not on the box, so it has to be taken off the
    // screen here before the box goes.
    case S_DEINITIALIZE: CloseList(); return QelWindow::Event(event);
    case S_CURRENT:
    case S_NON_CURRENT: return ChangeFocus(event);

    case L_SELECT: return Select(event);
    case S_HOT_KEY: return TakeHotKey(event);
    case L_UP:
    // The arrow keys go straight to the list, whether it is open or closed.
    case L_DOWN: return list->Send(event);
    case L_NEXT:
    case L_PREVIOUS: return S_UNKNOWN;
    case E_KEY: return Type(event);

    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: return Press(event, code);
    case L_MOUSE_MOVE:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    // Forgetting the entered part makes the next move over either part announce itself to it again
    // with N_MOUSE_ENTER.
    case N_MOUSE_ENTER: enteredObject = nullptr; return QelWindow::Event(event);
    case S_BEGIN_DRAG: return BeginDrag(event);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelComboBox::Initialize(const QelEvent& event)
{
    // The parts are made only when absent, so a second initialization keeps the ones already
    // there.
    if (!arrowButton) {
        arrowButton = new QelComboButton;
        arrowButton->SetNumberID(QEL_NUMID_OWN_PART);
        // The base class's Add is named outright because the box's own Add puts objects into the
        // list.
        QelWindow::Add(arrowButton);
    }
    // A box that has become view-only since it was last shown loses its field here.
    if (!Editable()) {
        DeleteElement(editField);
    } else if (!editField) {
        editField = new QelComboString;
        editField->SetNumberID(QEL_NUMID_OWN_PART);
        QelWindow::Add(editField);
    }
    // This comes after the field is made, since only an edit field takes a text.
    if (QelWindowObject* item = list->Current())
        SetText(item->Text());

    // Converted as a control, the list would lose the margins of its cells.
    list->SetRegion(qel::ConvertRegion(list->Region(), QEL_PIXEL));
    // The list is not a child of the box, so the base class call below would not reach it.
    list->Send(event);
    return QelWindow::Event(event);
}

// --- The focus

bool QelComboBox::SetFocus(bool value)
{
    // The list is the current child only for as long as it is open.
    if (!IsOpen())
        SetCurrent(editField);
    return QelWindow::SetFocus(value);
}

QelEventType QelComboBox::ChangeFocus(const QelEvent& event)
{
    // The old state is kept because the base class call may change it, and the box is redrawn only
    // when it did.
    const bool hadFocus = focus;
    SetCurrent(editField);
    QelWindow::Event(event);
    if (focus != hadFocus)
        Send(S_REDISPLAY);
    return event.type;
}

QelWindowObject* QelComboBox::NotifyFocus(QelWindowObject* object, bool gaining)
{
    // Focus changes inside the list are settled by the list itself, as its items are not among the
    // box's own children.
    return list->Contains(object) ? list->NotifyFocus(object, gaining) : QelWindow::NotifyFocus(object, gaining);
}

// --- Opening and closing

QelEventType QelComboBox::Select(const QelEvent& event)
{
    // Enter is answered as handled but leaves the list as it is. F4, Alt+Down and the L_SELECT
    // that the arrow button sends all toggle it.
    if (event.type != E_KEY || event.RawCode() != KEY_ENTER)
        ToggleList();
    return L_SELECT;
}

/// The window around the box offers every key with Alt as a hot key, Alt+Down among them.
QelEventType QelComboBox::TakeHotKey(const QelEvent& event)
{
    // The table holds only E_KEY entries, so the hot key is looked up as if it were a plain key. A
    // box without the focus declines, which leaves the key to others.
    if (!focus || LookupEvent(eventMap, Retyped(event, E_KEY)) != L_SELECT)
        return S_UNKNOWN;
    ToggleList();
    return S_HOT_KEY;
}

void QelComboBox::ToggleList()
{
    if (IsOpen())
        CloseList();
    else if (Shown())
        OpenList();
}

void QelComboBox::OpenList()
{
    const QelRegion box = ScreenRegion();
    const int height = qel::ConvertRegion(list->Region(), QEL_PIXEL).Height();
    QelRegion place = QelRegion::Sized(box.left, box.bottom, box.Width(), height);
    // The list opens upwards only if it would run off the bottom of the display and fits above the
    // box. With a box from 400 to 420, a height of 100 and a display ending at 479, it starts at
    // 301 and its last line falls on 400, the box's top line.
    if (place.bottom > display->Bounds().bottom && height <= box.top)
        place = QelRegion::Sized(box.left, box.top - height + 1, box.Width(), height);

    list->SetRegion(place);
    windowManager->Add(list.get());
    // The scroll bars are checked last, once the list has its final size and is on the screen.
    list->Send(S_VSCROLL_CHECK);
}

void QelComboBox::CloseList()
{
    if (IsOpen())
        windowManager->Subtract(list.get());
}

// --- Typing

QelEventType QelComboBox::Type(const QelEvent& event)
{
    // The field takes the key first, because FindItem then searches for the whole text in it, new
    // character included.
    if (editField)
        editField->Send(event);
    FindItem(event.key.character);
    return E_KEY;
}

void QelComboBox::FindItem(QelIChar character)
{
    const bool edits = Editable() && editField;
    // The item is held weakly and tested again after MoveTo, which may run other code.
    const WeakPointer<QelWindowObject> item = edits ? ItemForPrefix(editField->Text()) : NextItemForInitial(character);
    if (item)
        list->MoveTo(*item);
    // With an edit field the item is not selected, since that would show its text in place of what
    // the user is typing.
    if (item && !edits)
        NotifySelection(item, true);
}

QelWindowObject* QelComboBox::ItemForPrefix(const QelIChar* prefix) const
{
    // An empty field leads back to the first item, unless that one is already selected or the list
    // is empty.
    if (IsEmpty(prefix))
        return list->First() && !list->First()->Selected() ? list->First() : nullptr;

    // The first match in list order wins. Among Apple, Banana and Berry, "b" finds Banana and "be"
    // finds Berry.
    for (QelWindowObject* item : *list) {
        if (!item->Disabled() && BeginsWith(View(item->Text()), prefix))
            return item;
    }
    return nullptr;
}

QelWindowObject* QelComboBox::NextItemForInitial(QelIChar initial) const
{
    const QelWindowObject* start = list->Current();
    // The loop below ends only on coming round to the start again, so the start must be an item of
    // this list.
    if (!IsPrint(initial) || !list->Contains(start))
        return nullptr;

    const QelIChar typed[] = {initial, 0};
    const auto after = [&](const QelWindowObject* item) { return item->Next() ? item->Next() : list->First(); };
    // The search begins after the current item and wraps at the end. From Banana in Banana, Berry,
    // Cherry, a typed "b" gives Berry, and a second one passes Cherry and returns to Banana.
    for (QelWindowObject* item = after(start); item != start; item = after(item)) {
        if (!item->Disabled() && item->Text() && StringCompareNoCaseN(item->Text(), typed, 1) == 0)
            return item;
    }
    return nullptr;
}

// --- The pointer

QelEventType QelComboBox::Press(const QelEvent& event, QelEventType code)
{
    if (TrackDrag(event, code))
        return code;

    const QelPosition position = PointerPosition(event);
    // Only an editable box hands the press to its parts. In a view-only box a press anywhere
    // toggles the list.
    if (QelWindowObject* part = Editable() ? MemberAt(position) : nullptr)
        return part->Send(event);
    if (!Editable() || normalRegion.Contains(position))
        ToggleList();
    return code;
}

QelEventType QelComboBox::TrackPointer(const QelEvent& event, QelEventType code)
{
    if (TrackDrag(event, code))
        return code;

    const QelPosition position = PointerPosition(event);
    QelWindowObject* part = MemberAt(position);
    // The first move over a part reaches it as N_MOUSE_ENTER instead of as a move; later ones are
    // passed on unchanged.
    if (part && code == L_MOUSE_MOVE && part != enteredObject) {
        enteredObject = part;
        part->Send(Retyped(event, N_MOUSE_ENTER));
    } else if (part) {
        return part->Send(event);
    } else if (code == L_MOUSE_MOVE && !normalRegion.Contains(position)) {
        enteredObject = nullptr;
        eventManager->DeviceState(E_MOUSE, DM_ARROW);
    }
    return code;
}

QelEventType QelComboBox::BeginDrag(const QelEvent& event)
{
    // The press that starts the drag has opened the list, which would cover the targets.
    CloseList();
    // TakeSelectedItems collects selected items only, so the current one must be selected to be
    // dragged along.
    if (QelWindowObject* item = list->Current())
        item->SetSelected(true);
    return QelWindow::Event(event);
}

} // namespace qel
