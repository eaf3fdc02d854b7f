/*
 * Runs the strips that label a table: the titles along its top, the labels down its left side and
 * the corner where they meet. The header type steers storing, placing, pressing and drawing, so
 * the constructors settle it before they prepare the entries. Entries have no screen object of
 * their own; the header paints its background and then has the visible ones draw on top. Titles
 * take their places from the fields of the table's record template when the header changes size,
 * while a press on a row label selects or deselects the row with the same index.
 */
#include "containers/table/table_header.hpp"

#include "containers/table/table.hpp"
#include "containers/table/table_rules.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr std::uint16_t headerTypeMask = 0x0F;

/// By header type
constexpr QelNumberID partNumbers[] = {QEL_NUMID_CORNER_HEADER, QEL_NUMID_COLUMN_HEADER, QEL_NUMID_ROW_HEADER};

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
    {},
};

// Without a screen object an entry depends on the header's Draw to appear, and it leaves border,
// focus and palette to the header as well.
void MakeEntry(QelWindowObject& object)
{
    object.SetScreenObject(false);
    object.SetParentDrawBorder(true);
    object.SetParentDrawFocus(true);
    object.SetParentPalette(true);
}

/// The second of two quick presses counts as well.
bool IsPress(QelEventType code)
{
    return code == L_BEGIN_SELECT || code == L_DOUBLE_CLICK;
}

} // namespace

QelTableHeader::QelTableHeader(int width, int height, TABLE_HEADER_TYPE type) : QelWindow(0, 0, width, height)
{
    supportObject = noncurrent = true;
    destroyable = moveable = sizeable = osDraw = false;
    regionType = QEL_AVAILABLE_REGION;
    selectionType = QEL_MULTIPLE_SELECTION;
    // The member starts as noType, 0xFF, so even QEL_CORNER_HEADER, which is 0, differs from it
    // and gets its part number.
    QelTableHeader::SetHeaderType(type);
}

QelTableHeader::QelTableHeader(const QelTableHeader& other) : QelWindow(other)
{
    // Has to come before AdoptEntries, which looks at the type to decide whether the copied
    // entries stay.
    QelTableHeader::SetHeaderType(other.headerType);
    AdoptEntries();
    if (other.virtualField)
        ReplaceVirtualField(other.virtualField->Duplicate());
}

QelTableHeader::QelTableHeader(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelTableHeader>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    bordered = false;
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        headerType = static_cast<TABLE_HEADER_TYPE>(file->NextUInt16() & headerTypeMask);

    // WriteChildren stores no entries for a row header, so the first child read back is its
    // virtual field. It must leave the child list before AdoptEntries, which would destroy it with
    // the rest.
    if (QelWindowObject* field = First(); field && headerType == QEL_ROW_HEADER) {
        QelWindow::Subtract(field);
        ReplaceVirtualField(field);
    }
    AdoptEntries();
}

/// A row header's entries come and go with the rows, so it starts without any.
void QelTableHeader::AdoptEntries()
{
    if (headerType == QEL_ROW_HEADER)
        QelWindow::Destroy();
    // Entries that were copied or read did not pass through this class's Add, because a base
    // constructor cannot reach an override, so they are prepared here.
    for (QelWindowObject* entry : *this)
        MakeEntry(*entry);
}

void QelTableHeader::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindow::Write(persistence);
    if (!level.File() || persistence.Error() != ERROR_NONE)
        return;

    // The type follows the window's own data, the same order in which the reading constructor
    // takes it.
    level.File()->WriteUInt16(headerType & headerTypeMask);
    if (!virtualField)
        return;
    // The field is stored under its name, so a nameless one gets a name first and keeps it
    // afterwards.
    if (IsEmpty(virtualField->StringID()))
        virtualField->SetStringID("virtualField");
    WriteMember(*virtualField, persistence);
}

