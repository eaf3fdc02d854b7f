#pragma once

#include "foundation/images/image_data.hpp"
#include "windows/core/hot_key.hpp"
#include "windows/core/justification.hpp"
#include "windows/core/text_source.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

enum QelButtonType : std::uint8_t {
    QEL_NATIVE_BUTTON = 0,
    QEL_RADIO_BUTTON = 1,
    QEL_CHECK_BOX = 2,
    QEL_3D_BUTTON = 3,
    QEL_FLAT_BUTTON = 4,     ///< has no edges and never looks pressed
    QEL_TOOL_BAR_BUTTON = 5, ///< has no edges
};

namespace option {
inline constexpr Option allowDefault = whileUnshown;
inline constexpr Option allowToggling = whileUnshown;
inline constexpr Option autoRepeatSelection = whileUnshown;
inline constexpr Option bitmapData = anyTime; ///< when it is fixed, there is no image
inline constexpr Option buttonType = whileUnshown;
inline constexpr Option depressed = anyTime;
inline constexpr Option depth = whileUnshown;
inline constexpr Option sendMessageText = anyTime;
inline constexpr Option sendMessageValue = anyTime;
inline constexpr Option sendMessageWhenSelected = whileUnshown;
inline constexpr Option sendOnDoubleClick = whileUnshown;
inline constexpr Option sendOnDownClick = whileUnshown;
} // namespace option

/// A push button, radio button or check box, and the base of whatever else is worked by a click.
///
/// It shows a text, an image or both, which it shares with their other observers. A click, Enter, Space or its hot key
/// selects it: that calls its user function with `L_SELECT` and, if it is told to, queues its value as an event.
class QelButton : public QelWindowObject {
    QEL_STORED_CLASS(QelButton, QelWindowObject, ID_BUTTON)

