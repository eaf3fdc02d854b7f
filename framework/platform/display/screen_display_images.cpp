// Bitmaps and icons. A device image is a copy of the record's pixels, and its transparent ones are its mask.

#include "platform/display/screen_display.hpp"

namespace qel {

namespace {

// Pixels reach the canvas without translation, so both sides must mean the same value by
// "transparent".
static_assert(TRANSPARENT == host::transparentIndex);

host::ImageView ViewOf(const QelImageRecord& image)
{
    return {image.Array(), image.Width(), image.Height()};
}

// The handle is untyped, and this cast holds because MakeDeviceImage stores a QelImageRecord in
// it. An empty handle gives null.
const QelImageRecord* DeviceImageOf(const QelImageRecord& record)
{
    return static_cast<const QelImageRecord*>(record.deviceImage.get());
}

int MakeDeviceImage(QelImageRecord& record)
{
    if (!record.Array())
        return DISPLAY_NOTHING_TO_CONVERT;
    // An image marked as shared is not replaced. With an empty handle the mark does not matter,
    // and a new image is made.
    if (record.deviceShared && record.deviceImage)
        return DISPLAY_IMAGE_NOT_OWNED;
    record.deviceImage = std::make_shared<const QelImageRecord>(record.Width(), record.Height(), record.Array());
    return DISPLAY_OK;
}

int RestorePixels(QelImageRecord& record)
{
    if (record.StaticArray())
        return DISPLAY_IMAGE_NOT_OWNED;
    if (!record.deviceImage)
        return DISPLAY_NOTHING_TO_CONVERT;

    // Assigning pixels drops the device image, which is still right for them.
    const std::shared_ptr<const void> deviceImage = record.deviceImage;
    const bool shared = record.deviceShared;
    // The local handle keeps the source alive while the assignment drops the record's own
    // reference to it.
    record = *DeviceImageOf(record);
    record.deviceImage = deviceImage;
    record.deviceShared = shared;
    return DISPLAY_OK;
}

int ReleaseDeviceImage(QelImageRecord& record)
{
    // Drops this record's reference; the image itself lives on while another holder has one.
    record.deviceImage.reset();
    return DISPLAY_OK;
}

} // namespace

int QelScreenDisplay::Bitmap(int left, int top, QelBitmapRecord& record)
{
    // The result can be ignored: if conversion fails the handle stays empty, and DrawDeviceImage
    // answers DISPLAY_EMPTY_SHAPE.
    if (!record.deviceImage)
        ConvertBitmap(record);
    return DrawDeviceImage(left, top, record);
}

int QelScreenDisplay::ConvertBitmap(QelBitmapRecord& record)
{
    return MakeDeviceImage(record);
}

int QelScreenDisplay::ConvertBitmapBack(QelBitmapRecord& record)
{
    return RestorePixels(record);
}

int QelScreenDisplay::DestroyBitmapHandle(QelBitmapRecord& record)
{
    return ReleaseDeviceImage(record);
}

int QelScreenDisplay::Icon(int left, int top, QelIconStruct& record)
{
    if (!record.deviceImage)
        ConvertIcon(record);
    return DrawDeviceImage(left, top, record);
}

int QelScreenDisplay::ConvertIcon(QelIconStruct& record)
{
    return MakeDeviceImage(record);
}

int QelScreenDisplay::ConvertIconBack(QelIconStruct& record)
{
    return RestorePixels(record);
}

int QelScreenDisplay::DestroyIconHandle(QelIconStruct& record)
{
    return ReleaseDeviceImage(record);
}

int QelScreenDisplay::DrawDeviceImage(int left, int top, const QelImageRecord& record)
{
    const QelImageRecord* const image = DeviceImageOf(record);
    if (!image)
        return DISPLAY_EMPTY_SHAPE;
    const host::Point corner = ToPixels(left, top);
    // Scale and origin move the corner but not the size: at scale 2/1 an image 32 pixels wide
    // still covers 32 pixels.
    const int result = Paint(host::Rect::At(corner, image->Width(), image->Height()),
                             [&](host::Canvas& canvas) { canvas.DrawMasked(OnScreen(corner), ViewOf(*image)); });
    // Whatever else Paint answers is reported to the caller as an invisible image.
    return result == DISPLAY_OK ? DISPLAY_OK : DISPLAY_IMAGE_INVISIBLE;
}

// Reads the record's own pixels, not its device image, and takes the target as pixels, without the
// scale and origin that Bitmap and Icon apply.
int QelScreenDisplay::StretchImage(const QelRegion& target, const QelImageRecord& image)
{
    const host::Rect box = ToRect(target);
    return Paint(box, [&](host::Canvas& canvas) { canvas.Stretch(OnScreen(box), ViewOf(image)); });
}

} // namespace qel