// Row labels are left out because AdoptEntries would drop them on reading anyway.
void QelTableHeader::WriteChildren(QelObjectPersistence& persistence)
{
    if (headerType != QEL_ROW_HEADER)
        QelWindow::WriteChildren(persistence);
}

QelWindowObject* QelTableHeader::Add(QelWindowObject* object, QelWindowObject* position)
{
    if (object)
        MakeEntry(*object);
    return QelWindow::Add(object, position);
}

QelTable* QelTableHeader::Table() const
{
    return ClassCast<QelTable>(parent);
}

// --- Options

TABLE_HEADER_TYPE QelTableHeader::SetHeaderType(TABLE_HEADER_TYPE type)
{
    // The bound keeps a value outside the three types, such as noType, from indexing past the end
    // of partNumbers. The answer is the type held afterwards, which need not be the one asked for.
    if (Change(option::headerType, headerType, type) && type < std::size(partNumbers))
        IdentifyFramePart(*this, partNumbers[type]);
    return headerType;
}

QelWindowObject* QelTableHeader::SetVirtualField(QelWindowObject* object)
{
    if (!Shown())
        ReplaceVirtualField(object);
    return VirtualField();
}

void QelTableHeader::ReplaceVirtualField(QelWindowObject* object)
{
    // Resetting the pointer to the object it already holds would delete that object and leave the
    // pointer dangling.
    if (object != VirtualField())
        virtualField.reset(object);
    // The field gets the header as its parent but does not join the child list, so loops over the
    // entries pass it by.
    if (object)
        object->SetParent(this);
}

const OptionRule* QelTableHeader::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::bordered, false),  Fixed(option::focus, false),
        Fixed(option::noncurrent, true), Fixed(option::supportObject, true),
        Fixed(option::helpContext),      Fixed(option::regionType, QEL_AVAILABLE_REGION),
    };
    // The header's own rules are looked up first, then those shared by table parts, and the
    // window's serve as the last resort.
    return FindRule(rules, option, TablePartRule(option, QelWindow::RuleFor(option)));
}

// --- Events

