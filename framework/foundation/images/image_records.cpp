/*
 * Keeps a rectangle of colour indexes either in an owned vector or as a pointer to static pixels,
 * and turns the second into the first when someone wants to edit. Changes to the pixels through
 * assignment or EditPixels drop the device image.
 */
#include "foundation/images/image_records.hpp"

#include <algorithm>

namespace qel {

QelImageRecord::QelImageRecord(int width, int height, const QelColor* array, bool staticArray)
    : width(std::max(width, 0)), height(std::max(height, 0))
{
    // The parameters hide the members here, so Width() and Height() fetch the clamped sizes: -3 by
    // 5 counts 0 pixels.
    const std::size_t count = static_cast<std::size_t>(Width()) * Height();
    if (!array)
        ownPixels.assign(count, TRANSPARENT);
    else if (staticArray)
        staticPixels = array;
    else
        ownPixels.assign(array, array + count);
}

QelImageRecord& QelImageRecord::operator=(const QelImageRecord& other)
{
    if (this != &other) {
        width = other.width;
        height = other.height;
        staticPixels = other.staticPixels;
        ownPixels = other.ownPixels;
        DropDeviceImage();
    }
    return *this;
}

const QelColor* QelImageRecord::Array() const
{
    return ownPixels.empty() ? staticPixels : ownPixels.data();
}

std::span<QelColor> QelImageRecord::EditPixels()
{
    // The temporary copies the static pixels, and assigning it clears the static pointer.
    if (StaticArray())
        *this = QelImageRecord(width, height, staticPixels);
    DropDeviceImage();
    return ownPixels;
}

void QelImageRecord::DestroyArray()
{
    // Static pixels leave the vector empty, so such a record keeps its size too.
    if (ownPixels.empty())
        return;
    ownPixels = std::vector<QelColor>();
    width = height = 0;
}

void QelImageRecord::DropDeviceImage()
{
    deviceImage.reset();
    deviceShared = false;
}

} // namespace qel
