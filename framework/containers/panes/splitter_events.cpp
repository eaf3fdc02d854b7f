// How a splitter comes to the screen, and how its bar is dragged.

#include "containers/panes/splitter.hpp"

#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {

/// Moves the bar, or else an outline of it, with the pointer.
class QelSplitter::Drag {
public:
    Drag(QelSplitter& splitter, const QelEvent& press)
        : splitter(splitter), axis(splitter.SplitAxis()), live(splitter.immediateUpdate), pressedAt(PointerAt(press)),
          start(splitter.BarOffset()), offset(start)
    {}

    /// Answers the event that has ended the drag.
    QelEvent Run()
    {
        QelEvent event;
        while (splitter.Shown()) {
            ShowOutline(true);
            eventManager->Get(event);
            if (event.type == S_EXIT)
                break;
            if (event.InputType() != E_MOUSE) {
                PassOn(event);
                continue;
            }
            Follow(event);
            if ((event.RawCode() & M_LEFT) == 0)
                break;
        }
        ShowOutline(false);
        // A press that does not move the bar leaves the position as it was, even one beyond a narrow area.
        if (moved)
            splitter.MoveBarTo(offset);
        return event;
    }

private:
    int PointerAt(const QelEvent& event) const { return windowManager->PointerPosition(event).Along(axis); }

    void Follow(const QelEvent& event)
    {
        ShowOutline(false);
        const int next = std::clamp(start + PointerAt(event) - pressedAt, 0, std::max(splitter.FreeLength(), 0));
        if (next == offset)
            return;
        offset = next;
        moved = true;
        if (live)
            splitter.MoveBarTo(offset);
    }

    void PassOn(const QelEvent& event)
    {
        // Whatever is painted meanwhile would spoil an outline that is drawn by inversion.
        ShowOutline(false);
        windowManager->Event(event);
    }

    void ShowOutline(bool on)
    {
        if (live || on == outlineShown || !splitter.Shown() || !splitter.parent)
            return;
        outlineShown = on;

        // The outline is as wide as the bar is laid out, which a plain bar's edges widen on both sides.
        QelRegion band = splitter.region.Moved(axis, offset - start);
        if (!splitter.bordered) {
            band.Start(axis) -= edgeWidth;
            band.End(axis) += edgeWidth;
        }
        QelRegion clip = display->Bounds();
        splitter.parent->ClipRegion(&splitter, clip, band);

        const DisplayPass pass(*display, splitter.screenID, display->Bounds(), clip);
        display->SetAttributes(SolidPalette(WHITE, WHITE));
        display->SetMode(MODE_XOR);
        display->Rectangle(band, noOutline, true);
    }

    QelSplitter& splitter;
    const Axis axis;
    const bool live;
    const int pressedAt;
    const int start;
    int offset;
    bool moved = false;
    bool outlineShown = false;
};

QelEventType QelSplitter::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case N_MOVE:
    case N_SIZE: PlacePanes(); return code;
    case N_MOUSE_ENTER:
    case N_MOUSE_LEAVE: return PointerCrossed(event, code);
    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: return Press(event, code);
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelSplitter::Initialize(const QelEvent& event)
{
    QelWindowObject::Event(event);
    if (QelWindowObject* pane = FindPane(nextPaneID))
        SetNextPane(pane);
    if (QelWindowObject* pane = FindPane(previousPaneID))
        SetPreviousPane(pane);
    LayOut();
    return S_INITIALIZE;
}

QelWindowObject* QelSplitter::FindPane(QelNumberID number) const
{
    auto* window = ClassCast<QelWindow>(parent);
    if (!window || number == 0)
        return nullptr;
    // A sibling goes before anything deeper in the tree that has the same number.
    auto* sibling = ClassCast<QelWindowObject>(window->FindNumberID(number));
    return sibling ? sibling : window->GetObject(number);
}

QelEventType QelSplitter::PointerCrossed(const QelEvent& event, QelEventType code)
{
    QelWindowObject::Event(event);
    if (Disabled(true))
        return code;

    if (code == N_MOUSE_ENTER)
        eventManager->DeviceImage(E_MOUSE, SplitAxis() == Axis::Horizontal ? DM_SPLIT_LEFT_RIGHT : DM_SPLIT_UP_DOWN);
    else if (!dragging)
        eventManager->DeviceImage(E_MOUSE, DM_ARROW);
    return code;
}

QelEventType QelSplitter::Press(const QelEvent& event, QelEventType code)
{
    if (!Disabled(true))
        MoveSizeEvent(event);
    return code;
}

QelEventType QelSplitter::MoveSizeEvent(const QelEvent& event)
{
    if (dragging || !Shown())
        return L_END_SELECT;

    const Pin pin(this);
    FixPositionInPixels();
    dragging = true;
    const QelEvent last = Drag(*this, event).Run();
    dragging = false;

    if (last.type == S_EXIT)
        eventManager->Put(last);
    else if (last.InputType() == E_MOUSE)
        windowManager->Event(last);
    return L_END_SELECT;
}

void QelSplitter::MoveBarTo(int offset)
{
    position = offset;
    LayOut();
    UpdateScreenRegion();
}

} // namespace qel
