/*
 * Runs one row of a table, whose fields normally have no screen object and are painted by the row.
 * Beginning to edit a field gives it a screen object and then the focus; moving on or losing the
 * focus takes the screen object away again, so its presence is what marks a field as edited.
 * Presses, typing and navigation keys lead into that cycle, and NotifyFocus closes it for the
 * field left behind. While the row is shown, its fields also give up a pixel on the right for the
 * grid, which is returned before storing and on leaving the screen.
 */
#include "containers/table/table_record.hpp"

#include "containers/table/table.hpp"
#include "containers/table/table_rules.hpp"
#include "foundation/core/scoped_value.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/characters.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// The window's map has Enter, Tab and the arrows.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_BOL, KEY_HOME),
    OnKey(L_BOL, KEY_PAD_HOME),
    OnKey(L_EOL, KEY_END),
    OnKey(L_EOL, KEY_PAD_END),
};

// Support objects are passed over and keep whatever screen object they have.
void PutAtRest(QelWindowObject& field)
{
    if (field.SupportObject())
        return;
    field.SetScreenObject(false);
    field.SetParentDrawFocus(true);
}

// Null counts as unable, so callers can pass the result of a search without testing it first.
bool CanTakeFocus(const QelWindowObject* field)
{
    return field && !field->Disabled(true) && !field->Noncurrent();
}

/// Has a field share in the selection of its row. A button is left alone, since being selected is its value.
void ShowSelected(QelWindowObject& field, bool on)
{
    if (!field.IsAClassID(ID_BUTTON))
        field.SetSelected(on);
}

// Alt and Ctrl must be up and the key going down; modifiers outside the mask make no difference.
bool IsTyping(const QelEvent& event)
{
    return event.InputType() == E_KEY && (event.modifiers & (M_KEY_PRESS | M_ALT | M_CTRL)) == M_KEY_PRESS &&
           IsPrint(event.key.character);
}

} // namespace

QelTableRecord::QelTableRecord(int width, int height) : QelWindow(0, 0, width, height)
{
    destroyable = moveable = sizeable = false;
    parentDrawFocus = true;
    selectionType = QEL_MULTIPLE_SELECTION;
}

// The copied fields have already given up their pixel if the original's had, so the flag is copied
// too. Starting from false would take a second pixel when the copy is shown.
QelTableRecord::QelTableRecord(const QelTableRecord& other) : QelWindow(other), roomForGrid(other.roomForGrid)
{
    selectionType = QEL_MULTIPLE_SELECTION;
}

QelTableRecord::QelTableRecord(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelTableRecord>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // The base constructor cannot reach this class's Add, so fields that were read are put at rest
    // here.
    for (QelWindowObject* field : *this)
        PutAtRest(*field);
}

void QelTableRecord::Write(QelObjectPersistence& persistence)
{
    // Otherwise the fields would lose a pixel each time that they were shown, stored and read.
    const bool hadRoom = roomForGrid;
    LeaveRoomForGrid(false);
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindow::Write(persistence);
    // Puts the places back as they were before writing; for a record that had left no room, both
    // calls do nothing.
    LeaveRoomForGrid(hadRoom);
}

QelWindowObject* QelTableRecord::Add(QelWindowObject* object, QelWindowObject* position)
{
    // An object that already has a parent is handed back untouched, neither put at rest nor moved
    // here.
    if (!object || object->Parent())
        return object;
    PutAtRest(*object);
    QelWindowObject* added = QelWindow::Add(object, position);
    // A field that joins a shown record leaves room for the grid, as those already there do.
    if (roomForGrid && object->Parent() == this)
        MakeRoomForGrid(*object, true);
    return added;
}

QelWindowObject* QelTableRecord::Subtract(QelWindowObject* object)
{
    // Has to be asked before the field leaves, since the record no longer contains it afterwards.
    const bool gaveRoom = roomForGrid && Contains(object);
    QelWindowObject* answer = QelWindow::Subtract(object);
    // A field that leaves a shown record takes back the pixel that it gave to the grid.
    if (gaveRoom && object->Parent() != this)
        MakeRoomForGrid(*object, false);
    return answer;
}

// Null when the parent is not a table, so callers test the answer.
QelTable* QelTableRecord::Table() const
{
    return ClassCast<QelTable>(parent);
}

const OptionRule* QelTableRecord::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::bordered, false),
        Fixed(option::disabled, false),
        Fixed(option::noncurrent, false),
        Fixed(option::supportObject, false),
        Fixed(option::parentDrawFocus, true),
        Fixed(option::regionType, QEL_INSIDE_REGION),
        Free(option::selected),
    };
    return FindRule(rules, option, TablePartRule(option, QelWindow::RuleFor(option)));
}

