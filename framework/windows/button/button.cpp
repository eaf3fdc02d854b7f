// Construction, the stored form, contents and options.

#include "windows/button/button.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/button/button_marks.hpp"

namespace qel {
namespace {

/// The type lies above the options in their stored word.
constexpr int buttonTypeShift = 12;

} // namespace

// These bits are part of the stored form, so changing one would misread buttons already written.
// They must stay below the type: a check box with `allowToggling` and `autoSize` is stored as
// 0x2005, from 2 << 12, 0x0001 and 0x0004.
const OptionBit<QelButton> QelButton::storedOptions[] = {
    {0x0001, &QelButton::allowToggling},   {0x0002, &QelButton::autoRepeatSelection},
    {0x0004, &QelButton::autoSize},        {0x0008, &QelButton::sendOnDoubleClick},
    {0x0010, &QelButton::sendOnDownClick}, {0x0020, &QelButton::sendMessageWhenSelected},
    {0x0040, &QelButton::allowDefault},
};

QelButton::QelButton(int left, int top, int width, int height, TextSource text, QelBitmapData* bitmap,
                     QelButtonType type)
    : QelWindowObject(left, top, width, height), buttonType(type), depth(type == QEL_FLAT_BUTTON ? 0 : standardDepth)
{
    bitmapData.Reset(bitmap);
    stringData.Reset(text.ToData());
}

QelButton::QelButton(const QelButton& other)
    : QelWindowObject(other), value(other.value), sendMessageText(other.sendMessageText), hotKey(other.hotKey),
      requestedRegion(other.requestedRegion), buttonType(other.buttonType), depth(other.depth),
      hzJustify(other.hzJustify), vtJustify(other.vtJustify)
{
    // Copying goes through the stored form's table, so an option missing from it, such as
    // `depressed`, starts at its default in the copy.
    UnpackOptions(*this, storedOptions, PackOptions(other, storedOptions));
    bitmapData.CopyOrShare(other.bitmapData);
    stringData.CopyOrShare(other.stringData);
}

// The level is begun within the base class initializer, because the base reads its own part first
// and must already find itself inside the level.
QelButton::QelButton(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelButton>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadFields(*file, persistence);
    // Reading the options only sets the flag; the function that does the sending must be installed
    // to match.
    if (sendMessageWhenSelected)
        InstallSendMessage();
}

void QelButton::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    value = file.NextInt32();
    const int storedDepth = ReadCoordinate(file);
    const std::uint16_t options = file.NextUInt16();
    // After a failed read the options, type and depth keep their defaults instead of being built
    // from bad data.
    if (file.Error())
        return;

    UnpackOptions(*this, storedOptions, options);
    buttonType = static_cast<QelButtonType>(options >> buttonTypeShift);
    depth = buttonType == QEL_FLAT_BUTTON ? 0 : storedDepth;
    UnpackJustification(file.NextUInt16(), hzJustify, vtJustify);
    hotKey = HotKey(file.NextUInt16());
    hotKey.index = file.NextInt32();

    // All the names come before the text and image data, in the order in which `WriteFields` puts
    // them; the two methods must change together.
    const OwnedText textName = file.NextString();
    const OwnedText imageName = file.NextString();
    sendMessageText = file.NextString();
    if (!IsEmpty(textName))
        stringData.Reset(new QelStringData(textName, persistence));
    // An error while loading the text also keeps the image from being loaded.
    if (!IsEmpty(imageName) && !persistence.Error())
        bitmapData.Reset(new QelBitmapData(imageName, persistence));
}

void QelButton::Write(QelObjectPersistence& persistence)
{
    // Automatic sizing may have changed `region`, so the base class is given the requested one to
    // write, and the actual one returns at the end of the scope.
    const ScopedValue asRequested(region, requestedRegion);
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelButton::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    // These pictures are the framework's own, and come back whenever the button is shown.
    QelBitmapData* picture = ShowsMark() || IsAClassID(ID_SYSTEM_BUTTON) ? nullptr : bitmapData.Get();

    file.WriteInt32(value);
    file.WriteInt32(depth);
    file.WriteUInt16(PackOptions(*this, storedOptions) | buttonType << buttonTypeShift);
    file.WriteUInt16(PackJustification(hzJustify, vtJustify));
    file.WriteUInt16(hotKey.StoredWord());
    file.WriteInt32(hotKey.index);
    file.WriteString(stringData ? stringData->StringID() : nullptr);
    file.WriteString(picture ? picture->StringID() : nullptr);
    file.WriteString(sendMessageText);

    // The data follow the complete set of fields, text before image, as the reading constructor
    // expects them.
    if (stringData)
        stringData->Write(persistence);
    if (picture)
        picture->Write(persistence);
}

