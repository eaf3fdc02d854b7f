/*
 * Serves the property sheet as a view of the image editor. The accessors in the table reach
 * through the data object to the editor and its canvas, so the object keeps no type or size of its
 * own. New is also the read function for stored bitmaps and icons: it makes the object, which
 * opens the editor, then loads the record and hands it over. Copies have no editor, so code that
 * can run on a copy has to test for null first.
 */
#include "designer/shell/image/image_data.hpp"

#include "designer/protocol/property_rows.hpp"
#include "designer/shell/image/image_canvas.hpp"
#include "designer/shell/image/image_editor.hpp"
#include "foundation/storage/data_persistence.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage imagePage{730, "Image Data"};
constexpr PropertyChoice typeChoices[] = {{"Bitmap", 1}, {"Icon", 2}};

int TypeOf(DesignerImageData& data)
{
    return static_cast<int>(data.Editor()->Type());
}

void SetTypeOf(DesignerImageData& data, int type)
{
    // The sheet passes a plain number, so a value that is neither type is dropped before the cast
    // and the editor keeps the type it had.
    if (type == static_cast<int>(ImageType::Bitmap) || type == static_cast<int>(ImageType::Icon))
        data.Editor()->SetType(static_cast<ImageType>(type));
}

int WidthOf(DesignerImageData& data)
{
    return data.Editor()->Canvas().Image().Width();
}

void SetWidthOf(DesignerImageData& data, int width)
{
    data.Editor()->SetImageWidth(width);
}

int HeightOf(DesignerImageData& data)
{
    return data.Editor()->Canvas().Image().Height();
}

void SetHeightOf(DesignerImageData& data, int height)
{
    data.Editor()->SetImageHeight(height);
}

constexpr QelPropertyDescriptor imageProperties[] = {
    Choice<TypeOf, SetTypeOf>(property::imageType, imagePage, "Type", typeChoices,
                              "File type of image file (non portable)"),
    Number<WidthOf, SetWidthOf>(property::imageWidth, imagePage, "Width", "Width of image in pixels"),
    Number<HeightOf, SetHeightOf>(property::imageHeight, imagePage, "Height", "Height of image in pixels"),
};

} // namespace

DesignerImageData::DesignerImageData() : DesignerDataSupport(static_cast<QelData&>(*this))
{
    // The editor owns it, whoever lets go of it.
    SetDestroyable(false);
    ImageEditor& opened = ImageEditor::Open();
    opened.SetFocus(true);
    // SetData deletes the data object that an already open editor held, so a pointer to that
    // earlier object must not be used past this line.
    opened.SetData(this);
    editor = &opened;
}

// The editor pointer is not taken over and stays null: one data object belongs to the editor, and
// a duplicate must not act on its picture.
DesignerImageData::DesignerImageData(const DesignerImageData& other)
    : QelData(other), DesignerDataSupport(*this, other.changeCount)
{}

QelElement* DesignerImageData::New(const QelIChar* name, QelDataPersistence& persistence)
{
    auto* data = new DesignerImageData;
    const QelIStringView kind = View(persistence.CurrentClassName());
    std::unique_ptr<QelImageData> stored;
    if (kind == QelIconData::className)
        stored = std::make_unique<QelIconData>(name, persistence);
    else if (kind == QelBitmapData::className)
        stored = std::make_unique<QelBitmapData>(name, persistence);
    // For another class, or after a failed read, the result is still the new object, and the
    // editor stays open with the picture and name it had.
    if (!stored || stored->Error() != ERROR_NONE)
        return data;

    ImageEditor& editor = *data->editor;
    // Type and picture go in before the name, because SetImageName refreshes the sheet and that
    // should read the new values.
    editor.SetType(kind == QelIconData::className ? ImageType::Icon : ImageType::Bitmap);
    editor.Canvas().SetImage(stored->Image());
    editor.SetImageName(name);
    editor.Send(S_COMPUTE_SIZE);
    return data;
}

QelEventType DesignerImageData::Event(const QelEvent& event)
{
    // The accessors dereference the editor, so a copy answers property codes here without reaching
    // them.
    if (!editor && IsPropertyCode(event.type))
        return event.type;
    return DesignEvent(event);
}

const QelPropertyList& DesignerImageData::Properties() const
{
    static const QelPropertyList properties{imageProperties};
    return properties;
}

StoragePath DesignerImageData::Directory() const
{
    const bool icon = editor && editor->Type() == ImageType::Icon;
    return {icon ? QelIconData::className : QelBitmapData::className};
}

} // namespace qel::designer
