// The stored form that every window object begins with.

#include "windows/core/window_object.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

// The second option word holds two small numbers.
constexpr int typeBits = 4;
// Four bits give a mask of 15, the largest value that either number can have.
constexpr int typeMask = (1 << typeBits) - 1;

// Reading and writing both walk this list, so its order is the order of the edges in the stream.
constexpr int QelRegion::*storedEdges[] = {&QelRegion::left, &QelRegion::top, &QelRegion::right, &QelRegion::bottom};

} // namespace

// These bits are part of the stored form: giving one to another option would change the meaning of
// files already written. The word has sixteen bits, and 0x4000 and 0x8000 are not used here.
const OptionBit<QelWindowObject> QelWindowObject::storedOptions[] = {
    {0x0001, &QelWindowObject::acceptDrop},      {0x0002, &QelWindowObject::bordered},
    {0x0004, &QelWindowObject::copyDraggable},   {0x0008, &QelWindowObject::linkDraggable},
    {0x0010, &QelWindowObject::moveDraggable},   {0x0020, &QelWindowObject::noncurrent},
    {0x0040, &QelWindowObject::disabled},        {0x0080, &QelWindowObject::osDraw},
    {0x0100, &QelWindowObject::selected},        {0x0200, &QelWindowObject::supportObject},
    {0x0400, &QelWindowObject::visible},         {0x0800, &QelWindowObject::parentDrawBorder},
    {0x1000, &QelWindowObject::parentDrawFocus}, {0x2000, &QelWindowObject::parentPalette},
};

// If the stream cannot be opened there may be no current file; the fields are then not read, and
// error tells the caller why.
QelWindowObject::QelWindowObject(const QelIChar* name, QelObjectPersistence& persistence)
{
    persistence.OpenFile(SetStringID(name), FILE_READ);
    if (QelFile* file = persistence.CurrentFile())
        ReadFields(*file, persistence);
    error = persistence.Error();
}

// The object is returned even when reading failed, so the caller has to check its error. It is
// allocated here and the caller must take charge of it.
QelElement* QelWindowObject::Read(const QelIChar* name, QelObjectPersistence& persistence)
{
    return new QelWindowObject(name, persistence);
}

int QelWindowObject::ReadCoordinate(QelFile& file)
{
    // Far beyond any screen, and still safe to convert and to add up.
    constexpr int limit = 1 << 24;
    const int value = file.NextInt32();
    if (-limit <= value && value <= limit)
        return value;
    // A value out of range marks the file as unreadable, and 0 stands in for it so that the region
    // still holds usable numbers.
    file.SetError(ERROR_FILE_READ);
    return 0;
}

// The stream has no field names, so this must take the same fields in the same order and widths as
// WriteFields puts them.
void QelWindowObject::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    SetNumberID(file.NextInt16());
    for (const auto edge : storedEdges)
        region.*edge = ReadCoordinate(file);

    UnpackOptions(*this, storedOptions, file.NextUInt16());
    const int types = file.NextUInt16();
    // The edges read above get their unit only here. A word of 0x21 gives coordinate type 1 from
    // the low four bits and region type 2 from the next four.
    region.coordinateType = coordinateType = static_cast<QelCoordinateType>(types & typeMask);
    regionType = static_cast<QelRegionType>(types >> typeBits & typeMask);

    helpContext = file.NextString();
    quickTip = file.NextString();
    helpObjectTip = file.NextString();
    userFlags = file.NextUInt16();
    userStatus = file.NextUInt16();
    userText = file.NextString();

    // Each name is taken from the stream even if it turns out to be null, which leaves the member
    // as it was and keeps the next read in step.
    if (const OwnedText name = file.NextString())
        userFunction = persistence.GetUserFunction(name);
    if (const OwnedText name = file.NextString())
        userObject = persistence.GetUserObject(name);
    if (const OwnedText name = file.NextString())
        paletteData.Reset(new QelPaletteData(name, persistence));
}

void QelWindowObject::Write(QelObjectPersistence& persistence)
{
    persistence.AddObjectConstructor(ClassName(), ClassID(), ReadFunction());
    // An object needs a name to be stored under, so one without gets the prefix followed by its
    // number, and keeps that name afterwards.
    if (IsEmpty(StringID()))
        SetStringID((fieldPrefix + IntegerToText(NumberID())).c_str());

    if (persistence.OpenFile(StringID(), FILE_REPLACE) == ERROR_NONE)
        WriteFields(*persistence.CurrentFile(), persistence);
    // Copied only when there is an error, so a successful write does not clear one that the object
    // already had.
    if (persistence.Error() != ERROR_NONE)
        SetError(persistence.Error());
}

void QelWindowObject::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteInt16(NumberID());
    // A copy is converted, leaving the live region alone. The edges must be in coordinateType,
    // because ReadFields gives them that unit.
    QelRegion stored = region;
    ConvertRegion(stored, coordinateType);
    for (const auto edge : storedEdges)
        file.WriteInt32(stored.*edge);

    file.WriteUInt16(PackOptions(*this, storedOptions));
    // Coordinate type 1 and region type 2 are stored as 1 + 2 * 16 = 33.
    file.WriteUInt16((coordinateType & typeMask) | (regionType & typeMask) << typeBits);

    file.WriteString(helpContext);
    file.WriteString(quickTip);
    file.WriteString(helpObjectTip);
    file.WriteUInt16(userFlags);
    file.WriteUInt16(userStatus);
    file.WriteString(userText);

    const QelIChar* functionName = UserFunctionName(userFunction, persistence);
    const QelIChar* objectName = UserObjectName(userObject, persistence);
    file.WriteString(functionName);
    file.WriteString(objectName);
    file.WriteString(paletteData ? paletteData->StringID() : nullptr);

    WriteHookName(persistence, userFunctionEntry, functionName, ID_USER_FUNCTION);
    WriteHookName(persistence, userObjectEntry, objectName, ID_USER_OBJECT);
    // The stream above holds only the palette data's name; its contents are written separately,
    // after the object's own fields.
    if (paletteData)
        paletteData->Write(persistence);
}

// Stores the name a second time, in an entry of its own. A null name, or persistence without a
// current file system, leaves nothing to do and is no error.
void QelWindowObject::WriteHookName(QelObjectPersistence& persistence, const QelIChar* entry, const QelIChar* name,
                                    QelClassID kind)
{
    QelFileSystem* fileSystem = persistence.CurrentFileSystem();
    if (!name || !fileSystem)
        return;

    std::unique_ptr<QelFile> file = fileSystem->Open(entry, FILE_REPLACE, {name, kind});
    if (file)
        file->WriteString(name);
    // Worked out before the file is moved into Close, since the pointer is empty after that.
    const bool written = file && file->Error() == ERROR_NONE;
    // Close stands first so that it runs even when the writing failed; with the operands swapped,
    // a failed write would skip it.
    if (fileSystem->Close(std::move(file)) != 0 || !written)
        persistence.SetError(ERROR_FILE_WRITE);
}

// A null result goes into the object's stream as a null string and makes WriteHookName skip the
// separate entry.
const QelIChar* QelWindowObject::UserFunctionName(QelUserFunction function, QelObjectPersistence& persistence)
{
    return persistence.UserFunctionName(function);
}

const QelIChar* QelWindowObject::UserObjectName(void* object, QelObjectPersistence& persistence)
{
    return persistence.UserObjectName(object);
}

} // namespace qel