    QelButton(int left, int top, int width, int height, TextSource text = nullptr, QelBitmapData* bitmap = nullptr,
              QelButtonType type = QEL_NATIVE_BUTTON);
    QelButton(const QelButton& other);
    QelButton(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Text and image

    const QelIChar* Text() override { return stringData ? stringData->Text() : nullptr; }
    int SetText(const QelIChar* text) override;
    virtual void ClearText();
    QelStringData* StringData() const { return stringData; }
    virtual int SetStringData(QelStringData* data);
    bool DataChanged() override;

    /// A radio button or a check box has the picture of its state here, which all of its kind share.
    QelBitmapData* BitmapData() const { return bitmapData; }
    virtual int SetBitmapData(QelBitmapData* data);
    /// A radio button or a check box keeps its picture.
    virtual void ClearBitmap();

    QelIChar HotKeyChar() const { return hotKey.character; }
    int HotKeyIndex() const { return hotKey.index; }
    /// The index says which character of the text is underlined. Answers the key, in upper case.
    virtual QelIChar SetHotKey(QelIChar character, int index = noHotKey);

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelEventType DragDropEvent(const QelEvent& event) override;

    /// The member user function of a button that sends its message: calls the user function, then queues an event
    /// of the button's value, which names the button and carries the message text.
    QelEventType SendMessage(const QelEvent& event, QelEventType code);
    QelEventType SendMessageValue() const { return value; }
    const QelIChar* SendMessageText() const { return sendMessageText; }
    virtual QelEventType SetSendMessageValue(QelEventType code) { return Set(option::sendMessageValue, value, code); }
    virtual const QelIChar* SetSendMessageText(const QelIChar* text);

    // --- Options

    /// The button is its window's default button for as long as it has the focus.
    bool AllowDefault() const { return allowDefault; }
    /// Selecting the button changes `Selected`. In a single-selection window such buttons exclude each other.
    bool AllowToggling() const { return allowToggling; }
    /// The button is selected again and again while it is held down.
    bool AutoRepeatSelection() const { return autoRepeatSelection; }
    /// The height follows the contents.
    bool AutoSize() const { return autoSize; }
    QelButtonType ButtonType() const { return buttonType; }
    bool Depressed() const { return depressed; }
    /// The width of the edges, in pixels.
    int Depth() const { return depth; }
    /// Centred, the image and the text lie above each other; else side by side.
    int HzJustify() const { return hzJustify; }
    bool SendMessageWhenSelected() const { return sendMessageWhenSelected; }
    /// Only a double click sends the message.
    bool SendOnDoubleClick() const { return sendOnDoubleClick; }
    /// The press selects the button, not the release.
    bool SendOnDownClick() const { return sendOnDownClick; }
    int VtJustify() const { return vtJustify; }

    bool SetSelected(bool on) override;
    virtual bool SetAllowDefault(bool on) { return Set(option::allowDefault, allowDefault, on); }
    virtual bool SetAllowToggling(bool on) { return Set(option::allowToggling, allowToggling, on); }
    virtual bool SetAutoRepeatSelection(bool on) { return Set(option::autoRepeatSelection, autoRepeatSelection, on); }
    virtual bool SetAutoSize(bool on) { return Set(option::autoSize, autoSize, on); }
    /// Also sets the depth that goes with the type.
    virtual QelButtonType SetButtonType(QelButtonType type);
    /// A button without depth is never depressed.
    virtual bool SetDepressed(bool on);
    virtual int SetDepth(int pixels) { return Set(option::depth, depth, pixels); }
    virtual int SetHzJustify(int justify) { return Set(option::hzJustify, hzJustify, justify); }
    virtual bool SetSendMessageWhenSelected(bool on);
    virtual bool SetSendOnDoubleClick(bool on) { return Set(option::sendOnDoubleClick, sendOnDoubleClick, on); }
    virtual bool SetSendOnDownClick(bool on) { return Set(option::sendOnDownClick, sendOnDownClick, on); }
    virtual int SetVtJustify(int justify) { return Set(option::vtJustify, vtJustify, justify); }

    // --- Place

    /// The region that was asked for, whatever automatic sizing has made of it.
    QelRegion Region() const override { return requestedRegion; }
    void SetRegion(const QelRegion& newRegion) override { region = requestedRegion = newRegion; }
    void ConvertCoordinates(QelCoordinateType type) override;
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    /// Sizes a shown button anew and repaints it.
    virtual int RecomputeSize();

    // --- Drawing

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;
    /// A depth of -1 is the look of a button that is held down.
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;
    /// Draws by inversion, so a second call takes the rectangle away.
    QelEventType DrawFocus(const QelRegion& area, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

    /// Moves `image` and `text`, which bring their sizes, to their places in the area, and answers the size of the
    /// two together. An area without width or height takes that of its contents.
    QelRegion LayoutBitmapAndText(QelRegion& area, QelRegion& image, QelRegion& text, int gap) const;

protected:
    /// The depth of the edges while the button is held down.
    static constexpr int heldDepth = -1;

    /// Makes the text's attributes the display's, and answers them.
    QelPaletteStruct UseTextPalette(QelPaletteState state) const;
    /// The size of the text in the display's present font; empty when there is none.
    QelRegion TextExtent();
    /// Whether the event's pointer lies on the button.
    bool UnderPointer(const QelEvent& event) { return OwnArea().Contains(PointerPosition(event)); }
    /// Makes `SendMessage` the member user function.
    void InstallSendMessage() { memberUserFunction = static_cast<MemberUserFunction>(&QelButton::SendMessage); }

    /// The class of the dragged objects from which a drop takes the picture as well as the text.
    virtual QelClassID PictureSourceClass() const { return classID; }
    /// Shares the picture of an object of that class.
    virtual void TakePicture(QelButton& source);

    /// The button on which the mouse button went down, until it comes up again.
    static inline WeakPointer<QelButton> pressedButton;

    QelEventType value = 0;
    OwnedText sendMessageText;
    DataHandle<QelStringData> stringData{this, &QelButton::StringDataNotification};
    DataHandle<QelBitmapData> bitmapData{this, &QelButton::BitmapDataNotification};
    HotKey hotKey;
    QelRegion requestedRegion = region;

    QelButtonType buttonType = QEL_NATIVE_BUTTON;
    int depth = standardDepth;
    int hzJustify = HZ_CENTER;
    int vtJustify = VT_CENTER;
    bool allowDefault = false;
    bool allowToggling = false;
    bool autoRepeatSelection = false;
    bool autoSize = true;
    bool depressed = false;
    bool sendMessageWhenSelected = false;
    bool sendOnDoubleClick = false;
    bool sendOnDownClick = false;

private:
    static constexpr int standardDepth = 2;
    static const OptionBit<QelButton> storedOptions[7];

    bool HasEdges() const { return buttonType == QEL_NATIVE_BUTTON || buttonType == QEL_3D_BUTTON; }
    bool ShowsMark() const { return buttonType == QEL_RADIO_BUTTON || buttonType == QEL_CHECK_BOX; }

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void StringDataNotification() { DataChanged(); }
    void BitmapDataNotification() { RecomputeSize(); }

    QelEventType Initialize(const QelEvent& event);
    QelEventType Deinitialize(const QelEvent& event);
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType ChangeFocus(const QelEvent& event);
    QelEventType OfferHotKey(const QelEvent& event);
    QelEventType Press(const QelEvent& event);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType Release(const QelEvent& event);
    QelEventType DoubleClick(const QelEvent& event);
    QelEventType Repeat(const QelEvent& event);
    QelEventType SelectByKey(const QelEvent& event);
    QelEventType CopyPicture(const QelEvent& event);
    QelEventType SharePicture(const QelEvent& event);
    QelEventType Drop(const QelEvent& event, QelWindowObject& dragged);
    void GoDown();
    void ComeUp();
    void Select(const QelEvent& event);

    QelBitmapData* ShownImage() const;
    QelRegion ImageExtent() const;
    void FitHeight();
    bool IsDefaultButton();
    int ShadowDepth() const;
    void DrawMarkAndText(QelRegion area, QelEventType code);
    QelRegion DrawFace(QelRegion area, QelEventType code);
    void DrawContents(QelRegion area);
    void DrawPicture(const QelRegion& box, QelBitmapRecord& picture, const QelPaletteStruct& textPalette);
    void DrawLabel(const QelRegion& box);
};

} // namespace qel
