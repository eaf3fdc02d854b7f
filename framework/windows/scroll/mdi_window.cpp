/*
 * Runs both sides of a multiple document interface: a parent window with a stack of children, and
 * the child windows themselves. Commands that reach the parent are passed to its front child,
 * which changes its own state. Focus drives the stacking order: a press, a new child or the key
 * for the next window gives a child the focus, and the notification moves it to the front. Changes
 * of size go the other way, from a child up to the parent's scroll bars, whose range is computed
 * from the places of the children.
 */
#include "windows/scroll/mdi_window.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/scroll/scroll_bar.hpp"
#include "windows/scroll/scroll_range.hpp"

#include <algorithm>

namespace qel {
namespace {

// Reading and writing share this mask, so just the low four bits of the stored word carry the
// type.
constexpr std::uint16_t typeBits = 0x000F;

constexpr QelEventMapEntry eventMap[] = {
    OnKey(S_MDI_CLOSE, KEY_F4, M_CTRL),
    OnKey(L_MDI_NEXT_WINDOW, KEY_F6, M_CTRL),
};

// Redirects an entry of a child's system menu to the MDI command for the same action. Entries of
// other types keep the value they have.
void UseMDICommand(QelPopUpItem& item)
{
    switch (item.ItemType()) {
    case QEL_CLOSE_ITEM: item.SetSendMessageValue(S_MDI_CLOSE); break;
    case QEL_MAXIMIZE_ITEM: item.SetSendMessageValue(S_MDI_MAXIMIZE); break;
    case QEL_MINIMIZE_ITEM: item.SetSendMessageValue(S_MDI_MINIMIZE); break;
    case QEL_RESTORE_ITEM: item.SetSendMessageValue(S_MDI_RESTORE); break;
    default: break;
    }
}

void SetCommand(QelWindowObject* part, QelEventType command)
{
    if (auto* button = ClassCast<QelButton>(part))
        button->SetSendMessageValue(command);
}

} // namespace

QelMDIWindow::QelMDIWindow(int left, int top, int width, int height, QelMDIType type)
    : ScrollingWindow(left, top, width, height), mdiType(type)
{}

QelMDIWindow::QelMDIWindow(const QelIChar* name, QelObjectPersistence& persistence)
    : ScrollingWindow(name, BeginLevel<QelMDIWindow>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // The type is read after the base class has read its part, which is the order in which Write
    // stores them. It holds until S_INITIALIZE, which derives the type from the parent again.
    if (QelFile* file = level.File())
        mdiType = static_cast<QelMDIType>(file->NextUInt16() & typeBits);
}

QelElement* QelMDIWindow::Read(const QelIChar* name, QelObjectPersistence& persistence)
{
    return new QelMDIWindow(name, persistence);
}

void QelMDIWindow::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File())
        file->WriteUInt16(mdiType & typeBits);
}

QelMDIType QelMDIWindow::SetMDIType(QelMDIType type)
{
    // The test goes by the present type, not the wanted one. The type in force is returned, so a
    // caller learns of a refusal by comparing.
    if (!Shown() && (IsParent() ? !First() : !parent))
        mdiType = type;
    return mdiType;
}

const OptionRule* QelMDIWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::bordered, false),
        Fixed(option::disabled, false),
        Fixed(option::noncurrent, false),
        Fixed(option::parentPalette, false),
        Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::temporary, false),
    };
    static constexpr OptionRule parentRules[] = {Fixed(option::acceptDrop, false),
                                                 Fixed(option::selectionType, QEL_SINGLE_SELECTION)};
    static constexpr OptionRule childRules[] = {Fixed(option::topLevelOption, 0)};

    // The table for the window's role is searched first, then the common one, and the rule of the
    // plain window comes last. The answer for an option can therefore change when S_INITIALIZE
    // changes mdiType.
    const OptionRule* common = FindRule(rules, option, QelWindow::RuleFor(option));
    return IsParent() ? FindRule(parentRules, option, common) : FindRule(childRules, option, common);
}

void QelMDIWindow::AssignScreenID()
{
    // Zero stands for a number not yet assigned, so a window that is shown again keeps the one it
    // has.
    if (screenID == 0)
        screenID = ++screenCounter;
}

const QelPaletteEntry* QelMDIWindow::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // Without the colours that a plain window has for selected and disabled text
    return QelWindowObject::MapPalette(type, state);
}

QelEventType QelMDIWindow::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelMDIWindow::Event(const QelEvent& event)
{
    // The children of a minimized parent are out of sight, and no key may act on them.
    if (minimized && !parent)
        return event.type == S_INITIALIZE ? Initialize(event) : QelWindow::Event(event);

    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case N_SIZE: return FollowSize(event);
    case S_MDI_CLOSE: return CloseFrontChild();
    case S_MDI_MAXIMIZE:
    case S_MDI_MINIMIZE:
    case S_MDI_RESTORE: return ChangeState(event, code);
    case L_MDI_NEXT_WINDOW: return windowManager->LeavesTable(event) ? QelWindow::Event(event) : CycleChildren();
    default: return QelWindow::Event(event);
    }
}

