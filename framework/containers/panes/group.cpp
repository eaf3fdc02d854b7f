/*
 * Draws an etched frame broken by a title, and handles focus and selection for the controls inside
 * it. The title lives in string data that may be shared: a change to it arrives through
 * DataChanged, which lays out the children again before redrawing. Interior, TitleGap and
 * DrawBorder all measure from the display's cell size and must agree, or the title would miss its
 * gap. ReadFields and WriteFields have to keep the same order of fields.
 */
#include "containers/panes/group.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"
#include "platform/events/input_codes.hpp"

#include <array>

namespace qel {
namespace {

// The group adds only the space bar to the keys of QelWindow, whose mapping MapEvent uses as the
// fallback.
constexpr QelEventMapEntry eventMap[] = {OnKey(L_SELECT, KEY_SPACE)};

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {},
};

constexpr int frameWidth = 2;
// In cells: where the frame breaks off for the title, and the room on either side of that
constexpr int gapColumn = 2;
constexpr int titleMargin = 1;

} // namespace

// The bit is part of the stored form: another value would make data already written read
// differently.
const OptionBit<QelGroup> QelGroup::storedOptions[] = {{0x0001, &QelGroup::autoSelect}};

QelGroup::QelGroup(int left, int top, int width, int height, TextSource title) : PaneWindow(left, top, width, height)
{
    stringData.Reset(title.ToData());
}

QelGroup::QelGroup(const QelGroup& other)
    : PaneWindow(other), hotKey(other.hotKey), reserved(other.reserved), autoSelect(other.autoSelect)
{
    // The handle is left out of the initializer list so that its default initializer ties it to
    // this group. Notices of a changed title then come here and not to the group that was copied.
    stringData.CopyOrShare(other.stringData);
}

QelGroup::QelGroup(const QelIChar* name, QelObjectPersistence& persistence)
    : PaneWindow(name, BeginLevel<QelGroup>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadFields(*file, persistence);
}

void QelGroup::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    // The reads follow WriteFields field by field: reserved, options, key, index, title.
    reserved = file.NextInt32();
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    hotKey = HotKey(file.NextUInt16());
    // Comes after the assignment above, which replaces the whole hot key, index included.
    hotKey.index = file.NextInt32();
    // An empty name stands for no title, and leaves stringData null.
    if (const OwnedText titleName = file.NextString(); !IsEmpty(titleName))
        stringData.Reset(new QelStringData(titleName, persistence));
}

void QelGroup::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelGroup::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteInt32(reserved);
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteUInt16(hotKey.StoredWord());
    file.WriteInt32(hotKey.index);
    file.WriteString(stringData ? stringData->StringID() : nullptr);
    // The data follows its name directly, where the QelStringData made in ReadFields can find it.
    if (stringData)
        stringData->Write(persistence);
}

// --- Events

QelEventType QelGroup::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelGroup::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // Left unhandled on purpose, so that the focus can leave the group.
    if (code == L_NEXT || code == L_PREVIOUS)
        return S_UNKNOWN;
    if (code != S_HOT_KEY || !hotKey.Matches(event))
        return QelWindow::Event(event);

    // The group's own key brings the focus to the group; keys that do not match go on to the base
    // class.
    SetFocus(true);
    return code;
}

QelWindowObject* QelGroup::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    // The base class may run code that deletes the child, so it is held weakly and looked up again
    // before it is selected.
    const WeakPointer<QelWindowObject> child = object;
    QelWindowObject* objector = QelWindow::NotifyFocus(object, gaining);
    // An objector means the change of focus was refused, and then the selection must stay as it
    // was.
    if (gaining && !objector && autoSelect && selectionType == QEL_SINGLE_SELECTION && Contains(child))
        child->SetSelected(true);
    return objector;
}

// --- Title

int QelGroup::SetText(const QelIChar* text)
{
    // Data that exists is changed in place, so that its other observers see the new title too;
    // replacing it would cut this group off from them.
    if (stringData)
        stringData->SetText(text);
    else
        SetStringData(new QelStringData(text));
    return ERROR_NONE;
}

int QelGroup::SetStringData(QelStringData* data)
{
    stringData.Reset(data);
    // Called directly, so a null that takes the title away also moves the children up.
    DataChanged();
    return ERROR_NONE;
}

