/*
 * Explains the object under the pointer, in a box drawn on the screen, in text lent to a help
 * object, or in both. Event takes the enter and leave events, while Poll watches the queue for
 * keys, presses, moves and the timer. One timer serves two periods: while tracking is set it
 * measures how long the pointer rests, otherwise how long redisplay stays set after a tip.
 * Entering an object within that second period shows its tip at once. The help object's own text
 * is saved when it is lent and put back when the tip is hidden.
 */
#include "application/help_tips.hpp"

#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>
#include <vector>

namespace qel {
namespace {

// How far below its hot spot the pointer ends
constexpr int arrowDrop = 16;
constexpr int textPointerDrop = 8;

QelWindowObject* PointerObject()
{
    return QelGlobals::windowManager ? QelGlobals::windowManager->pointerObject.Get() : nullptr;
}

QelWindowObject* CurrentHelpObject()
{
    return QelGlobals::windowManager ? QelGlobals::windowManager->helpObject.Get() : nullptr;
}

bool IsKeyOrPress(const QelEvent& event)
{
    const int buttons = event.RawCode();
    const bool press =
        buttons == MOUSE_LEFT_PRESS || buttons == MOUSE_RIGHT_PRESS || buttons == (M_MIDDLE | M_MIDDLE_CHANGE);
    return event.InputType() == E_KEY || (event.InputType() == E_MOUSE && press);
}

std::vector<QelIString> LinesOf(QelIStringView text)
{
    // The list starts with one line, so an empty text gives one empty line. A text of "a", a line
    // break and "b" gives two lines, and a break at the end adds an empty one.
    std::vector<QelIString> lines(1);
    for (const QelIChar character : text) {
        if (character == '\n')
            lines.emplace_back();
        else
            lines.back() += character;
    }
    return lines;
}

/// A box for the lines that begins at the corner, or as near to it as the screen allows.
QelRegion PlaceBox(const QelDisplay& display, const std::vector<QelIString>& lines, int left, int top)
{
    int width = 0;
    int height = 0;
    for (const QelIString& line : lines) {
        const QelRegion size = display.TextSize(line.c_str());
        width = std::max(width, size.Width());
        height += size.Height();
    }
    // One cell is added on either side and preSpace above and below. DrawLines starts its text at
    // the same margins.
    width += 2 * display.cellWidth;
    height += 2 * display.preSpace;

    // The far edges are limited first and the near ones derived from them, so the box moves rather
    // than shrinks. On a display 640 wide, a box 100 wide asked for at 600 gets a right edge of
    // 639 and a left edge of 539.
    const int right = std::min(left + width, display.width - 1);
    const int bottom = std::min(top + height, display.height - 1);
    return {right - width, bottom - height, right, bottom, QEL_PIXEL};
}

void DrawLines(QelDisplay& display, const QelRegion& box, const std::vector<QelIString>& lines)
{
    if (lines.size() == 1) {
        display.Text(box, lines.front().c_str(), wholeText, HZ_CENTER, VT_CENTER);
        return;
    }

    // Several lines are set flush left, each moved down by the same text height that PlaceBox
    // added up for the box.
    int top = box.top + display.preSpace;
    for (const QelIString& line : lines) {
        display.Text(box.left + display.cellWidth, top, box.right, box.bottom, line.c_str());
        top += display.TextSize(line.c_str()).Height();
    }
}

} // namespace

QelHelpTips::QelHelpTips(QelEventType state, QelTipMode tipMode) : QelDevice(E_HELP_TIPS, state), tipMode(tipMode)
{
    SetStringID(className);
    SetNumberID(classID);
}

QelEventType QelHelpTips::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_INITIALIZE: Initialize(); break;
    case D_DEINITIALIZE: Deinitialize(); break;
    case D_ON:
    case D_OFF: SwitchTo(event.type); break;
    case D_STATE: return deviceState;
    case D_HELP_OBJECT: HelpObject(ClassCast<QelWindowObject>(event.object)); break;
    case D_HELP_TIP: ShowRequestedTip(ClassCast<QelWindowObject>(event.object)); break;
    case N_MOUSE_ENTER: PointerEntered(event); break;
    case N_MOUSE_LEAVE: PointerLeft(event); break;
    default: return S_UNKNOWN;
    }
    return event.type;
}

void QelHelpTips::Initialize()
{
    tracking = false;
    // The timer starts switched off and queues its events, because Poll looks for them in the
    // event queue.
    timer = new QelTimer(D_OFF, initialDelay);
    timer->QueueEvents(true);
    eventManager->Add(timer);
}

void QelHelpTips::Deinitialize()
{
    // Hiding comes first, as it gives the help object its text back and stops the timer. The timer
    // leaves the event manager before it is deleted.
    HideTip();
    eventManager->Subtract(timer);
    DeleteElement(timer);
}

void QelHelpTips::SwitchTo(QelEventType state)
{
    DeviceState(state);
    // The timer exists only between Initialize and Deinitialize, but the device's state can be set
    // at other times too.
    if (timer)
        timer->DeviceState(state);
}

void QelHelpTips::RestartTimer(int interval, const QelEvent& event)
{
    tipPosition = {event.rawColumn, event.rawLine};
    if (!timer)
        return;
    timer->Event(QelEvent(D_ON));
    timer->Interval(interval);
}

void QelHelpTips::StopTimer()
{
    if (timer)
        timer->Event(QelEvent(D_OFF));
}