QelEventType QelMDIWindow::Initialize(const QelEvent& event)
{
    // The type has to be settled before the base class handles the event, because the option rules
    // depend on it.
    mdiType = parent ? QEL_MDI_CHILD : QEL_MDI_PARENT;
    const QelEventType answer = QelWindow::Event(event);
    // Just a child's menu is redirected. A parent's system menu keeps the commands that act on the
    // parent itself.
    if (const QelSystemButton* button = SystemButton(); button && parent) {
        for (QelWindowObject* entry : button->Menu()) {
            if (auto* item = ClassCast<QelPopUpItem>(entry))
                UseMDICommand(*item);
        }
    }
    return answer;
}

QelEventType QelMDIWindow::ComputeSize(const QelEvent& event)
{
    const QelEventType answer = QelWindow::Event(event);
    if (parent)
        UpdateStateButtons();
    return answer;
}

QelEventType QelMDIWindow::FollowSize(const QelEvent& event)
{
    // A child that has not been placed yet still holds its normal place, which it notes when it is maximized there.
    auto* child = ClassCast<QelWindow>(Current());
    if (child && child->Maximized() && child->AwayFromNormalPlace() && !parent)
        child->SetRegion(ClientArea());

    const QelEventType answer = QelWindow::Event(event);
    // A child's new size can change the extent of all the children together, so it is the parent's
    // bars that are computed again. A parent does the same for its own bars.
    ScrollBothWays(parent ? *parent : *this, S_VSCROLL_COMPUTE, S_HSCROLL_COMPUTE);
    return answer;
}

// --- The stack of children

QelWindowObject* QelMDIWindow::Add(QelWindowObject* object, QelWindowObject* position)
{
    const Pin pinWindow(this);
    const Pin pinObject(object);
    // This has to be noted before the base class adds the object, since afterwards a new child and
    // an old one look the same. A child added at a given position gets no focus here, and so keeps
    // its place in the stack.
    const bool isNew = !Contains(object);
    QelWindow::Add(object, position);
    if (!parent && !position && isNew && Contains(object) && !object->Focus())
        object->SetFocus(true);
    return object;
}

QelWindowObject* QelMDIWindow::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    // The base class may destroy the child while it handles the change, so the child is tested
    // again afterwards. If some object objects to the change, the order stays as it is.
    const WeakPointer<QelWindowObject> child = object;
    QelWindowObject* objector = QelWindow::NotifyFocus(object, gaining);
    if (IsParent() && gaining && !objector && Contains(child) && child != First()) {
        // Moving the child to the front and making it current belong together: closing works on
        // First() while state commands go to Current().
        Restack(*child, First());
        SetCurrent(child);
    }
    return objector;
}

void QelMDIWindow::Restack(QelWindowObject& child, QelWindowObject* position)
{
    Insert(&child, position);
    if (!Drawable())
        return;

    // Only the parts shared with siblings can look different in the new order. If the child covers
    // columns 10 to 50 and a sibling 40 to 90, columns 40 to 50 are repainted.
    for (const QelWindowObject* other : *this) {
        QelRegion overlap;
        if (other != &child && other->Visible() && other->ScreenRegion().Intersect(child.ScreenRegion(), overlap))
            windowManager->RedisplayRegion(overlap);
    }
}

QelEventType QelMDIWindow::CycleChildren()
{
    const WeakPointer<QelWindowObject> former = QelListOf::Current();
    if (parent || !former || !former->Next())
        return L_MDI_NEXT_WINDOW;

    // With A, B and C in the stack, B takes the focus and gives B, A, C; then A goes last, which
    // leaves B, C, A. Repeated keys thus reach each child in turn. If B does not take the focus, A
    // is still current and is not moved.
    former->Next()->SetFocus(true);
    if (Contains(former) && former != Current())
        Restack(*former, nullptr);
    return L_MDI_NEXT_WINDOW;
}

QelEventType QelMDIWindow::CloseFrontChild()
{
    // A locked front child stays open, and no child behind it is closed in its place. The answer
    // is the same in either case.
    if (auto* child = ClassCast<QelWindow>(First()); child && IsParent() && !child->Locked())
        CloseChild(*child);
    return S_MDI_CLOSE;
}

QelWindowObject* QelMDIWindow::ChildToRaise(const QelEvent& event)
{
    // While a move, a capture or a drag is going on, a press belongs to that operation and must
    // not reorder the children.
    const bool engaged = moveSizeMode != 0 || windowManager->captureObject == this || windowManager->dragObject;
    if (parent || engaged || MapEvent(event) != L_BEGIN_SELECT)
        return nullptr;

    QelWindowObject* child = MemberAt(PointerPosition(event));
    return Contains(child) && !child->Focus() && !child->Disabled(true) && !child->Noncurrent() ? child : nullptr;
}

