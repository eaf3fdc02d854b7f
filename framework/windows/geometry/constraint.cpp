/*
 * Carries a constraint from storage to its effect on an object. Initialization gives it a number
 * and a name and binds its links to objects; each later size event converts the object's region to
 * pixels, hands it to the derived class's Place() and sets the region that comes back. An empty
 * answer leaves the object alone. Derived classes read and write their own fields after the
 * object's number, in the same file.
 */
#include "windows/geometry/constraint.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "windows/geometry/geometry_manager.hpp"

namespace qel {
namespace {

constexpr const QelIChar* namePrefix = "CONSTRAINT_";

constexpr OptionBit<EdgeRule> storedEdgeOptions[] = {{0x0001, &EdgeRule::stretch}, {0x0002, &EdgeRule::opposite}};

} // namespace

QelConstraint::QelConstraint(const QelIChar* name, QelObjectPersistence& persistence)
{
    // The name is set first because the file is opened under it.
    persistence.OpenFile(SetStringID(name), FILE_READ);
    if (QelFile* file = persistence.CurrentFile())
        link.SetNumber(file->NextInt16());
}

void QelConstraint::Write(QelObjectPersistence& persistence)
{
    if (persistence.OpenFile(StringID(), FILE_REPLACE) == ERROR_NONE)
        persistence.CurrentFile()->WriteInt16(link.NumberToStore());
    persistence.AddObjectConstructor(ClassName(), ClassID(), ReadFunction());
}

QelEventType QelConstraint::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_INITIALIZE: return Initialize();
    case S_COMPUTE_SIZE: return Apply();
    default: return S_ERROR;
    }
}

QelEventType QelConstraint::Initialize()
{
    AssignDefaultIdentifiers();
    ObjectIndex ownIndex(manager ? manager->Parent() : nullptr);
    // During a joint initialization the manager lends one index to all its constraints. A
    // constraint initialized by itself uses its own, built on the manager's parent.
    Bind(manager && manager->sharedIndex ? *manager->sharedIndex : ownIndex);
    return S_INITIALIZE;
}

void QelConstraint::AssignDefaultIdentifiers()
{
    if (!manager)
        return;
    // The number must be settled before the name, which is built from it: number 12 gives
    // "CONSTRAINT_12".
    if (NumberID() == 0 && manager->Parent())
        SetNumberID(manager->RootObject()->TakeNumber());
    if (IsEmpty(StringID()))
        SetStringID((namePrefix + IntegerToText(NumberID())).c_str());
}

QelEventType QelConstraint::Apply()
{
    QelWindowObject* object = Object();
    if (!object || !QelGlobals::display)
        return S_ERROR;

    // The window numbers its children only after it has initialized its manager.
    link.NoteNumber();
    if (const std::optional<QelRegion> region = Place(RegionInPixels(*object)))
        object->SetRegion(*region);
    return S_COMPUTE_SIZE;
}

std::int64_t QelConstraint::LengthInPixels(int length, Axis axis) const
{
    const QelDisplay& display = *QelGlobals::display;
    const bool horizontal = axis == Axis::Horizontal;
    const std::int64_t asCells = std::int64_t{length} * (horizontal ? display.cellWidth : display.cellHeight);
    switch (Object()->CoordinateType()) {
    case QEL_CELL: return asCells;
    case QEL_MINICELL:
        // Multiplying before dividing keeps the fraction of a cell. Five minicells with cells 8
        // wide and a ratio of 1 to 10 give 40 * 1 / 10 = 4 pixels.
        return horizontal ? asCells * display.miniNumeratorX / display.miniDenominatorX
                          : asCells * display.miniNumeratorY / display.miniDenominatorY;
    default: return length;
    }
}

QelRegion QelConstraint::RegionInPixels(const QelWindowObject& object)
{
    QelRegion region = object.Region();
    object.ConvertRegion(region, QEL_PIXEL);
    return region;
}

std::optional<QelRegion> QelConstraint::ParentArea() const
{
    QelWindowObject* parent = Object()->Parent();
    if (!parent)
        return {};
    const QelRegion client = parent->MaxRegion();
    // Shifts the area so that it starts at 0: a client area from 10 to 109 becomes 0 to 99.
    return client.Moved(-client.left, -client.top);
}

std::uint16_t EdgeConstraint::PackEdge() const
{
    // The side takes the top four bits and the options the low ones, so a side of value 2 with
    // stretch on is stored as 0x2001.
    return edge.side << kindShift | PackOptions(edge, storedEdgeOptions);
}

void EdgeConstraint::UnpackEdge(std::uint16_t word)
{
    edge.side = static_cast<QelConstraintSide>(word >> kindShift);
    UnpackOptions(edge, storedEdgeOptions, word);
}

} // namespace qel
