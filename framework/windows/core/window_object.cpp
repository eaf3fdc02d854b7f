// Construction, the tree of objects, hooks and options.

#include "windows/core/window_object.hpp"

#include "foundation/text/text.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <limits>

namespace qel {
namespace {

/// A counter never gives out 0, which means "no number", nor the negative numbers of the frame parts.
QelNumberID NumberAfter(QelNumberID number)
{
    // So 5 gives 6, while 0, -3 and the largest number all give 1.
    return number > 0 && number < std::numeric_limits<QelNumberID>::max() ? number + 1 : 1;
}

} // namespace

QelWindowObject::QelWindowObject(int left, int top, int width, int height)
    : region(QelRegion::Sized(left, top, width, height, QEL_CELL))
{}

// The copy belongs to no tree and is not shown: parent, screenID and the displayed region keep
// their defaults.
QelWindowObject::QelWindowObject(const QelWindowObject& other)
    : QelEventTarget(other), userObject(other.userObject), userFlags(other.userFlags), userStatus(other.userStatus),
      userText(other.userText), region(other.region), error(other.error), userFunction(other.userFunction),
      memberUserFunction(other.memberUserFunction), helpContext(other.helpContext), quickTip(other.quickTip),
      helpObjectTip(other.helpObjectTip), coordinateType(other.coordinateType), regionType(other.regionType),
      changed(other.changed), editMode(other.editMode), screenObject(other.screenObject)
{
    // The options listed in storedOptions travel as packed bits instead of one by one.
    UnpackOptions(*this, storedOptions, PackOptions(other, storedOptions));
    paletteData.CopyOrShare(other.paletteData);
}

QelWindowObject::~QelWindowObject()
{
    LeaveEventQueue();
}

void QelWindowObject::Retire()
{
    // The manager is tried first because a pop-up has a parent and yet stands in the manager's
    // list. The parent is cleared only at the end, since the other branch needs it.
    if (windowManager && windowManager->Contains(this))
        windowManager->Subtract(this);
    else if (auto* window = ClassCast<QelWindow>(parent); window && List())
        window->Subtract(this);
    LeaveEventQueue();
    parent = nullptr;
}

void QelWindowObject::LeaveEventQueue()
{
    if (eventManager)
        eventManager->Forget(this, this);
}

void QelWindowObject::SetParent(QelWindowObject* object)
{
    parent = object;
    // An event that runs in this object or below it relies on its new owners too.
    if (ancestorPins > 0 && object)
        pinsAfterMove = std::make_unique<AncestorPins>(object);
}

QelWindowObject* QelWindowObject::Container() const
{
    return windowManager && windowManager->Contains(this) ? nullptr : parent;
}

QelWindowObject* QelWindowObject::RootObject()
{
    QelWindowObject* object = this;
    // Climbs until there is no parent or the parent answers for itself, which is then asked.
    while (object->parent && !object->parent->AnswersRootObject())
        object = object->parent;
    return object->parent ? object->parent->RootObject() : object;
}

bool QelWindowObject::Holds(const QelWindowObject* object) const
{
    // The walk starts at the object itself, so an object holds itself; null gives false.
    while (object && object != this)
        object = object->parent;
    return object != nullptr;
}

QelWindowObject* QelWindowObject::GetObject(QelNumberID number)
{
    return number == NumberID() ? this : nullptr;
}

QelWindowObject* QelWindowObject::GetObject(const QelIChar* name)
{
    if (View(name).starts_with('~'))
        return windowManager ? windowManager->GetObject(name) : nullptr;
    return StringCompare(name, StringID()) == 0 ? this : nullptr;
}

QelNumberID QelWindowObject::TakeNumber()
{
    // A root numbered 5 gives out 5 and moves on to 6; one without a positive number gives out 1
    // and becomes 2.
    const QelNumberID number = NumberID() > 0 ? NumberID() : 1;
    SetNumberID(NumberAfter(number));
    return number;
}

void QelWindowObject::AssignDefaultIdentifiers()
{
    // Children draw their numbers from their root, top-level objects from the window manager.
    QelWindowObject* counter = parent ? RootObject() : windowManager;
    if (NumberID() == 0)
        SetNumberID(counter ? counter->TakeNumber() : QelNumberID{1});
    else if (parent && NumberID() > 0 && counter->NumberID() <= NumberID())
        counter->SetNumberID(NumberAfter(NumberID()));

    // The name is built from the number, so the number must be settled first. A child numbered 7
    // becomes FIELD_7.
    if (!StringID())
        SetStringID(((parent ? fieldPrefix : ClassName()) + IntegerToText(NumberID())).c_str());
}

const QelIChar* QelWindowObject::SetHelpContext(const QelIChar* text)
{
    // Where the class fixes this option, any text passed in is dropped and null is stored.
    return helpContext = IsFixed(option::helpContext) ? nullptr : text;
}

const QelIChar* QelWindowObject::SetQuickTip(const QelIChar* text)
{
    return quickTip = IsFixed(option::quickTip) ? nullptr : text;
}

const QelIChar* QelWindowObject::SetHelpObjectTip(const QelIChar* text)
{
    return helpObjectTip = IsFixed(option::helpObjectTip) ? nullptr : text;
}

QelEventType QelWindowObject::CallUserFunction(const QelEvent& event, QelEventType code)
{
    // The hook may delete this object, hence the pins. Without a hook the answer is 0.
    return memberUserFunction ? WhilePinned([&] { return (this->*memberUserFunction)(event, code); }) : 0;
}

QelEventType QelWindowObject::DefaultUserFunction(const QelEvent& event, QelEventType code)
{
    if (!userFunction)
        return 0;
    // The application's function may alter its event, so it gets a copy with the position in this
    // object's coordinates.
    QelEvent bound = event;
    BindEvent(bound);
    return userFunction(this, bound, code);
}

const OptionRule* QelWindowObject::RuleFor(const Option& option) const
{
    // At this level only supportObject is fixed, to false; for any other option null leaves the
    // option's own policy in force.
    static constexpr OptionRule rules[] = {Fixed(option::supportObject, false)};
    return FindRule(rules, option, nullptr);
}

bool QelWindowObject::IsFixed(const Option& option) const
{
    const OptionRule* rule = RuleFor(option);
    return rule && rule->policy == OptionPolicy::Fixed;
}

namespace {

/// Whether the option is on for the object, or with `inherit` for any object above it too.
bool AnyAbove(const QelWindowObject* object, bool inherit, bool QelWindowObject::*option)
{
    // Without inherit the loop ends after the object itself. A null object gives false here but
    // true in AllAbove().
    for (; object; object = inherit ? object->Parent() : nullptr) {
        if (object->*option)
            return true;
    }
    return false;
}

/// Whether the option is on for the object, and with `inherit` for every object above it too.
bool AllAbove(const QelWindowObject* object, bool inherit, bool QelWindowObject::*option)
{
    for (; object; object = inherit ? object->Parent() : nullptr) {
        if (!(object->*option))
            return false;
    }
    return true;
}

} // namespace

bool QelWindowObject::AutomaticUpdate(bool inherit) const
{
    return AllAbove(this, inherit, &QelWindowObject::automaticUpdate);
}

bool QelWindowObject::Disabled(bool inherit) const
{
    return AnyAbove(this, inherit, &QelWindowObject::disabled);
}

bool QelWindowObject::Noncurrent(bool inherit) const
{
    return AnyAbove(this, inherit, &QelWindowObject::noncurrent);
}

bool QelWindowObject::Visible(bool inherit) const
{
    return AllAbove(this, inherit, &QelWindowObject::visible);
}

bool QelWindowObject::SetAutomaticUpdate(bool value)
{
    // Drawable() already sees the new value, so switching updates on repaints while switching them
    // off sends nothing.
    if (Change(option::automaticUpdate, automaticUpdate, value) && Drawable())
        Send(S_REDISPLAY);
    return automaticUpdate;
}

QelCoordinateType QelWindowObject::SetCoordinateType(QelCoordinateType type)
{
    const QelCoordinateType before = coordinateType;
    // Set() answers the value in force, so a difference means that the change was accepted. A
    // shown object's region is in pixels and must keep that unit.
    if (Set(option::coordinateType, coordinateType, type) != before && !Shown())
        region.coordinateType = coordinateType;
    return coordinateType;
}

bool QelWindowObject::SetDisabled(bool value)
{
    if (Change(option::disabled, disabled, value) && Shown())
        Send(S_REDISPLAY);
    return disabled;
}

bool QelWindowObject::SetFocus(bool value)
{
    if (IsFixed(option::focus))
        return Set(option::focus, focus, value);

    // Only gaining the focus can be refused this way; a false value passes unchanged.
    value = value && !Disabled(true) && !Noncurrent();
    return WhilePinned([&] {
        // NotifyFocus() does the actual change and may be refused, so the field is read again for
        // the answer. On a loss the parent is named instead of this object.
        if (value != focus && Shown())
            NotifyFocus(value ? this : parent, value);
        return focus;
    });
}

bool QelWindowObject::SetScreenObject(bool value)
{
    if (!Shown() || value == screenObject || IsFixed(option::screenObject))
        return Set(option::screenObject, screenObject, value);

    // Deregistering must see the old value and registering the new one, so the flag changes
    // between the two.
    Send(S_DEREGISTER_OBJECT);
    screenObject = value;
    Send(S_REGISTER_OBJECT);
    if (screenObject) {
        // Forgetting the displayed region makes the update treat the object as not yet placed.
        displayedRegion = notDisplayed;
        UpdateScreenRegion();
    } else {
        Send(S_REDISPLAY);
    }
    return screenObject;
}

bool QelWindowObject::SetSelected(bool value)
{
    // A disabled object cannot become selected, but its selection can still be cleared.
    if (!Change(option::selected, selected, value && !Disabled(true)))
        return selected;

    // A selection made before the object is shown does not count as a change.
    if (Shown())
        SetChanged(true);
    // The parent is told after the field has changed, so it finds the new state.
    if (auto* window = ClassCast<QelWindow>(parent))
        window->NotifySelection(this, selected);
    return selected;
}

bool QelWindowObject::SetVisible(bool value)
{
    if (Change(option::visible, visible, value) && Shown())
        RepaintForVisibility();
    return visible;
}

} // namespace qel
