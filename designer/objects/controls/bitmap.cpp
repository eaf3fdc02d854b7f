#include "designer/objects/controls/bitmap.hpp"

#include "containers/pictures/bitmap.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage bitmapPage{700, "Bitmap"};

const QelIChar* GetBitmapName(QelBitmap& bitmap)
{
    return NameOf(bitmap.BitmapData());
}

void SetBitmapName(QelBitmap& bitmap, const QelIChar* name)
{
    if (View(name) != View(GetBitmapName(bitmap)))
        bitmap.SetBitmapData(StoredData<QelBitmapData>(name));
}

constexpr QelPropertyDescriptor bitmapPropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::supportObject),
    Removed(property::helpContext),
    Removed(property::noncurrent),
    Removed(property::selected),

    Name<GetBitmapName, SetBitmapName>(property::bitmapName, bitmapPage, "Bitmap name", OfferStored<QelBitmapData>,
                                       "StringID of QelBitmapData to display"),
    Flag<&QelBitmap::AutoSize, &QelBitmap::SetAutoSize>(property::bitmapAutoSize, bitmapPage, "Auto size",
                                                        "Adjust region to exactly fit QelBitmapData"),
};

struct BitmapDesign {
    using Base = QelBitmap;
    static constexpr DesignRules rules{.afterCopy = ShareBitmap<QelBitmap>};
    static QelPropertyList Properties() { return {WindowObjectProperties(), bitmapPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        auto* bitmap = new Class(0, 0, 50, 50);
        bitmap->SetCoordinateType(QEL_PIXEL);
        return bitmap;
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerBitmap = Design<BitmapDesign>::New<>;

} // namespace qel::designer
