#include "controls/prompt/prompt.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

/// What a bordered prompt leaves free beside its text, in pixels.
constexpr int borderRoom = 4;

constexpr QelPaletteEntry paletteTable[] = {
    {PALETTE_TEXT, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, {.lineStyle = LINE_SOLID}}, // the background is the parent's
};

} // namespace

const OptionBit<QelPrompt> QelPrompt::storedOptions[] = {
    {0x0001, &QelPrompt::autoSize},
    {0x0002, &QelPrompt::transparentBackground},
};

QelPrompt::QelPrompt(int left, int top, int width, TextSource text) : QelWindowObject(left, top, width, 1)
{
    noncurrent = true;
    bordered = true;
    if (!stringData.Reset(text.ToData()))
        stringData.Reset(new QelStringData);
}

QelPrompt::QelPrompt(const QelPrompt& other)
    : QelWindowObject(other), hotKey(other.hotKey), requestedRegion(other.requestedRegion), hzJustify(other.hzJustify),
      vtJustify(other.vtJustify), autoSize(other.autoSize), transparentBackground(other.transparentBackground)
{
    stringData.CopyOrShare(other.stringData);
}

QelPrompt::QelPrompt(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelPrompt>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // With any other type, `SetRegion` and `S_COMPUTE_SIZE` would call each other without end.
    regionType = QEL_INSIDE_REGION;
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
}

void QelPrompt::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    const OwnedText textName = file.NextString();
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    hotKey = HotKey(file.NextUInt16());
    UnpackJustification(file.NextUInt16(), hzJustify, vtJustify);
    hotKey.index = file.NextInt32();
    if (!IsEmpty(textName))
        stringData.Reset(new QelStringData(textName, persistence));
}

void QelPrompt::Write(QelObjectPersistence& persistence)
{
    const ScopedValue<QelRegion> asRequested(region, requestedRegion);
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelPrompt::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteString(stringData ? stringData->StringID() : nullptr);
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteUInt16(hotKey.StoredWord());
    file.WriteUInt16(PackJustification(hzJustify, vtJustify));
    file.WriteInt32(hotKey.index);
    if (stringData)
        stringData->Write(persistence);
}

QelEventType QelPrompt::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_HOT_KEY: return OfferHotKey(event);
    case S_REDISPLAY_DATA: DataChanged(); return code;
    case L_BEGIN_SELECT:
    case L_END_SELECT:
        if (editMode)
            QelWindowObject::Event(event);
        return code;
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelPrompt::ComputeSize(const QelEvent& event)
{
    QelWindowObject::Event(event);
    if (autoSize && display && region.coordinateType == QEL_PIXEL)
        FitText();
    return S_COMPUTE_SIZE;
}

void QelPrompt::FitText()
{
    display->SetAttributes(LogicalPalette(PALETTE_TEXT, STATE_ANY));
    const int reach = display->TextSize(Text()).Width() + (bordered ? borderRoom : 0);
    if (hzJustify == HZ_LEFT)
        region.right = region.left + reach;
    else if (hzJustify == HZ_RIGHT)
        region.left = region.right - reach;
}

QelEventType QelPrompt::OfferHotKey(const QelEvent& event)
{
    if (!hotKey.Matches(event))
        return S_UNKNOWN;
    if (QelWindowObject* field = Next())
        field->SetFocus(true);
    return S_HOT_KEY;
}

int QelPrompt::SetText(const QelIChar* text)
{
    if (stringData)
        stringData->SetText(text);
    else
        SetStringData(new QelStringData(text));
    return ERROR_NONE;
}

int QelPrompt::SetStringData(QelStringData* data)
{
    stringData.Reset(data);
    return ERROR_NONE;
}

bool QelPrompt::DataChanged()
{
    if (Shown())
        Send(S_REDISPLAY);
    return false;
}

QelIChar QelPrompt::SetHotKey(QelIChar character, int index)
{
    return Set(option::hotKey, hotKey, HotKey(character, index)).character;
}

bool QelPrompt::SetTransparentBackground(bool on)
{
    return Set(option::transparentBackground, transparentBackground, on);
}

int QelPrompt::SetFont(int font)
{
    const int answer = QelWindowObject::SetFont(font);
    if (autoSize && Shown()) {
        Send(S_COMPUTE_SIZE);
        UpdateScreenRegion();
    }
    return answer;
}

const OptionRule* QelPrompt::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::changed, false),
        Fixed(option::copyDraggable, false), Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false), Fixed(option::focus, false),
        Fixed(option::noncurrent, true),     Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::helpContext),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

void QelPrompt::SetRegion(const QelRegion& newRegion)
{
    region = requestedRegion = newRegion;
    Send(S_COMPUTE_SIZE);
}

void QelPrompt::ConvertCoordinates(QelCoordinateType type)
{
    ConvertRegion(requestedRegion, type);
    QelWindowObject::ConvertCoordinates(type);
}

QelCoordinateType QelPrompt::SetCoordinateType(QelCoordinateType type)
{
    if (type == coordinateType || Shown())
        return coordinateType;

    // The constructor takes no height, so a line stays a line in the new unit.
    if (coordinateType == QEL_CELL && region.Height() == 1) {
        for (QelRegion* area : {&region, &requestedRegion})
            area->bottom = area->top + qel::ConvertRegion(*area, type).Height() - 1;
    }
    requestedRegion.coordinateType = type;
    return QelWindowObject::SetCoordinateType(type);
}

QelEventType QelPrompt::Draw(const QelEvent& event, QelEventType code)
{
    if (transparentBackground && parent && screenObject) {
        QelEvent behind = event;
        behind.region = event.region.Moved(region.left, region.top);
        parent->Draw(behind, code);
    }

    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    if (!transparentBackground)
        DrawBackground(pass.region, code);
    display->SetAttributes(LogicalPalette(PALETTE_TEXT, PaletteState()));
    display->Text(pass.region, Text(), wholeText, hzJustify, VT_CENTER, hotKey.index);
    return code;
}

const QelPaletteEntry* QelPrompt::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(paletteTable, type, state);
}

} // namespace qel
