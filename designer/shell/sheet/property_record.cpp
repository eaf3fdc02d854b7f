/*
 * Shows one row of a property table as a label and a value, and lays an editor over the value
 * while the user changes it. OpenEditor fills the editor and remembers in asLoaded what it reads
 * back; PrepareRowField reads it again, closes it and passes the entry to the page only if it
 * differs. The record keeps no descriptor or cell of its own: both are fetched from the page by
 * recordNumber, so that number must be in range before they are used.
 */
#include "designer/shell/sheet/property_record.hpp"

#include "designer/protocol/codes.hpp"
#include "designer/shell/sheet/property_editors.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/text/characters.hpp"
#include "platform/display/display.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

constexpr int labelCells = 15;
// In pixels
constexpr int columnGap = 2;
constexpr int textIndent = 3;

/// Whether the key is meant for the editor that a row at rest does not have yet.
bool OpensEditor(const QelEvent& event, FieldKind kind)
{
    if (event.InputType() != E_KEY || !(event.modifiers & M_KEY_PRESS))
        return false;
    if (kind == FieldKind::Combo && QelComboBox::MapEvent(event) == L_SELECT)
        return true;

    const QelIChar character = event.key.character;
    // A character typed with Alt or Ctrl opens nothing, and on a button row only the space bar
    // does.
    const bool typed = !(event.modifiers & (M_ALT | M_CTRL)) && IsPrint(character);
    return typed && (kind != FieldKind::Button || character == ' ');
}

} // namespace

QelPropertyRecord::QelPropertyRecord() : QelTableRecord(1, 1) {}

QelPropertyTable& QelPropertyRecord::Page() const
{
    return static_cast<QelPropertyTable&>(*Table());
}

const QelPropertyDescriptor* QelPropertyRecord::Property() const
{
    // Null without a table or for a number outside 0 to LastRecord(), so a caller can test this
    // before it touches Page().
    return Table() && 0 <= recordNumber && recordNumber <= Table()->LastRecord() ? &Page().Property(recordNumber)
                                                                                 : nullptr;
}

QelRegion QelPropertyRecord::LabelArea() const
{
    return {0, 0, labelCells * display->cellWidth - 1, region.Height() - 1};
}

QelRegion QelPropertyRecord::ValueArea() const
{
    // Edges are inclusive: with cells 8 pixels wide the label covers 0 to 119, and the value area
    // starts at 122, after the 2-pixel gap.
    return {labelCells * display->cellWidth + columnGap, 0, region.Width() - 1, region.Height() - 1};
}

int QelPropertyRecord::SetRecordNumber(int number)
{
    // The editing ends while recordNumber still names the row that the entry was typed for.
    if (number != recordNumber)
        EndEditing();
    return QelTableRecord::SetRecordNumber(number);
}

// --- Editing

QelWindowObject* QelPropertyRecord::OpenEditor()
{
    if (Editor() || !Property() || !Page().Editable(recordNumber))
        return Editor();

    const Pin pin(this);
    QelWindowObject* editor = NewPropertyEditor(*Property());
    // The choices are asked for before LoadEditor, which can only select an item that is in the
    // list already.
    Page().Exchange(D_PROPERTY_CHOICES, recordNumber, editor);
    LoadEditor(*editor, *Property(), Page().Cell(recordNumber));
    editor->SetCoordinateType(QEL_PIXEL);
    editor->SetRegion(ValueArea());

    // The table's own way of adding would put the field at rest.
    QelWindow::Add(editor); // NOLINT(bugprone-parent-virtual-call)
    // The value to compare with is read back from the editor, not taken from the cell, because a
    // field may reformat what it was given. Compared with the cell, a row that was only opened and
    // closed could count as changed.
    asLoaded = ReadEditor(*editor, Property()->style, Page().Cell(recordNumber));
    editor->SetFocus(true);
    return Editor();
}

bool QelPropertyRecord::PrepareRowField(QelWindowObject* field)
{
    if (!field || field != Editor() || !Property())
        return false;

    const Pin pin(this);
    // The value has to be read before CloseEditor deletes the field.
    const QelPropertyValue entered = ReadEditor(*field, Property()->style, Page().Cell(recordNumber));
    CloseEditor();
    if (entered != asLoaded && Property())
        Page().TakeEntry(recordNumber, entered);
    return false;
}

bool QelPropertyRecord::FinishEditing()
{
    const Pin pin(this);
    if (Editor() && !ConfirmEditor(*Editor()))
        return false;
    EndEditing();
    return true;
}

void QelPropertyRecord::CloseEditor()
{
    DeleteElement(Editor());
    // If deleting the editor leaves no object with the focus, the row takes it back.
    if (focus && !windowManager->focusObject)
        windowManager->focusObject = this;
    RedisplayRegion();
}

void QelPropertyRecord::ShowCell()
{
    // The open editor goes without being read, so what was typed in it gives way to the cell.
    if (Editor())
        CloseEditor();
    else
        RedisplayRegion();
}