QelEventType QelMDIWindow::PointerEvent(const QelEvent& event)
{
    // After the child has come forward, the same press goes on to the base class, so one click
    // both raises a child and acts on it.
    if (const WeakPointer<QelWindowObject> child = ChildToRaise(event)) {
        child->SetFocus(true);
        // A child's frame buttons act on the front child, so one that could not come forward gets no press.
        if (!child || !child->Focus())
            return L_BEGIN_SELECT;
    }
    return QelWindow::PointerEvent(event);
}

QelWindowObject* QelMDIWindow::HitTest(const QelEvent& event)
{
    // The window manager hands a press straight to what is hit, and this one has to raise the child first.
    if (ChildToRaise(event))
        return this;

    QelWindowObject* hit = QelWindow::HitTest(event);
    // A window without a parent gets a second, plainer test for points outside normalRegion where
    // the base class finds nothing. A child keeps the base class's answer.
    const bool onFrame = !parent && !normalRegion.Contains(PointerPosition(event));
    return !hit && onFrame ? QelWindowObject::HitTest(event) : hit;
}

// --- Maximized and minimized children

QelEventType QelMDIWindow::ChangeState(const QelEvent& event, QelEventType code)
{
    // The parent's current child receives the same event and runs this method itself, taking the
    // branches below. Without a child there is nothing to change.
    if (IsParent())
        return Current() ? SendToCurrent(event) : code;

    if (code == S_MDI_MAXIMIZE)
        SetMaximized(true);
    else if (code == S_MDI_MINIMIZE)
        SetMinimized(true);
    else
        QelWindow::Event(QelEvent(S_RESTORE));
    return code;
}

bool QelMDIWindow::SetMaximized(bool value)
{
    const Pin pin(this);
    const bool before = maximized;
    // The base class may refuse, so its answer is compared with the former state, and the parent's
    // bars are checked only after a real change.
    if (QelWindow::SetMaximized(value) != before && parent)
        ScrollBothWays(*parent, S_VSCROLL_CHECK, S_HSCROLL_CHECK);
    return maximized;
}

QelRegion QelMDIWindow::MaximizedRegion() const
{
    // A child fills the client area of its parent window; without such a parent, the plain
    // window's region applies.
    const auto* host = ClassCast<QelWindow>(parent);
    return host ? host->ClientArea() : QelWindow::MaximizedRegion();
}

QelRegion QelMDIWindow::FindIconPlace() const
{
    const auto* host = ClassCast<QelWindow>(parent);
    return host ? FreeIconPlace(host->ClientArea().bottom) : QelWindow::FindIconPlace();
}

void QelMDIWindow::UpdateStateButtons()
{
    if (!parent) {
        QelWindow::UpdateStateButtons();
        return;
    }

    // Each button sends the command that leaves the present state. For a maximized child the title
    // and the maximize button restore, while the minimize button still minimizes; for a minimized
    // one it is the reverse.
    for (const QelNumberID part : {QEL_NUMID_TITLE, QEL_NUMID_MAXIMIZE})
        SetCommand(FramePart(part), maximized ? S_MDI_RESTORE : S_MDI_MAXIMIZE);
    SetCommand(FramePart(QEL_NUMID_MINIMIZE), minimized ? S_MDI_RESTORE : S_MDI_MINIMIZE);
    SetCommand(SupportObjectOfClass(ID_CLOSE_BUTTON), S_MDI_CLOSE);
}

// --- Scrolling

QelPosition QelMDIWindow::ScrollOffset() const
{
    QelPosition offset;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (const QelScrollBar* bar = QelScrollBar::Of(*this, axis))
            offset.Along(axis) = bar->Scroll().current;
    }
    return offset;
}

int QelMDIWindow::ScrollDistance(const QelScrollBar& bar, int wanted) const
{
    return static_cast<int>(LimitedDistance(bar.Scroll(), wanted));
}

void QelMDIWindow::UpdateRange(Axis axis, QelScrollBar& bar, const QelScrollStruct& view)
{
    // Without children the range is empty, unless the view is scrolled away from 0. At position 30
    // with 200 showing, it runs from 0 to 200, which leaves room to scroll back.
    if (!First()) {
        bar.ScrollData()->SetScroll(0, view.current != 0 ? view.showing : 0, view.current, view.delta, view.showing);
        return;
    }

    // The extent starts from a real child and not from 0, which would otherwise count as occupied.
    // Children at 10 to 110 and -40 to 60 give -40 to 110.
    QelRegion extent = First()->Region();
    for (const QelWindowObject* child : *this) {
        extent.Start(axis) = std::min(extent.Start(axis), child->Region().Start(axis));
        extent.End(axis) = std::max(extent.End(axis), child->Region().End(axis));
    }

    const SurfaceRange range = FitSurface(view, extent.Start(axis), extent.End(axis));
    // The new range is stored before any child moves, because the moves below have it computed
    // again from what the bar holds.
    bar.ScrollData()->SetScrollStruct(range.scroll);
    if (range.shift == 0)
        return;
    // All of them move first, since placing one has the range computed again.
    for (QelWindowObject* child : *this)
        child->SetRegion(child->Region().Moved(axis, range.shift));
    for (QelWindowObject* child : *this)
        child->UpdateScreenRegion();
}

} // namespace qel
