#pragma once

#include "foundation/images/image_data.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

/// Shows a picture in its top left corner, and takes no input. It shares the picture with its other observers.
class QelBitmap : public QelWindowObject {
    QEL_STORED_CLASS(QelBitmap, QelWindowObject, ID_BITMAP)

    QelBitmap(int left, int top, int width, int height, QelBitmapData* data = nullptr);
    QelBitmap(const QelBitmap& other);
    QelBitmap(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelBitmapData* BitmapData() const { return bitmapData; }
    virtual int SetBitmapData(QelBitmapData* data);
    /// Sizes a shown bitmap anew and repaints it.
    virtual int RefreshImage();

    /// The size follows the picture's.
    bool AutoSize() const { return autoSize; }
    virtual bool SetAutoSize(bool on);

    // A bitmap has neither a user function nor a text.
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    int SetFont(int) override { return STYLE_UNSET; }
    int SetTextColor(int, int = MONO_BLACK) override { return COLOR_UNSET; }
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    DataHandle<QelBitmapData> bitmapData{this, &QelBitmap::BitmapDataNotification};
    bool autoSize = true;

private:
    static const OptionBit<QelBitmap> storedOptions[1];

    void BitmapDataNotification() { RefreshImage(); }
    QelEventType ComputeSize(const QelEvent& event);
};

} // namespace qel
