/*
 * Runs a window's layout rules as one of its support objects. Constraints enter through Add() or
 * from storage, and their `manager` pointer marks them as owned. Initialization binds them all
 * through one shared index, and each size event then applies them in list order. Since a
 * constraint starts from the region its object has at that moment, a later one builds on what an
 * earlier one set: an attachment may stretch an object, and a width limit after it then trims the
 * result.
 */
#include "windows/geometry/geometry_manager.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/frame_parts.hpp"
#include "windows/core/stored_members.hpp"

namespace qel {
namespace {

/// A window leaves no room for a support object that lies here.
constexpr QelRegion nowhere{-1, -1, -1, -1, QEL_PIXEL};

} // namespace

QelGeometryManager::QelGeometryManager() : QelWindowObject(0, 0, 0, 0)
{
    BecomeSupportObject();
}

QelGeometryManager::QelGeometryManager(const QelGeometryManager& other) : QelWindowObject(other)
{
    // A constraint belongs to one manager only, so the copy gets duplicates, added in the same
    // order.
    for (const QelConstraint* constraint : other)
        Add(constraint->Duplicate());
}

QelGeometryManager::QelGeometryManager(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelGeometryManager>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // Follows the base's reading, so that the fixed settings replace stored ones.
    BecomeSupportObject();
    if (level.File() && persistence.Error() == ERROR_NONE)
        ReadConstraints(persistence);
}

void QelGeometryManager::BecomeSupportObject()
{
    supportObject = true;
    disabled = true;
    regionType = QEL_AVAILABLE_REGION;
    IdentifyFramePart(*this, QEL_NUMID_GEOMETRY);
}

void QelGeometryManager::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (level.File())
        WriteConstraints(persistence);
}

void QelGeometryManager::ReadConstraints(QelObjectPersistence& persistence)
{
    for (QelElement* member : ReadMembers(persistence, LevelType::Stream)) {
        if (auto* constraint = ClassCast<QelConstraint>(member))
            Add(constraint);
        else
            DeleteElement(member);
    }
}

void QelGeometryManager::NameConstraints()
{
    std::vector<QelElement*> constraints;
    for (QelConstraint* constraint : *this) {
        // Default names are given first, so that the pass below can also settle a clash between a
        // default name and a chosen one.
        if (IsEmpty(constraint->StringID()))
            constraint->AssignDefaultIdentifiers();
        constraints.push_back(constraint);
    }
    MakeNamesUnique(constraints);
}

void QelGeometryManager::WriteConstraints(QelObjectPersistence& persistence)
{
    NameConstraints();
    for (QelConstraint* constraint : *this) {
        persistence.PushLevel(constraint->ClassName(), constraint->ClassID(), LevelType::Stream);
        constraint->Write(persistence);
        // The level is popped even when the write failed, which keeps pushes and pops paired. The
        // first error ends the loop, and the constraints after it are not written.
        if (persistence.PopLevel().Error() != ERROR_NONE)
            return;
    }
}

void QelGeometryManager::Adopt(QelConstraint* constraint, QelConstraint* position)
{
    // A constraint that already has a manager stays where it is, so adding it twice does no harm
    // to either list. Add() still answers the pointer, which therefore does not tell whether it
    // was taken over.
    if (!constraint || constraint->manager)
        return;
    Insert(constraint, position);
    constraint->manager = this;
}

QelConstraint* QelGeometryManager::Subtract(QelConstraint* constraint)
{
    if (Contains(constraint)) {
        QelList::Subtract(constraint);
        // Clearing the pointer lets another manager adopt the constraint, since Adopt() refuses
        // one that has it set.
        constraint->manager = nullptr;
    }
    return constraint;
}

QelEventType QelGeometryManager::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_ADD_OBJECT: Add(ClassCast<QelConstraint>(event.object)); return event.type;
    case S_SUBTRACT_OBJECT: Subtract(ClassCast<QelConstraint>(event.object)); return event.type;
    case S_CREATE: return Create();
    case S_INITIALIZE: return Initialize(event);
    case S_COMPUTE_SIZE: return ApplyConstraints(event);
    // Other events stop here and do not reach QelWindowObject.
    default: return S_UNKNOWN;
    }
}

QelEventType QelGeometryManager::Create()
{
    // The constraints must be bound to their objects before the parent is told to lay itself out.
    Send(S_INITIALIZE);
    if (parent)
        parent->Send(N_SIZE);
    return S_CREATE;
}

QelEventType QelGeometryManager::Initialize(const QelEvent& event)
{
    const QelEventType reply = QelWindowObject::Event(event);
    ObjectIndex index(parent);
    // Declared after the index, and so destroyed before it: the shared pointer is put back while
    // the index still exists.
    const ScopedValue<ObjectIndex*> sharing(sharedIndex, &index);
    for (QelConstraint* constraint : *this)
        constraint->Event(event);
    return reply;
}

QelEventType QelGeometryManager::ApplyConstraints(const QelEvent& event)
{
    region = nowhere;
    for (QelConstraint* constraint : *this)
        constraint->Event(event);
    return S_COMPUTE_SIZE;
}

const OptionRule* QelGeometryManager::RuleFor(const Option& option) const
{
    // The values for `disabled`, `supportObject` and `regionType` repeat what
    // BecomeSupportObject() sets, and must change along with it.
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::automaticUpdate, true),
        Fixed(option::bordered, false),
        Fixed(option::coordinateType, QEL_PIXEL),
        Fixed(option::copyDraggable, false),
        Fixed(option::disabled, true),
        Fixed(option::focus, false),
        Fixed(option::helpContext),
        Fixed(option::helpObjectTip),
        Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false),
        Fixed(option::noncurrent, true),
        Fixed(option::osDraw, false),
        Fixed(option::parentDrawBorder, false),
        Fixed(option::parentDrawFocus, false),
        Fixed(option::parentPalette, false),
        Fixed(option::quickTip),
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Fixed(option::selected, false),
        Fixed(option::supportObject, true),
        Fixed(option::visible, false),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

} // namespace qel
