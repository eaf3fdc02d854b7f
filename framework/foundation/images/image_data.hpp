#pragma once

#include "foundation/data/data.hpp"
#include "foundation/images/image_records.hpp"

namespace qel {

/// How much of a record a new image takes.
enum class RecordPart { Whole, PixelsOnly };

/// The base of bitmaps, icons and pointer images: a data object that holds one image record.
class QelImageData : public QelData {
    QEL_CLASS(QelImageData, QelData, ID_IMAGE_DATA)

    void Write(QelDataPersistence& persistence) override;
    /// Static pixels stay.
    void Clear() override;

    QelImageRecord& Image() { return Record(); }
    const QelImageRecord& Image() const { return const_cast<QelImageData*>(this)->Record(); }
    int Width() const { return Image().Width(); }
    int Height() const { return Image().Height(); }

protected:
    QelImageData() = default;
    QelImageData(const QelImageData&) = default;
    QelImageData(const QelIChar* name, QelDataPersistence& persistence);

    /// An image over static pixels goes on to refer to the new ones; any other copies them.
    int SetImage(int width, int height, const QelColor* array);
    /// Also borrows the source's device image when that is shared.
    int CopyImage(const QelImageRecord& source);

private:
    virtual QelImageRecord& Record() = 0;
};

/// A picture on a button, in a menu or in a list.
class QelBitmapData : public QelImageData {
    QEL_STORED_CLASS(QelBitmapData, QelImageData, ID_BITMAP_DATA)

    explicit QelBitmapData(const QelBitmapRecord& record = {}, RecordPart part = RecordPart::Whole);
    QelBitmapData(const QelBitmapData& other);
    QelBitmapData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    QelBitmapRecord& Bitmap() { return bitmap; }
    const QelBitmapRecord& Bitmap() const { return bitmap; }
    virtual int SetBitmap(int width, int height, const QelColor* array) { return SetImage(width, height, array); }
    virtual int SetBitmap(const QelBitmapRecord& record) { return CopyImage(record); }

private:
    QelImageRecord& Record() override { return bitmap; }

    QelBitmapRecord bitmap;
};

/// The picture of an icon or of a minimised window.
class QelIconData : public QelImageData {
    QEL_STORED_CLASS(QelIconData, QelImageData, ID_ICON_DATA)

    explicit QelIconData(const QelIconStruct& record = {});
    QelIconData(const QelIconData& other);
    QelIconData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    QelIconStruct& Icon() { return icon; }
    const QelIconStruct& Icon() const { return icon; }
    virtual int SetIcon(int width, int height, const QelColor* array) { return SetImage(width, height, array); }
    virtual int SetIconStruct(const QelIconStruct& record) { return CopyImage(record); }

private:
    QelImageRecord& Record() override { return icon; }

    QelIconStruct icon;
};

/// The picture of the mouse pointer. Setting new pixels leaves the hot spot where it is.
class QelMouseData : public QelImageData {
    QEL_STORED_CLASS(QelMouseData, QelImageData, ID_MOUSE_DATA)

    explicit QelMouseData(const QelMouseStruct& record = {}, RecordPart part = RecordPart::Whole);
    QelMouseData(const QelMouseData& other);
    QelMouseData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    QelMouseStruct& Mouse() { return mouse; }
    const QelMouseStruct& Mouse() const { return mouse; }
    /// Observers are not told.
    virtual int SetHotSpot(int x, int y);
    virtual int SetMouse(int width, int height, const QelColor* array) { return SetImage(width, height, array); }
    virtual int SetMouseStruct(const QelMouseStruct& record) { return CopyImage(record); }

private:
    QelImageRecord& Record() override { return mouse; }

    QelMouseStruct mouse;
};

} // namespace qel
