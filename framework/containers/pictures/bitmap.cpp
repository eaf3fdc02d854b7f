/*
 * Shows a picture in a window object, and stores and reloads it with the object's options. A new
 * picture or an S_REDISPLAY_DATA event leads to RefreshImage, whose S_COMPUTE_SIZE message
 * ComputeSize answers before the repaint is sent. Draw paints the picture unscaled from the top
 * left corner of its region. Write and the reading constructor depend on the same order of fields.
 */
#include "containers/pictures/bitmap.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/justification.hpp"

namespace qel {
namespace {

/// What automatic sizing adds to the picture's width and height: room for a border.
constexpr int borderRoom = 4;

} // namespace

// The bit goes into stored objects, so 0x0001 has to stay with autoSize and a further option needs
// a bit of its own.
const OptionBit<QelBitmap> QelBitmap::storedOptions[] = {{0x0001, &QelBitmap::autoSize}};

QelBitmap::QelBitmap(int left, int top, int width, int height, QelBitmapData* data)
    : QelWindowObject(left, top, width, height)
{
    noncurrent = true;
    osDraw = false;
    bitmapData.Reset(data);
}

QelBitmap::QelBitmap(const QelBitmap& other) : QelWindowObject(other), autoSize(other.autoSize)
{
    bitmapData.CopyOrShare(other.bitmapData);
}

QelBitmap::QelBitmap(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelBitmap>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        const OwnedText dataName = file->NextString();
        // The options are read before the data is built, because Write puts them between the
        // data's name and the data itself.
        UnpackOptions(*this, storedOptions, file->NextUInt16());
        if (!IsEmpty(dataName))
            bitmapData.Reset(new QelBitmapData(dataName, persistence));
    }
}

void QelBitmap::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteString(bitmapData ? bitmapData->StringID() : "");
        file->WriteUInt16(PackOptions(*this, storedOptions));
        if (bitmapData)
            bitmapData->Write(persistence);
    }
}

int QelBitmap::SetBitmapData(QelBitmapData* data)
{
    bitmapData.Reset(data);
    return RefreshImage();
}

int QelBitmap::RefreshImage()
{
    if (Shown()) {
        // ComputeSize may change the region, so it runs before the screen region is updated and
        // the repaint is sent. A bitmap that is not shown skips all three.
        Send(S_COMPUTE_SIZE);
        UpdateScreenRegion();
        Send(S_REDISPLAY);
    }
    return ERROR_NONE;
}

bool QelBitmap::SetAutoSize(bool on)
{
    return Set(option::autoSize, autoSize, on);
}

const OptionRule* QelBitmap::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::changed, false),   Fixed(option::copyDraggable, false),
        Fixed(option::focus, false),         Fixed(option::helpContext),      Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false), Fixed(option::noncurrent, true), Fixed(option::osDraw, false),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

QelEventType QelBitmap::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_REDISPLAY_DATA: RefreshImage(); return event.type;
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelBitmap::ComputeSize(const QelEvent& event)
{
    if (autoSize && bitmapData) {
        // Both edges are inclusive, hence the -1: a picture 32 wide at left 10 gives right = 10 +
        // 32 + 4 - 1 = 45, which makes 36 columns.
        region.right = region.left + bitmapData->Width() + borderRoom - 1;
        region.bottom = region.top + bitmapData->Height() + borderRoom - 1;
    }
    return QelWindowObject::Event(event);
}

QelEventType QelBitmap::Draw(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    if (bordered)
        DrawBorder(pass.region, code);
    DrawBackground(pass.region, code);
    if (bitmapData) {
        // The clip is narrowed to the region as the border left it, so that a picture larger than
        // the region does not paint over the border.
        DrawingPass::NarrowClip(pass.region);
        display->Bitmap(pass.region.left, pass.region.top, bitmapData->Bitmap());
    }
    return code;
}

} // namespace qel