bool QelGroup::DataChanged()
{
    // The children move when a title comes or goes.
    UpdateScreenRegion();
    RedisplayRegion();
    return false;
}

QelIChar QelGroup::SetHotKey(QelIChar character, int index)
{
    // Answers from the stored key, so the caller gets the character in the form that HotKey keeps.
    return Set(option::hotKey, hotKey, HotKey(character, index)).character;
}

// --- Drawing

QelRegion QelGroup::Interior()
{
    QelRegion area = OwnArea().Inset(bordered ? frameWidth : 0);
    // With cells 16 high the children start at 12, below the frame line at 8. Without a title they
    // may start at the very top.
    area.top = IsEmpty(Text()) ? 0 : display->cellHeight * 3 / 4;
    return area;
}

QelEventType QelGroup::Draw(const QelEvent& event, QelEventType code)
{
    QelWindow::Draw(event, code);

    // The client area takes in the foot of the title, or without one the top of the frame.
    const DrawingPass pass(FrameRegion());
    // Drawing is in frame coordinates here, so this keeps it within the client area, and the next
    // line shifts the event's region to match: a corner at 0, 0 with the client area at 2, 12
    // becomes 2, 12.
    DrawingPass::NarrowClip(normalRegion);
    DrawingPass::NarrowClip(event.region.Moved(normalRegion.left, normalRegion.top));
    DrawTitleAndBorder(pass.region, code);
    return code;
}

QelEventType QelGroup::DrawFrame(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(FrameRegion());
    DrawingPass::NarrowClip(event.region);
    // The background has to come first, as it would cover the title and border.
    DrawBackground(pass.region, code);
    DrawTitleAndBorder(pass.region, code);
    return code;
}

void QelGroup::DrawTitleAndBorder(QelRegion area, QelEventType code)
{
    // DrawBorder shrinks the area it is given. This is a local copy, and the title is placed by
    // cells, so neither the caller nor the title is affected.
    if (bordered)
        DrawBorder(area, code);
    if (IsEmpty(Text()))
        return;

    display->SetAttributes(LogicalPalette(PALETTE_TEXT, PaletteState()));
    display->TextAt((gapColumn + titleMargin) * display->cellWidth, display->cellHeight / 4, Text(), wholeText,
                    hotKey.index);
}

int QelGroup::TitleGap()
{
    if (IsEmpty(Text()))
        return 0;
    // The font has to be set before the text is measured.
    display->SetAttributes(LogicalPalette(PALETTE_TEXT, PaletteState()));
    return display->TextSize(Text()).Width() + 2 * titleMargin * display->cellWidth;
}

QelEventType QelGroup::DrawBorder(QelRegion& area, QelEventType code)
{
    const int gapStart = area.left + gapColumn * display->cellWidth;
    // With left 0, cells 8 wide and a title of 50, the gap runs from 16 to 82. The text starts at
    // 24 and ends near 74, with one cell free on each side. Without a title the gap is zero and
    // the line closes.
    const int gapEnd = gapStart + TitleGap();
    const auto [left, right, bottom] = std::array{area.left, area.right, area.bottom};
    const int top = area.top + display->cellHeight / 2;

    // Must follow TitleGap, which leaves the title's attributes set on the display.
    display->SetAttributes(LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY));
    // One open path, clockwise from the right side of the gap round to its left side; six points
    // make five lines.
    const int outline[][2] = {{gapEnd, top},      {right - 1, top}, {right - 1, bottom - 1},
                              {left, bottom - 1}, {left, top},      {gapStart, top}};
    for (std::size_t i = 1; i < std::size(outline); ++i)
        display->Line(outline[i - 1][0], outline[i - 1][1], outline[i][0], outline[i][1]);

    // The light lines run one pixel to the right of and below the dark ones, which makes the frame
    // look etched.
    display->SetForeground(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    display->Line(left + 1, top + 1, gapStart, top + 1);
    display->Line(gapEnd, top + 1, right - 2, top + 1);
    display->Line(left + 1, top + 1, left + 1, bottom - 2);
    display->Line(right, top, right, bottom);
    display->Line(left, bottom, right - 1, bottom);
    area = area.Inset(frameWidth);
    return code;
}

const QelPaletteEntry* QelGroup::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, PaneWindow::MapPalette(type, state));
}

} // namespace qel