QelEventType QelTableHeader::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    if (IsPress(code))
        return ToggleRowAt(event, code);

    switch (code) {
    case S_COMPUTE_SIZE: return ComputeSize();
    case S_INITIALIZE: return Initialize(event);
    case N_SIZE: FollowColumns(); return QelWindow::Event(event);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelTableHeader::PointerEvent(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // While the header is being moved or sized, or holds the pointer capture, presses belong to
    // the window.
    const bool busy = moveSizeMode != 0 || windowManager->captureObject == this;
    const bool selects = IsPress(code) && headerType == QEL_ROW_HEADER;
    return selects && !busy ? ToggleRowAt(event, code) : QelWindow::PointerEvent(event);
}

QelWindowObject* QelTableHeader::HitTest(const QelEvent& event)
{
    return QelWindowObject::HitTest(event); // NOLINT(bugprone-parent-virtual-call)
}

QelEventType QelTableHeader::Initialize(const QelEvent& event)
{
    const QelEventType answer = QelWindow::Event(event);
    // The virtual field is not among the children, so the event has to be sent to it separately.
    if (virtualField)
        virtualField->Send(event);
    return answer;
}

/// The column header runs along the top of what space is left, the row header down its left side.
QelEventType QelTableHeader::ComputeSize()
{
    if (!parent)
        return S_COMPUTE_SIZE;

    QelRegion place = headerType == QEL_ROW_HEADER
                          ? parent->MaxRegion(this, VerticalPreference::Bottom, HorizontalPreference::Left)
                          : parent->MaxRegion(this, VerticalPreference::Top, HorizontalPreference::None);
    // Edges are inclusive: a row header 40 wide placed at left 0 ends at right 39. It keeps its
    // width and takes the height on offer, a column header does the reverse, and a corner keeps
    // both.
    if (headerType == QEL_CORNER_HEADER || headerType == QEL_ROW_HEADER)
        place.right = place.left + region.Width() - 1;
    if (headerType == QEL_CORNER_HEADER || headerType == QEL_COLUMN_HEADER)
        place.bottom = place.top + region.Height() - 1;
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

// Walks titles and template fields in step and stops at the shorter list. A column from 10 to 59
// under a header 20 high gives its title the region 10, 0, 60, 19, one pixel wider than the
// column.
void QelTableHeader::FollowColumns()
{
    const QelWindowObject* column =
        Table() && headerType == QEL_COLUMN_HEADER ? Table()->RecordTemplate()->First() : nullptr;
    for (QelWindowObject* title = First(); title && column; title = title->Next(), column = column->Next())
        title->SetRegion({column->Region().left, 0, column->Region().right + 1, region.Height() - 1});
}

QelEventType QelTableHeader::ToggleRowAt(const QelEvent& event, QelEventType code)
{
    QelWindowObject* entry = headerType == QEL_ROW_HEADER ? MemberAt(PointerPosition(event)) : nullptr;
    if (!entry)
        return code;

    const int index = Index(entry);
    const bool isSelected = entry->ToggleSelected();
    // The row is given the label's new state instead of being toggled itself, so the two agree
    // even if they differed before.
    if (QelWindowObject* row = Table() ? Table()->Get(index) : nullptr)
        row->SetSelected(isSelected);
    return code;
}

QelWindowObject* QelTableHeader::NotifySelection(QelWindowObject* object, bool isSelected)
{
    QelWindow::NotifySelection(object, isSelected);
    // Comparing the state after the window's handling avoids a redraw for a change that did not
    // take hold.
    if (object && object->Selected() == isSelected)
        object->Send(S_REDISPLAY_DATA);
    return object;
}

// --- Drawing

QelEventType QelTableHeader::Draw(const QelEvent& event, QelEventType code)
{
    DrawBehindEntries(event.region, code);
    for (QelWindowObject* entry : *this) {
        // The update region is moved into the entry's coordinates: for an entry at top 40, an
        // update that starts at 50 starts at 10.
        const QelRegion place = entry->Region();
        if (entry->Visible() && place.Overlap(event.region))
            entry->Draw(QelEvent(event.type, event.data, event.region.Moved(-place.left, -place.top)), code);
    }
    if (headerType == QEL_COLUMN_HEADER && Table() && Table()->DrawGrid())
        DrawTitleGaps(code);
    return code;
}

void QelTableHeader::DrawBehindEntries(const QelRegion& update, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(update);
    DrawBackground(pass.region, code);

    // With a virtual field, a row header frames the slots below its last label; without one it
    // gets a single border, and that only while it has no entries. A column header gets just the
    // background.
    if (headerType == QEL_ROW_HEADER && virtualField)
        DrawEmptySlots(code);
    else if (headerType == QEL_CORNER_HEADER || (headerType == QEL_ROW_HEADER && !First()))
        DrawBorder(pass.region, code);
}

void QelTableHeader::DrawEmptySlots(QelEventType code)
{
    const QelRegion area = ClientArea();
    const int pitch = Table() ? Table()->RowPitch() : 0;
    // With the last label ending at 59, a pitch of 20 and an area that ends at 95, the slots run
    // from 60 to 79 and from 80 to 95. A pitch of zero, as without a table, must not enter the
    // loop, which would not advance.
    for (int top = Last() ? Last()->Region().bottom + 1 : 0; pitch > 0 && top <= area.bottom; top += pitch) {
        QelRegion slot{0, top, area.right, std::min(top + pitch - 1, area.bottom)};
        DrawBorder(slot, code);
    }
}

void QelTableHeader::DrawTitleGaps(QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    for (const QelWindowObject* title : *this)
        DrawBackground(QelRegion::Sized(title->Region().right + 1, 0, 1, pass.region.Height()), code);
}

const QelPaletteEntry* QelTableHeader::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, QelWindow::MapPalette(type, state));
}

} // namespace qel