// --- Events

QelEventType QelPropertyRecord::Event(const QelEvent& event)
{
    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE:
    case S_DEINITIALIZE: EndEditing(); return QelTableRecord::Event(event);
    case N_SIZE:
        if (Editor())
            Editor()->SetRegion(ValueArea());
        return QelTableRecord::Event(event);
    case S_CURRENT: return BecomeCurrent(event);
    case D_PROPERTY_EDIT: return RequestEdit();

    case L_BEGIN_SELECT: return TakePress(event);
    case L_SELECT: return Confirm();
    case L_UP:
    case L_DOWN: return SendToCurrent(event);
    case L_NEXT:
    case L_PREVIOUS: return FinishEditing() ? S_ERROR : code;
    default: return TakeKey(event);
    }
}

QelEventType QelPropertyRecord::BecomeCurrent(const QelEvent& event)
{
    if (Property())
        Page().ShowHelp(recordNumber);
    return QelTableRecord::Event(event);
}

QelEventType QelPropertyRecord::PointerEvent(const QelEvent& event)
{
    return QelWindow::PointerEvent(event); // NOLINT(bugprone-parent-virtual-call): the editor is an ordinary child
}

QelEventType QelPropertyRecord::TakePress(const QelEvent& event)
{
    if (!ValueArea().Contains(PointerPosition(event)) || !OpenEditor())
        return L_BEGIN_SELECT;

    // A text stays marked, ready to be typed over, and arrows that could not be seen yet are not pressed.
    QelWindowObject* editor = Editor();
    const bool actsAtOnce = editor->IsAClassID(ID_COMBO_BOX) || editor->IsAClassID(ID_BUTTON);
    return actsAtOnce ? editor->SendPointer(event) : L_BEGIN_SELECT;
}

QelEventType QelPropertyRecord::TakeKey(const QelEvent& event)
{
    // The key that opened the editor is passed on to it, so the first character typed is not lost.
    if (!Editor() && Property() && OpensEditor(event, Property()->fieldKind) && OpenEditor())
        return SendToCurrent(event);
    return QelTableRecord::Event(event);
}

/// Enter begins the editing, and ends it.
QelEventType QelPropertyRecord::Confirm()
{
    if (Property() && Property()->fieldKind == FieldKind::Button)
        RequestEdit();
    else if (!Editor())
        OpenEditor();
    else
        FinishEditing();
    return L_SELECT;
}

QelEventType QelPropertyRecord::RequestEdit()
{
    // Editing ends first, so the page is not asked to edit while the row still has an open editor.
    EndEditing();
    if (Property() && Page().Editable(recordNumber))
        Page().Exchange(D_PROPERTY_EDIT, recordNumber);
    return D_PROPERTY_EDIT;
}

// --- Drawing

QelEventType QelPropertyRecord::Draw(const QelEvent& event, QelEventType code)
{
    const QelPropertyDescriptor* property = Property();
    if (!property)
        return code;

    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    const QelPaletteState state = Page().Editable(recordNumber) ? STATE_ENABLED : STATE_DISABLED;
    DrawCell(LabelArea(), textIndent, property->label, state | (focus ? STATE_SELECTED : STATE_UNSELECTED));

    const QelIString value = ShownText(*property, Page().Cell(recordNumber));
    QelRegion valueArea = ValueArea();
    // The value cell is painted from the label's edge, so that the gap has a background too. With
    // 8-pixel cells it starts at 120, and the indent of 2 + 3 puts the text at 125, 3 pixels into
    // the area that an editor would take.
    valueArea.left = LabelArea().right + 1;
    DrawCell(valueArea, columnGap + textIndent, Editor() ? "" : value.c_str(), state | STATE_UNSELECTED);

    // The dividing line comes last, since the fill of the value cell would cover it.
    display->SetAttributes(LogicalPalette(PALETTE_LIGHT_EDGE, state));
    display->Line(valueArea.left, valueArea.top, valueArea.left, valueArea.bottom);
    return code;
}

void QelPropertyRecord::DrawCell(QelRegion area, int indent, const QelIChar* text, QelPaletteState state)
{
    display->SetAttributes(LogicalPalette(PALETTE_BACKGROUND, state));
    display->Rectangle(area, noOutline, /*fill=*/true);

    area.left += indent;
    QelPaletteStruct palette = LogicalPalette(PALETTE_TEXT, state);
    // A disabled cell gets a white copy of its text one pixel to the right and down, drawn first
    // so that the real text lies on top. The label of a disabled row with the focus is drawn as
    // selected and goes without it.
    if (state == (STATE_DISABLED | STATE_UNSELECTED)) {
        QelPaletteStruct relief = palette;
        relief.foreground = WHITE;
        display->SetAttributes(relief);
        display->Text(area.Moved(1, 1), text, wholeText, HZ_LEFT, VT_CENTER);
    }
    display->SetAttributes(palette);
    display->Text(area, text, wholeText, HZ_LEFT, VT_CENTER);
}

} // namespace qel::designer