int QelButton::SetText(const QelIChar* text)
{
    // Existing data are changed in place, so whatever else shares this text changes with it. Use
    // `SetStringData` to give the button a text of its own.
    if (stringData)
        stringData->SetText(text);
    else
        SetStringData(new QelStringData(text));
    return ERROR_NONE;
}

void QelButton::ClearText()
{
    stringData.Reset();
    if (Shown())
        Send(S_REDISPLAY_DATA);
}

int QelButton::SetStringData(QelStringData* data)
{
    stringData.Reset(data);
    if (Shown())
        DataChanged();
    return ERROR_NONE;
}

bool QelButton::DataChanged()
{
    // This is also reached through `StringDataNotification`, when shared text is changed
    // elsewhere. Only a repaint follows, with no new size.
    if (Shown())
        Send(S_REDISPLAY);
    return false;
}

int QelButton::SetBitmapData(QelBitmapData* data)
{
    // A fixed option refuses the new image and also drops the one already held.
    if (IsFixed(option::bitmapData)) {
        bitmapData.Reset();
        return ERROR_INVALID;
    }
    bitmapData.Reset(data);
    RecomputeSize();
    return ERROR_NONE;
}

void QelButton::ClearBitmap()
{
    if (!ShowsMark())
        SetBitmapData(nullptr);
}

QelIChar QelButton::SetHotKey(QelIChar character, int index)
{
    return Set(option::hotKey, hotKey, HotKey(character, index)).character;
}

const QelIChar* QelButton::SetSendMessageText(const QelIChar* text)
{
    // When the option is fixed, a text that was set earlier is cleared as well, and the answer is
    // null.
    return sendMessageText = IsFixed(option::sendMessageText) ? nullptr : text;
}

bool QelButton::SetSelected(bool on)
{
    // Setting the same state again ends here, so the window is not told of a change that did not
    // happen.
    if (on == selected)
        return selected;

    // The window hears of the change, and may be closed for it.
    return WhilePinned([&] {
        QelWindowObject::SetSelected(on);
        // The mark is chosen after the base class has updated `selected`. It goes straight into
        // the handle, since `SetBitmapData` would size the button anew and could refuse the
        // picture.
        if (ShowsMark())
            bitmapData.Reset(&ButtonMark(buttonType, selected));
        if (Shown())
            Send(S_REDISPLAY);
        return selected;
    });
}

QelButtonType QelButton::SetButtonType(QelButtonType type)
{
    // Going from a native button to a check box takes the depth from 2 to 0. If the type does not
    // change, a depth set by hand stays.
    if (Change(option::buttonType, buttonType, type))
        SetDepth(HasEdges() ? standardDepth : 0);
    return buttonType;
}

bool QelButton::SetDepressed(bool on)
{
    // The answer here is `on`, although `depressed` keeps its value, so a caller should read
    // `Depressed` for the actual state.
    if (depth == 0 && !IsFixed(option::depressed))
        return on;
    if (Change(option::depressed, depressed, on))
        Send(S_REDISPLAY);
    return depressed;
}

bool QelButton::SetSendMessageWhenSelected(bool on)
{
    const bool before = sendMessageWhenSelected;
    // If the option did not change, whether refused or already so, the installed member function
    // must stay as it is.
    if (Set(option::sendMessageWhenSelected, sendMessageWhenSelected, on) == before)
        return before;

    if (sendMessageWhenSelected)
        InstallSendMessage();
    else
        memberUserFunction = &QelButton::DefaultUserFunction;
    return sendMessageWhenSelected;
}

void QelButton::ConvertCoordinates(QelCoordinateType type)
{
    // Both regions have to be in the same units, because `Region` and `Write` use the requested
    // one while the base class works on its own.
    ConvertRegion(requestedRegion, type);
    QelWindowObject::ConvertCoordinates(type);
}

QelCoordinateType QelButton::SetCoordinateType(QelCoordinateType type)
{
    QelWindowObject::SetCoordinateType(type);
    // The type is taken from `region` after the base class has run, not from the argument, so the
    // two regions agree on whatever it settled on.
    requestedRegion.coordinateType = region.coordinateType;
    return coordinateType;
}

int QelButton::RecomputeSize()
{
    if (Shown()) {
        // The order matters: the new size must be known before the screen region is derived from
        // it, and the repaint needs that region. A button that is not shown is left alone.
        Send(S_COMPUTE_SIZE);
        UpdateScreenRegion();
        Send(S_REDISPLAY);
    }
    return ERROR_NONE;
}

} // namespace qel
