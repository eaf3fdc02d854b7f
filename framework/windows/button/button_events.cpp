// How a button answers the mouse, the keyboard and drops.

#include "windows/button/button.hpp"

#include "foundation/text/text.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/button/button_marks.hpp"
#include "windows/core/auto_repeat.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_SELECT, KEY_ENTER),
    OnKey(L_SELECT, KEY_PAD_ENTER),
    OnKey(L_SELECT, KEY_SPACE),
};

// An object that can be both moved and copied is moved.
QelEventType DefaultDropOf(const QelWindowObject& dragged)
{
    if (dragged.MoveDraggable())
        return S_MOVE_DROP;
    return dragged.CopyDraggable() ? S_COPY_DROP : S_ERROR;
}

} // namespace

QelEventType QelButton::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindowObject::MapEvent(event));
}

QelEventType QelButton::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // While the button is being edited, moved or sized, mouse input goes to MoveSizeEvent before
    // the switch, so it cannot press or select the button. Plain pointer movement still takes the
    // normal way.
    if ((editMode || moveSizeMode != 0) && event.InputType() == E_MOUSE && code != L_MOUSE_MOVE)
        return MoveSizeEvent(event);

    switch (code) {
    case S_INITIALIZE: return Initialize(event);
    case S_DEINITIALIZE: return Deinitialize(event);
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_CURRENT:
    case S_NON_CURRENT: return ChangeFocus(event);
    // Being the default button changes the frame that DrawFace draws, so the button is redrawn.
    case S_DEFAULT_BUTTON: Send(S_REDISPLAY); return code;

    case L_BEGIN_SELECT: return Press(event);
    case E_MOUSE:
    case L_CONTINUE_SELECT: return TrackPointer(event, code);
    case L_END_SELECT: return Release(event);
    case L_DOUBLE_CLICK: return DoubleClick(event);
    case N_REPEAT:
    case N_REPEAT_NEXT: return Repeat(event);
    case L_SELECT: return SelectByKey(event);
    case S_HOT_KEY: return OfferHotKey(event);

    case S_COPY_DATA: return CopyPicture(event);
    case S_SET_DATA: return SharePicture(event);
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelButton::Initialize(const QelEvent& event)
{
    if (ShowsMark()) {
        // The mark is shared by all buttons of this kind, so it must not be painted on.
        // CopyPicture checks for that.
        bitmapData.Reset(&ButtonMark(buttonType, selected));
        depth = 0;
    }
    return QelWindowObject::Event(event);
}

QelEventType QelButton::Deinitialize(const QelEvent& event)
{
    // No release will come for a press that is under way.
    depressed = false;
    // pressedButton is shared between buttons. If it were kept, a later pointer event could take
    // this button for the pressed one.
    if (pressedButton == this)
        pressedButton = nullptr;
    return QelWindowObject::Event(event);
}

QelEventType QelButton::ComputeSize(const QelEvent& event)
{
    // The base class works out the region first; FitHeight then corrects its height from that
    // result.
    QelWindowObject::Event(event);
    if (autoSize)
        FitHeight();
    return S_COMPUTE_SIZE;
}

QelEventType QelButton::ChangeFocus(const QelEvent& event)
{
    QelWindowObject::Event(event);
    Send(S_REDISPLAY);
    return event.type;
}

QelEventType QelButton::Press(const QelEvent& event)
{
    if (editMode)
        return QelWindowObject::Event(event);
    if (Disabled(true))
        return L_BEGIN_SELECT;

    if (Draggable())
        QelWindowObject::Event(event);
    GoDown();
    return L_BEGIN_SELECT;
}

// Marks the button as held and then does one of three things: starts repeating, selects at once,
// or takes the mouse capture so that a release outside the button still reaches it. Check boxes
// and radio buttons have depth 0 from Initialize and so take no capture.
void QelButton::GoDown()
{
    pressedButton = this;
    SetDepressed(true);

    if (autoRepeatSelection)
        AutoRepeat::Start(*this);
    else if (sendOnDownClick)
        Send(L_SELECT);
    else if (depth != 0 && HasEdges() && !ClassCast(parent, ID_SPIN_CONTROL))
        windowManager->captureObject = this;
}

QelEventType QelButton::TrackPointer(const QelEvent& event, QelEventType code)
{
    // With Shift or Ctrl held, a drag also begins and ends by input that no event map knows.
    if (Draggable())
        QelWindowObject::Event(event);

    // The raw button state counts as well as the mapped code, so that a hold with a modifier key
    // is followed too. While the button is held, it goes down and up as the pointer enters and
    // leaves it.
    const bool held = code == L_CONTINUE_SELECT || (event.RawCode() & M_LEFT) != 0;
    if (pressedButton == this && held)
        SetDepressed(UnderPointer(event));
    else if (pressedButton == this && (event.RawCode() & M_LEFT_CHANGE) != 0)
        ComeUp();
    return code;
}

QelEventType QelButton::Release(const QelEvent& event)
{
    if (editMode)
        return QelWindowObject::Event(event);
    if (windowManager->dragObject)
        QelWindowObject::Event(event);

    // Worked out before ComeUp, which clears pressedButton. The selection comes last, so the user
    // function runs when the button is already up and the capture is released.
    const bool clicked = pressedButton == this && UnderPointer(event);
    ComeUp();
    // With sendOnDownClick, GoDown has already made the selection.
    if (clicked && !sendOnDownClick)
        Select(QelEvent(L_END_SELECT));
    return L_END_SELECT;
}

void QelButton::ComeUp()
{
    AutoRepeat::Stop(*this);
    if (windowManager->captureObject == this)
        windowManager->captureObject = nullptr;
    pressedButton = nullptr;
    SetDepressed(false);
}

QelEventType QelButton::DoubleClick(const QelEvent& event)
{
    if (Disabled(true))
        return L_DOUBLE_CLICK;

    // The mouse reports a quick second press as a double click. A button with no use for those takes it as a press.
    if (sendOnDoubleClick) {
        CallUserFunction(event, L_DOUBLE_CLICK);
        Send(S_REDISPLAY);
    } else {
        // For an ordinary button, two quick clicks thus select twice: the first release selects,
        // the double click presses again, and the second release selects again.
        GoDown();
    }
    return L_DOUBLE_CLICK;
}

QelEventType QelButton::Repeat(const QelEvent& event)
{
    // Repeating pauses while the pointer is outside, because TrackPointer then clears depressed.
    // The user function is called directly, so repeats do not toggle selected.
    if (depressed && !Disabled(true))
        CallUserFunction(event, L_SELECT);
    return event.type;
}

QelEventType QelButton::SelectByKey(const QelEvent& event)
{
    // Enter on a check box or radio button is for the window's default button.
    if (ShowsMark() && event.InputType() == E_KEY && event.key.character != ' ')
        return S_UNKNOWN;
    Select(event);
    return L_SELECT;
}

QelEventType QelButton::OfferHotKey(const QelEvent& event)
{
    if (Disabled(true) || !hotKey.Matches(event))
        return S_UNKNOWN;
    Send(L_SELECT);
    return S_HOT_KEY;
}

void QelButton::Select(const QelEvent& event)
{
    if (Disabled(true))
        return;

    if (allowToggling && parent) {
        const auto* window = ClassCast<QelWindow>(parent);
        const bool exclusive = window && window->SelectionType() == QEL_SINGLE_SELECTION;
        // In a single selection window, choosing the selected button again leaves it selected;
        // elsewhere it is turned off. This comes before the user function, which therefore sees
        // the new state.
        SetSelected(exclusive || !selected);
    }
    CallUserFunction(event, L_SELECT);
}

// Runs the default user function, then queues a message whose type is value. If sendOnDoubleClick
// is set, a plain selection queues nothing and only a double click does.
QelEventType QelButton::SendMessage(const QelEvent& event, QelEventType code)
{
    const QelEventType answer = DefaultUserFunction(event, code);
    if (code == L_DOUBLE_CLICK || (code == L_SELECT && !sendOnDoubleClick)) {
        QelEvent message = QelEvent::About(value, this);
        message.text = sendMessageText;
        eventManager->Put(message, Q_END);
    }
    return answer;
}

QelEventType QelButton::CopyPicture(const QelEvent& event)
{
    const auto* source = ClassCast<QelButton>(event.object);
    // This overwrites the picture in place, so other buttons that share it change too. The common
    // marks are left out, or every check box or radio button would change.
    if (source && source->bitmapData && bitmapData && !IsButtonMark(*bitmapData))
        bitmapData->SetBitmap(source->bitmapData->Bitmap());
    return S_COPY_DATA;
}

// With a button as the event's object, both buttons then hold the same picture. With no object,
// this button gets a copy of its own, so that later changes to it do not reach others.
QelEventType QelButton::SharePicture(const QelEvent& event)
{
    if (const auto* source = ClassCast<QelButton>(event.object); source && source->bitmapData)
        SetBitmapData(source->bitmapData);
    else if (!event.object && bitmapData)
        SetBitmapData(new QelBitmapData(*bitmapData));
    return S_SET_DATA;
}

QelEventType QelButton::DragDropEvent(const QelEvent& event)
{
    if (event.type != S_MOVE_DROP && event.type != S_COPY_DROP && event.type != S_DEFAULT_DROP)
        return QelWindowObject::DragDropEvent(event);

    QelWindowObject* dragged = windowManager->dragObject;
    if (!dragged || Disabled(true))
        return S_ERROR;
    const QelEventType code = event.type == S_DEFAULT_DROP ? DefaultDropOf(*dragged) : event.type;
    // If the drop is not accepted, or the button is dropped on itself, the answer still tells
    // whether it would be a move or a copy, but nothing is taken over. Drop gets the resolved type
    // instead of S_DEFAULT_DROP.
    return code == S_ERROR || !acceptDrop || dragged == this ? code : Drop(Retyped(event, code), *dragged);
}

QelEventType QelButton::Drop(const QelEvent& event, QelWindowObject& dragged)
{
    // This check is what permits the cast below. A class whose TakePicture casts further, as
    // QelIcon does, needs PictureSourceClass to name a class that fits that cast.
    if (!dragged.IsAClassID(PictureSourceClass()))
        return QelWindowObject::DragDropEvent(event);

    TakePicture(static_cast<QelButton&>(dragged));
    if (StringCompare(dragged.Text(), Text()) != 0)
        SetText(dragged.Text());
    return event.type;
}

void QelButton::TakePicture(QelButton& source)
{
    // Marks are neither given nor taken: a check box keeps its own, and its mark does not end up
    // on a push button.
    if (source.bitmapData && source.bitmapData != bitmapData && !ShowsMark() && !source.ShowsMark())
        SetBitmapData(source.bitmapData);
}

} // namespace qel