void QelHelpTips::PointerEntered(const QelEvent& event)
{
    if (deviceState != D_ON)
        return;
    if (tipVisible)
        HideTip();

    UpdateHelpObject();
    // This also runs ahead of the quick case below, because DrawBox uses the position stored here.
    // ShowTip then stops the timer again.
    RestartTimer(initialDelay, event);
    if (redisplay && PointerObject() && PointerObject()->QuickTip()) {
        ShowTip();
    } else {
        tracking = true;
        redisplay = false;
    }
}

void QelHelpTips::PointerLeft(const QelEvent& event)
{
    // HideTip stops the timer, so the restart must follow it. With redisplay left set and tracking
    // cleared, the timer now measures the time in which the next tip may show without a wait.
    HideTip();
    tracking = false;
    RestartTimer(redisplayDelay, event);
}

void QelHelpTips::Poll()
{
    QelEvent event;
    // This first call only looks, and leaves the event in the queue for its real receiver. The
    // second call removes it, and is made only for this device's own timer event. Q_NO_POLL keeps
    // both from polling the devices again from inside a poll.
    eventManager->Get(event, Q_NO_DESTROY | Q_NO_POLL);
    if (event.type == N_TIMER && timer && event.object == timer) {
        eventManager->Get(event, Q_NO_POLL);
        TimerFired();
        return;
    }
    if (deviceState == D_OFF || (!tracking && !redisplay))
        return;

    // An object that leaves the screen under the pointer does not say goodbye.
    if (IsKeyOrPress(event) || (tipVisible && !PointerObject()))
        Dismiss();
    else if (tracking && !tipVisible && event.InputType() == E_MOUSE && event.RawCode() == MOUSE_MOVE)
        RestartTimer(initialDelay, event);
}

void QelHelpTips::TimerFired()
{
    // Each period ends once, so the timer is stopped before anything else. Without tracking, the
    // time after the last tip has run out and the next object must wait in full.
    StopTimer();
    if (!tracking)
        redisplay = false;
    else if (!tipVisible && deviceState != D_OFF)
        ShowTip();
}

void QelHelpTips::Dismiss()
{
    if (tipVisible)
        HideTip();
    // HideTip stops the timer too, but is skipped while a tip is still pending. With both flags
    // cleared, no tip follows until the pointer enters an object again.
    StopTimer();
    tracking = false;
    redisplay = false;
}

void QelHelpTips::ShowTip()
{
    const QelWindowObject* object = PointerObject();
    if (!object || !object->QuickTip())
        return;

    // The help object received its text when the pointer entered, so only the box remains to be
    // drawn here.
    if (tipMode != QEL_TIP_HELP_OBJECT)
        DrawBox(*object);
    tracking = true;
    tipVisible = true;
    redisplay = true;
    StopTimer();
}

void QelHelpTips::DrawBox(const QelWindowObject& object)
{
    const DisplayPass pass(*display, SCREEN_ID_DIRECT);
    display->SetAttributes(tipPalette);

    const std::vector<QelIString> lines = LinesOf(object.QuickTip());
    const bool overText = object.ClassID() == ID_STRING || object.ClassID() == ID_TEXT;
    const int top = tipPosition.line + (overText ? textPointerDrop : arrowDrop);
    tipRegion = PlaceBox(*display, lines, tipPosition.column, top);

    display->RegionDefine(SCREEN_ID_DIRECT, tipRegion);
    display->Rectangle(tipRegion, hairline, true);
    DrawLines(*display, tipRegion, lines);
}

void QelHelpTips::HideTip()
{
    // This is not tied to tipVisible, because the text is lent on entering, before the delay for
    // the box has passed.
    RestoreHelpObject();
    if (tipVisible && QelGlobals::windowManager)
        QelGlobals::windowManager->RedisplayRegion(tipRegion, Repair::Now);
    tipVisible = false;
    StopTimer();
}

void QelHelpTips::HelpObject(QelWindowObject* object)
{
    if (!QelGlobals::windowManager || object == CurrentHelpObject())
        return;
    // This must precede the assignment below, since RestoreHelpObject works on the current help
    // object.
    if (object)
        RestoreHelpObject();
    QelGlobals::windowManager->helpObject = object;
}

void QelHelpTips::UpdateHelpObject()
{
    if (const QelWindowObject* object = PointerObject(); object && object->HelpObjectTip())
        LendHelpObject(object->HelpObjectTip());
}

void QelHelpTips::ShowRequestedTip(const QelWindowObject* object)
{
    if (deviceState != D_ON)
        return;
    if (object)
        LendHelpObject(object->HelpObjectTip());
    else
        RestoreHelpObject();
}

void QelHelpTips::LendHelpObject(const QelIChar* tip)
{
    QelWindowObject* helpObject = CurrentHelpObject();
    if (!helpObject || tipMode == QEL_TIP_BOX)
        return;

    // The owner's text is saved only at the start of a run of loans. When tip B follows tip A and
    // the field still shows A, savedText keeps the text from before A. If the owner has written in
    // between, that newer text is saved instead.
    if (!StillLentTo(*helpObject)) {
        lender = helpObject;
        savedText = helpObject->Text();
    }
    helpObject->SetText(tip);
    // The text is read back from the object, because StillLentTo compares it with what Text
    // answers later.
    lentText = helpObject->Text();
}

void QelHelpTips::RestoreHelpObject()
{
    QelWindowObject* helpObject = CurrentHelpObject();
    if (!helpObject || lender != helpObject)
        return;
    // What the owner wrote while the tip was showing is newer than the text from before it.
    if (StillLentTo(*helpObject))
        helpObject->SetText(savedText);
    lender = nullptr;
}

bool QelHelpTips::StillLentTo(QelWindowObject& helpObject) const
{
    return lender == &helpObject && lentText == helpObject.Text();
}

} // namespace qel
