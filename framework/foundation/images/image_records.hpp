#pragma once

#include "foundation/images/picture.hpp"

#include <memory>
#include <span>
#include <vector>

namespace qel {

/// A rectangle of colour indexes, row by row from the top. It is a value: it owns its pixels, or refers to static
/// ones that it never changes. A copy starts without a device image.
class QelImageRecord {
public:
    QelImageRecord() = default;
    /// Without an array, every pixel is transparent.
    QelImageRecord(int width, int height, const QelColor* array = nullptr, bool staticArray = false);
    QelImageRecord(PictureView picture) : QelImageRecord(picture.width, picture.height, picture.pixels, true) {}
    template <int Width, int Height>
    QelImageRecord(const Picture<Width, Height>& picture) : QelImageRecord(PictureView(picture))
    {}
    QelImageRecord(const QelImageRecord& other) { *this = other; }
    QelImageRecord& operator=(const QelImageRecord& other);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Null for an empty image.
    const QelColor* Array() const;
    std::span<const QelColor> Pixels() const { return {Array(), static_cast<std::size_t>(width) * height}; }
    bool StaticArray() const { return staticPixels != nullptr; }

    /// The pixels for changing: static ones are copied first, and the device image is dropped.
    std::span<QelColor> EditPixels();
    /// Empties a record that owns its pixels; static ones stay.
    void DestroyArray();
    void DropDeviceImage();

    /// What a display has made of the pixels, if it needs anything. It is freed with the last record that holds it.
    std::shared_ptr<const void> deviceImage;
    /// The device image is lent to other records, or borrowed from one.
    bool deviceShared = false;

private:
    int width = 0;
    int height = 0;
    const QelColor* staticPixels = nullptr;
    std::vector<QelColor> ownPixels;
};

struct QelBitmapRecord : QelImageRecord {
    using QelImageRecord::QelImageRecord;
};

struct QelIconStruct : QelImageRecord {
    using QelImageRecord::QelImageRecord;
};

/// A pointer's image. The hot spot is the pixel that points, counted from the top left corner.
struct QelMouseStruct : QelImageRecord {
    QelMouseStruct() = default;
    QelMouseStruct(int width, int height, const QelColor* array, int hotSpotX, int hotSpotY, bool staticArray)
        : QelImageRecord(width, height, array, staticArray), hotSpotX(hotSpotX), hotSpotY(hotSpotY)
    {}
    QelMouseStruct(PictureView picture, int hotSpotX, int hotSpotY)
        : QelImageRecord(picture), hotSpotX(hotSpotX), hotSpotY(hotSpotY)
    {}

    int hotSpotX = 0;
    int hotSpotY = 0;
};

} // namespace qel