bool QelTableRecord::SetSelected(bool value)
{
    // Deselecting clears the fields' own marks, which PrepareRowField may have set. Selecting does
    // not touch the fields here, because DrawField takes its colours from the row's state.
    if (selected && !value) {
        for (QelWindowObject* field : *this)
            ShowSelected(*field, false);
    }
    return QelWindow::SetSelected(value);
}

// --- The fields' places

void QelTableRecord::LeaveRoomForGrid(bool on)
{
    // Only a real change moves the edges, so two calls in a row with true take one pixel from each
    // field, not two.
    if (std::exchange(roomForGrid, on) == on)
        return;
    for (QelWindowObject* field : *this)
        MakeRoomForGrid(*field, on);
}

/// One pixel off its right, where the grid's line goes; only a field in pixels has a pixel to give.
void QelTableRecord::MakeRoomForGrid(QelWindowObject& field, bool on)
{
    // A right edge at 59 becomes 58 while the row leaves room, and 59 again afterwards.
    QelRegion place = field.Region();
    if (place.coordinateType == QEL_PIXEL)
        place.right += on ? -1 : 1;
    field.SetRegion(place);
}

void QelTableRecord::FollowColumns()
{
    const QelWindowObject* column = Table() ? Table()->RecordTemplate()->First() : nullptr;
    // Fields and template columns are paired by position until either list ends. A column from 60
    // to 99 in a row 20 high gives the region 60, 0, 99, 19.
    for (QelWindowObject* field = First(); field && column; field = field->Next(), column = column->Next())
        field->SetRegion({column->Region().left, 0, column->Region().right, region.Height() - 1});
}

// --- Editing

bool QelTableRecord::PrepareTemplateField(QelWindowObject* field)
{
    // The field is edited unselected; PrepareRowField selects it again if the row still is.
    ShowSelected(*field, false);
    return field->SetScreenObject(true);
}

bool QelTableRecord::PrepareRowField(QelWindowObject* field)
{
    const Pin pin(field);
    // The focus is noted before the screen object goes and set again afterwards, so ending an edit
    // does not by itself move the focus.
    const bool hadFocus = field->Focus();
    field->SetScreenObject(false);
    field->SetFocus(hadFocus);
    if (selected)
        ShowSelected(*field, true);
    return field->ScreenObject();
}

// No separate flag records editing: the current field is being edited exactly when it has a screen
// object.
QelWindowObject* QelTableRecord::EditedField() const
{
    return Current() && Current()->ScreenObject() ? Current() : nullptr;
}

void QelTableRecord::EndEditing()
{
    if (QelWindowObject* field = EditedField())
        PrepareRowField(field);
}

/// Answers false when the field that has the focus will not let it go.
bool QelTableRecord::BeginEditing(QelWindowObject& field)
{
    const Pin pin(&field);
    // The screen object comes before the focus. If the focus is refused, the field returns to
    // rest, so a failed attempt leaves no field open.
    if (!field.ScreenObject())
        PrepareTemplateField(&field);
    if (field.SetFocus(true))
        return true;
    PrepareRowField(&field);
    return false;
}

// --- Events

QelEventType QelTableRecord::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelTableRecord::Event(const QelEvent& event)
{
    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE:
    case S_DEINITIALIZE:
        QelWindow::Event(event);
        // Follows the window's handling, because a field whose region is not yet in pixels would
        // be passed over, and the flag would keep a later call from making up for it.
        LeaveRoomForGrid(code == S_INITIALIZE);
        return code;
    case N_SIZE: FollowColumns(); return QelWindow::Event(event);
    // Changes go to the table before the window deals with the row no longer being current.
    case N_NON_CURRENT: StoreChanges(); return QelWindow::Event(event);

    case L_BEGIN_SELECT: return Press(event);
    case L_CONTINUE_SELECT:
    // The rest of a drag goes to the field that took the press.
    case L_END_SELECT: return Current() ? SendToCurrent(event) : code;

    case S_REDISPLAY:
    case S_REDISPLAY_DATA:
    case S_REDISPLAY_REGION: return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)

    case L_SELECT:
    case L_UP:
    case L_DOWN:
    case L_LEFT:
    case L_RIGHT:
    case L_PREVIOUS:
    case L_NEXT:
    case L_TOP:
    case L_BOTTOM:
    case L_PGUP:
    case L_PGDN:
    case L_BOL:
    case L_EOL: return Navigate(event);

    default:
        // A printing key opens the current field if it is at rest. The same event still goes on to
        // the window, so the key that opened the field is not used up by that.
        if (IsTyping(event) && Current() && !EditedField() && BeginEditing(*Current()))
            ShowCurrentField();
        return QelWindow::Event(event);
    }
}

