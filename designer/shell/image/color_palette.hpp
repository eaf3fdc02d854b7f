#pragma once

#include "designer/protocol/names/image.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "windows/core/window_object.hpp"

namespace qel::designer {

class ImageObject;

/// The image editor's colours: a square that shows the colours of the two buttons, and a swatch for each colour. A
/// click on a swatch gives it to the button that clicked; in erase mode it becomes the colour of empty pixels.
///
/// It is stored as a plain window object, under its own class name, in the editor's resource.
class ColorPalette : public QelWindowObject {
    QEL_STORED_CLASS(ColorPalette, QelWindowObject, ID_COLOR_PALETTE)

    static constexpr int standardColors = 16;
    static constexpr int withEmptyColors = 20;

    ColorPalette(const ColorPalette& other) = default;
    ColorPalette(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    int ColorCount() const { return colorCount; }
    void SetColorCount(int count);

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    ImageObject* Canvas();
    QelEventType Choose(const QelEvent& event, QelEventType code);

    int colorCount = standardColors;
};

} // namespace qel::designer
