#pragma once

#include "designer/protocol/data_support.hpp"
#include "foundation/images/image_data.hpp"

namespace qel::designer {

class ImageEditor;

namespace property {
enum : PropertyID { imageWidth = 600, imageHeight = 601, imageType = 602 };
}

/// What the property sheet shows of the picture in the image editor: its type and size. Making one opens the editor,
/// or brings the open one forward, and the editor owns it from then on. It is stored by the editor, not by itself.
///
/// Its class is that of a plain data object, by which the designer knows it for the editor's.
class DesignerImageData : public QelData, public DesignerDataSupport {
public:
    DesignerImageData();
    DesignerImageData(const DesignerImageData& other);

    /// Also the way in which the browser opens a stored bitmap or icon: it then becomes the editor's picture.
    [[nodiscard]] static QelElement* New(const QelIChar* name, QelDataPersistence& persistence);
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return New; }
    [[nodiscard]] DesignerImageData* Duplicate() const override { return new DesignerImageData(*this); }
    void Clear() override {}
    QelEventType Event(const QelEvent& event) override;

    const QelPropertyList& Properties() const override;
    StoragePath Directory() const override;
    ImageEditor* Editor() const { return editor; }

private:
    ImageEditor* editor = nullptr;
};

/// A bitmap as the image editor stores it: read back in the designer, it opens in the editor.
class DesignerBitmapData : public QelBitmapData {
public:
    explicit DesignerBitmapData(const QelBitmapRecord& record) : QelBitmapData(record) {}
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return DesignerImageData::New; }
};

/// An icon as the image editor stores it: read back in the designer, it opens in the editor.
class DesignerIconData : public QelIconData {
public:
    explicit DesignerIconData(const QelIconStruct& record) : QelIconData(record) {}
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return DesignerImageData::New; }
};

} // namespace qel::designer