void QelTableRecord::StoreChanges()
{
    // An unchanged row, or one without a table, stores nothing.
    if (Table() && Changed())
        Table()->StoreRow(*this);
}

QelEventType QelTableRecord::PointerEvent(const QelEvent& event)
{
    const bool busy = moveSizeMode != 0 || windowManager->captureObject == this;
    const bool pressed = MapEvent(event) == L_BEGIN_SELECT && normalRegion.Contains(PointerPosition(event));
    return pressed && !busy ? Press(event) : QelWindow::PointerEvent(event);
}

QelWindowObject* QelTableRecord::HitTest(const QelEvent& event)
{
    return QelWindowObject::HitTest(event); // NOLINT(bugprone-parent-virtual-call)
}

QelEventType QelTableRecord::Press(const QelEvent& event)
{
    // Held weakly because moving the focus and sending the press can make the field go away; it is
    // tested again after BeginEditing.
    const WeakPointer<QelWindowObject> field = MemberAt(PointerPosition(event));
    // A press beside the fields, or on one that cannot take the focus, still gives the row the
    // focus unless it has it.
    if (!CanTakeFocus(field)) {
        if (!focus)
            SetFocus(true);
        return L_BEGIN_SELECT;
    }
    if (!BeginEditing(*field) || !field)
        return L_BEGIN_SELECT;

    // One press does both jobs: it opens the field and is then passed on to it.
    const QelEventType answer = field->Send(event);
    ShowCurrentField();
    return answer;
}

QelEventType QelTableRecord::Navigate(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // While a field is edited, these four keys belong to it; L_PREVIOUS and L_NEXT still leave it.
    // At rest, they move between fields.
    const bool movesCaret = code == L_LEFT || code == L_RIGHT || code == L_BOL || code == L_EOL;
    if (movesCaret && EditedField())
        return SendToCurrent(event);

    switch (code) {
    case L_SELECT: return Enter(event);
    case L_LEFT:
    case L_PREVIOUS: return MoveTo(Neighbor(Direction::Backwards), code);
    case L_RIGHT:
    case L_NEXT: return MoveTo(Neighbor(Direction::Forwards), code);
    case L_BOL: return MoveTo(First(), code);
    case L_EOL: return MoveTo(Last(), code);
    // Vertical moves end here: S_ERROR tells the caller that the row did not use the key.
    default: return S_ERROR;
    }
}

QelEventType QelTableRecord::Enter(const QelEvent& event)
{
    const WeakPointer<QelWindowObject> field = Current() ? Current() : First();
    if (!field)
        return S_ERROR;
    // The first press of the key opens a field at rest; the next one goes to the open field and,
    // unless its value is refused, moves on.
    if (!field->ScreenObject()) {
        BeginEditing(*field);
        ShowCurrentField();
        return L_SELECT;
    }

    field->Send(event);
    // A value that has just been refused stays open for correction.
    if (!field || (field->Error() != ERROR_NONE && field->Error() != ERROR_INVALID_ALLOWED))
        return L_SELECT;
    // After the last field comes the first. If that neighbour cannot take the focus, the field
    // itself is passed on, and MoveTo then just ends its editing.
    QelWindowObject* next = field->Next() ? field->Next() : First();
    return MoveTo(CanTakeFocus(next) ? next : field.Get(), L_SELECT);
}

/// The nearest field that can take the focus, going round the end of the row; failing that, the current one.
QelWindowObject* QelTableRecord::Neighbor(Direction direction) const
{
    const bool forwards = direction == Direction::Forwards;
    QelWindowObject* field = Current();
    // Count steps suffice to go round once and come back to the start. In a row of three with the
    // third current, going forwards tries the first, the second and then the third again. Without
    // a current field, the search starts at one end.
    for (int steps = Count(); steps > 0; --steps) {
        field = field ? (forwards ? field->Next() : field->Previous()) : nullptr;
        if (!field)
            field = forwards ? First() : Last();
        if (CanTakeFocus(field))
            return field;
    }
    return Current();
}

QelEventType QelTableRecord::MoveTo(QelWindowObject* field, QelEventType code)
{
    // An empty row has no first or last field, so Home and End arrive here with null.
    if (!field)
        return S_ERROR;

    // Losing the focus ends a field's editing too.
    if (field == Current())
        EndEditing();
    else
        field->SetFocus(true);
    ShowCurrentField();
    return code;
}

void QelTableRecord::ShowCurrentField()
{
    if (QelTable* table = Table())
        table->ScrollEvent(QelEvent(S_HSCROLL_CHECK));
}

// --- The focus

