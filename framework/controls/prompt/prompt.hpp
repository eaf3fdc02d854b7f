#pragma once

#include "windows/core/hot_key.hpp"
#include "windows/core/justification.hpp"
#include "windows/core/text_source.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

namespace option {
inline constexpr Option transparentBackground = whileUnshown;
} // namespace option

/// The label before a field. It never takes the focus: its hot key gives that to the object added after it.
/// It shares its text with the text's other observers.
class QelPrompt : public QelWindowObject {
    QEL_STORED_CLASS(QelPrompt, QelWindowObject, ID_PROMPT)

    QelPrompt(int left, int top, int width, TextSource text = nullptr);
    QelPrompt(const QelPrompt& other);
    QelPrompt(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;

    // --- Text

    const QelIChar* Text() override { return stringData ? stringData->Text() : nullptr; }
    int SetText(const QelIChar* text) override;
    QelStringData* StringData() const { return stringData; }
    /// Does not repaint.
    virtual int SetStringData(QelStringData* data);
    bool DataChanged() override;

    QelIChar HotKeyChar() const { return hotKey.character; }
    int HotKeyIndex() const { return hotKey.index; }
    /// The index says which character of the text is underlined. Answers the key, in upper case.
    virtual QelIChar SetHotKey(QelIChar character, int index = noHotKey);

    // --- Options

    /// The width follows the text, unless that is centred.
    bool AutoSize() const { return autoSize; }
    int HzJustify() const { return hzJustify; }
    /// The parent paints what lies behind the text.
    bool TransparentBackground() const { return transparentBackground; }
    /// Only kept: the text always lies halfway up.
    int VtJustify() const { return vtJustify; }

    virtual bool SetAutoSize(bool on) { return Set(option::autoSize, autoSize, on); }
    virtual int SetHzJustify(int justify) { return Set(option::hzJustify, hzJustify, justify); }
    virtual bool SetTransparentBackground(bool on);
    virtual int SetVtJustify(int justify) { return Set(option::vtJustify, vtJustify, justify); }
    int SetFont(int font) override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Place and drawing

    /// The region that was asked for, whatever automatic sizing has made of it.
    QelRegion Region() const override { return requestedRegion; }
    void SetRegion(const QelRegion& newRegion) override;
    void ConvertCoordinates(QelCoordinateType type) override;
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    DataHandle<QelStringData> stringData{this, &QelPrompt::StringDataNotification};
    HotKey hotKey;
    QelRegion requestedRegion = region;
    int hzJustify = HZ_LEFT;
    int vtJustify = VT_TOP;
    bool autoSize = true;
    bool transparentBackground = false;

private:
    static const OptionBit<QelPrompt> storedOptions[2];

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void StringDataNotification() { DataChanged(); }

    QelEventType ComputeSize(const QelEvent& event);
    QelEventType OfferHotKey(const QelEvent& event);
    void FitText();
};

} // namespace qel
