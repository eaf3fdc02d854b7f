/*
 * Holds a scroll range with its position, and moves the position into the bounds as values are
 * set. Setting one field or all of them goes through `SetScrollStruct`, which opens an
 * `UpdateScope` only when something differs, while `SetCurrentQuietly` opens none. Reading and
 * writing walk the same table of fields, so their order agrees.
 */
#include "foundation/values/scroll_data.hpp"

#include "foundation/core/lifetime.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

// This order is the stored one: moving a field here would bring values already written back in the
// wrong members.
constexpr std::int32_t QelScrollStruct::*storedFields[] = {
    &QelScrollStruct::current, &QelScrollStruct::minimum, &QelScrollStruct::maximum,
    &QelScrollStruct::showing, &QelScrollStruct::delta,
};

/// The bounds may cross while they are set one at a time, which rules out `std::clamp`.
QelScrollStruct Clamped(QelScrollStruct values)
{
    values.current = values.current < values.minimum ? values.minimum : std::min(values.current, values.maximum);
    return values;
}

} // namespace

// The parameters end in `delta, showing` but the struct in `showing, delta`. All are integers, so
// a mix-up would compile.
QelScrollData::QelScrollData(int minimum, int maximum, int current, int delta, int showing)
    : QelScrollData(QelScrollStruct{current, minimum, maximum, showing, delta})
{}

QelScrollData::QelScrollData(const QelScrollStruct& values) : scroll(Clamped(values)) {}

QelScrollData::QelScrollData(const QelScrollData& other) : QelData(other), scroll(Clamped(other.scroll)) {}

QelScrollData::QelScrollData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelScrollData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        for (const auto field : storedFields)
            file->ReadInt32(scroll.*field);
    }
}

void QelScrollData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelData::Write(persistence);
    if (QelFile* file = level.File()) {
        for (const auto field : storedFields)
            file->WriteInt32(scroll.*field);
    }
}

void QelScrollData::Clear()
{
    if (scroll == cleared)
        return;
    const UpdateScope update(*this);
    scroll = cleared;
    error = ERROR_NONE;
}

int QelScrollData::SetScroll(int minimum, int maximum, int current, int delta, int showing)
{
    return SetScrollStruct({current, minimum, maximum, showing, delta});
}

int QelScrollData::SetScrollStruct(const QelScrollStruct& values)
{
    // Compared after clamping: with the position at a maximum of 100, asking for 150 changes
    // nothing.
    if (const QelScrollStruct clamped = Clamped(values); clamped != scroll) {
        const UpdateScope update(*this);
        scroll = clamped;
    }
    return ERROR_NONE;
}

void QelScrollData::SetCurrentQuietly(int value)
{
    scroll.current = value;
    scroll = Clamped(scroll);
}

int QelScrollData::Set(std::int32_t QelScrollStruct::*field, int value)
{
    // The pin also covers the return, which reads a member after the update. The answer can differ
    // from `value`: a `current` of 150 in a range of 0 to 100 answers 100.
    const Pin pin(this);
    QelScrollStruct values = scroll;
    values.*field = value;
    SetScrollStruct(values);
    return scroll.*field;
}

} // namespace qel