bool QelTableRecord::SetFocus(bool value)
{
    const Pin pin(this);
    if (!value)
        return QelWindow::SetFocus(false);

    // The row takes the focus first and then hands it to its current field. The answer is read
    // from the member afterwards, so it shows what the row ended up with.
    if (QelWindowObject::SetFocus(true) && Current()) // NOLINT(bugprone-parent-virtual-call)
        Current()->SetFocus(true);
    return focus;
}

QelWindowObject* QelTableRecord::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    // Both are noted before the window's handling, which may change the current field and the
    // focus that the test below compares against.
    const WeakPointer<QelWindowObject> previous = Current();
    const bool hadFocus = focus;
    if (gaining && object != this && Table() && Table()->Current() != this)
        SetCurrent(object);

    QelWindowObject* objector = QelWindow::NotifyFocus(object, gaining);
    // When something objects, the field being edited stays open, since nothing has been put at
    // rest yet.
    if (objector || !Shown())
        return objector;

    // Moving from the first field to the second puts the first at rest, as does losing the focus.
    // If the current field gains the focus again it is left alone; otherwise BeginEditing would
    // lose the screen object it has just set up.
    if (previous && (!gaining || (hadFocus && previous != Current())))
        PrepareRowField(previous);
    // An index, unlike a pointer, can also be applied to the fields of another row.
    if (gaining && Current() && Table())
        Table()->rememberedField = Index(Current());
    RedisplayRegion();
    return nullptr;
}

// --- Drawing

QelEventType QelTableRecord::Draw(const QelEvent& event, QelEventType code)
{
    QelRegion rest = ClientArea();
    for (QelWindowObject* field : *this) {
        const QelRegion place = field->Region();
        // Moved along before the overlap test, so fields outside the update count too. With the
        // last field ending at 98, the strip still to be erased starts at 99. This relies on the
        // fields running from left to right.
        rest.left = place.right + 1;
        if (!place.Overlap(event.region))
            continue;
        // A hidden field leaves its place blank. A visible one with a screen object is skipped,
        // since it paints itself and drawing here would go over it.
        if (!field->Visible())
            Erase(place, event.region, code);
        else if (!field->ScreenObject())
            DrawField(*field, QelEvent(event.type, event.data, event.region.Moved(-place.left, -place.top)), code);
    }
    Erase(rest, event.region, code);
    return code;
}

void QelTableRecord::Erase(QelRegion area, const QelRegion& update, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    // Narrows the area to the part that needs updating; without a shared part nothing is painted.
    if (area.Intersect(update, area))
        DrawBackground(area, code);
}

/// The field that has the focus stands out from its row: in the selected colours, or in a selected row in the others.
void QelTableRecord::DrawField(QelWindowObject& field, const QelEvent& event, QelEventType code)
{
    const bool hasFocus = focus && &field == Current() && CanTakeFocus(&field);
    if (!hasFocus && !selected) {
        field.Draw(event, code);
        return;
    }

    // A focused field in an unselected row gets the selected colours, and one in a selected row
    // the unselected ones. Without the focus, only fields of a selected row get this far, and they
    // get the selected colours.
    const QelPaletteState selection = hasFocus == selected ? STATE_UNSELECTED : STATE_SELECTED;
    const QelPaletteState state = (PaletteState() & ~(STATE_SELECTED | STATE_UNSELECTED)) | selection;
    QelPaletteStruct text = LogicalPalette(PALETTE_TEXT, state);
    // The font stays the field's own, so lending colours does not change the size of its text.
    text.font = field.LogicalPalette(PALETTE_TEXT, field.PaletteState()).font;
    const QelPaletteEntry colors[] = {
        {PALETTE_TEXT, STATE_ANY, text},
        {PALETTE_BACKGROUND, STATE_ANY, LogicalPalette(PALETTE_BACKGROUND, state)},
        {},
    };

    const auto lend = [&](QelPaletteData* data) {
        // Swapping palettes in the middle of drawing must not set off another update of the field.
        const ScopedValue silently(automaticUpdate, false);
        field.SetPaletteData(data);
    };
    DataHandle<QelPaletteData> ownColors;
    // Holds on to the field's own palette while the borrowed one is in place, so that it can be
    // given back after drawing.
    ownColors.Reset(field.PaletteData());
    // The colours live in a local array, hence staticData is false.
    lend(new QelPaletteData(colors, /*staticData=*/false));
    field.Draw(event, code);
    lend(ownColors);
}

// Default colours come from the parent, so rows match their table; without a parent the palette is
// left as it was passed in.
void QelTableRecord::MapDefaultPalette(QelPaletteStruct& palette, QelPaletteType type, QelPaletteState state) const
{
    if (parent)
        parent->MapDefaultPalette(palette, type, state);
}

} // namespace qel
