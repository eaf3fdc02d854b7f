/*
 * Gives bitmaps, icons and pointer images their storage, copying and streaming on top of one
 * shared image record. The base class does clearing and pixel replacement through Image(), which
 * each derived class answers with its own record. Plain record assignment drops the device image,
 * so copying between data objects takes a second step, BorrowDeviceImage, which brings over a
 * shared one. Streaming goes base first, then the numbers and pixels of the derived class, and the
 * read and write sides have to keep the same order.
 */
#include "foundation/images/image_data.hpp"

#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

/// The numbers that a stream holds between the size and the pixels.
using ExtraFields = std::initializer_list<int*>;

void ReadImage(QelFile& file, QelImageRecord& record, ExtraFields extras = {})
{
    // Stream order is width, height, extras, pixels. A 3 by 2 pointer with its hot spot at (1, 0)
    // is stored as 3, 2, 1, 0 and then six pixels.
    const int width = file.NextInt32();
    const int height = file.NextInt32();
    for (int* extra : extras)
        file.ReadInt(*extra);
    // The record's constructor clamps negative sizes to 0, so without this test a damaged size
    // would pass as an empty picture.
    if (width < 0 || height < 0)
        file.SetError(ERROR_FILE_READ);

    // The product is taken in 64 bits because two valid ints can exceed 32: 65536 by 65536 is
    // 4294967296.
    if (!file.Error() && file.Expect(std::int64_t{width} * height)) {
        // Assigning through the base reference replaces size and pixels only, so a hot spot
        // already read into the extras survives.
        record = QelImageRecord(width, height);
        if (record.Array())
            file.ReadBlock(record.EditPixels().data(), width, height);
    }
    // A failed read leaves an empty record and zero extras, never a half-filled picture.
    if (file.Error()) {
        record = QelImageRecord();
        for (int* extra : extras)
            *extra = 0;
    }
}

void WriteImage(QelFile& file, const QelImageRecord& record, ExtraFields extras = {})
{
    file.WriteInt(record.Width());
    file.WriteInt(record.Height());
    for (const int* extra : extras)
        file.WriteInt(*extra);
    // An image without pixels, such as 0 by 5, stores its size but no block; ReadImage skips the
    // block by the same test.
    if (record.Array())
        file.WriteBlock(record.Array(), record.Width(), record.Height());
}

// Has to run after the record is assigned, since assignment resets both fields. An unshared device
// image stays with its source.
void BorrowDeviceImage(QelImageRecord& record, const QelImageRecord& source)
{
    record.deviceShared = source.deviceShared;
    record.deviceImage = source.deviceShared ? source.deviceImage : nullptr;
}

} // namespace

// BeginLevel is an argument of the base constructor, so it runs before QelData's constructor does.
QelImageData::QelImageData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelImageData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
}

void QelImageData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelData::Write(persistence);
}

void QelImageData::Clear()
{
    const UpdateScope update(*this);
    // DestroyArray returns early for static pixels and never touches the device image, so that is
    // dropped separately.
    Image().DropDeviceImage();
    Image().DestroyArray();
    error = ERROR_NONE;
}

int QelImageData::SetImage(int width, int height, const QelColor* array)
{
    // Passing the present flag keeps a static image static, and the array must then outlive it. A
    // null array gives owned transparent pixels instead, so the image stops being static.
    return CopyImage(QelImageRecord(width, height, array, Image().StaticArray()));
}

int QelImageData::CopyImage(const QelImageRecord& source)
{
    const UpdateScope update(*this);
    // Only the base part is assigned: a pointer image keeps its hot spot whatever the source
    // holds.
    Image() = source;
    BorrowDeviceImage(Image(), source);
    return ERROR_NONE;
}

QelBitmapData::QelBitmapData(const QelBitmapRecord& record, RecordPart part) : bitmap(record)
{
    // Copying the record cleared the flag, so it is set again here; the device image itself is not
    // taken over.
    bitmap.deviceShared = part == RecordPart::Whole && record.deviceShared;
}

QelBitmapData::QelBitmapData(const QelBitmapData& other) : QelImageData(other), bitmap(other.bitmap)
{
    BorrowDeviceImage(bitmap, other.bitmap);
}

QelBitmapData::QelBitmapData(const QelIChar* name, QelDataPersistence& persistence)
    : QelImageData(name, BeginLevel<QelBitmapData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadImage(*file, bitmap);
}

void QelBitmapData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelImageData::Write(persistence);
    if (QelFile* file = level.File())
        WriteImage(*file, bitmap);
}

// The copied record starts with no device image and with the shared flag off.
QelIconData::QelIconData(const QelIconStruct& record) : icon(record) {}

QelIconData::QelIconData(const QelIconData& other) : QelImageData(other), icon(other.icon)
{
    BorrowDeviceImage(icon, other.icon);
}

QelIconData::QelIconData(const QelIChar* name, QelDataPersistence& persistence)
    : QelImageData(name, BeginLevel<QelIconData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadImage(*file, icon);
}

void QelIconData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelImageData::Write(persistence);
    if (QelFile* file = level.File())
        WriteImage(*file, icon);
}

QelMouseData::QelMouseData(const QelMouseStruct& record, RecordPart part) : mouse(record)
{
    // Pixels alone come with a hot spot at the top left corner; a whole record keeps the one just
    // copied.
    if (part == RecordPart::Whole)
        mouse.deviceShared = record.deviceShared;
    else
        mouse.hotSpotX = mouse.hotSpotY = 0;
}

QelMouseData::QelMouseData(const QelMouseData& other) : QelImageData(other), mouse(other.mouse)
{
    BorrowDeviceImage(mouse, other.mouse);
}

QelMouseData::QelMouseData(const QelIChar* name, QelDataPersistence& persistence)
    : QelImageData(name, BeginLevel<QelMouseData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // The extras must be listed in the same order as in Write, x before y.
    if (QelFile* file = level.File())
        ReadImage(*file, mouse, {&mouse.hotSpotX, &mouse.hotSpotY});
}

void QelMouseData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelImageData::Write(persistence);
    if (QelFile* file = level.File())
        WriteImage(*file, mouse, {&mouse.hotSpotX, &mouse.hotSpotY});
}

int QelMouseData::SetHotSpot(int x, int y)
{
    // No UpdateScope is opened here, unlike in CopyImage and Clear.
    mouse.hotSpotX = x;
    mouse.hotSpotY = y;
    return ERROR_NONE;
}

} // namespace qel
