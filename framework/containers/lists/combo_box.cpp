// A combo box's items, options, stored form and look.

#include "containers/lists/combo_box.hpp"

#include "containers/lists/combo_parts.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Serves as the list's string ID when it has none, so that a path such as list~item can lead
// through it.
constexpr const QelIChar* listName = "list";

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_FOCUSED, SolidPalette(WHITE, BLUE)},
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
    {PALETTE_FOCUS, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, WHITE, BLUE, MONO_WHITE, MONO_BLACK, FONT_SYSTEM}},
    {PALETTE_ANY, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_BACKGROUND, STATE_FOCUSED, SolidPalette(WHITE, BLUE)},
    {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {},
};

} // namespace

const OptionBit<QelComboBox> QelComboBox::storedOptions[] = {{0x0001, &QelComboBox::viewOnly}};

// The height is that of the list. The box itself is passed on as one line high.
QelComboBox::QelComboBox(int left, int top, int width, int height) : ListWindow(left, top, width, 1)
{
    AdoptList(std::make_unique<QelVtList>(0, 0, width, height));
}

QelComboBox::QelComboBox(const QelComboBox& other) : ListWindow(other), viewOnly(other.viewOnly)
{
    // The copy of the edit field is a plain string, so the box makes a new one when it is shown.
    QelList::Destroy(); // NOLINT(bugprone-parent-virtual-call)
    // The list is not among the window's children, so it needs a copy of its own, which is then
    // tied to the new box.
    AdoptList(std::make_unique<QelVtList>(*other.list));
}

// BeginLevel runs as an argument of the base constructor, so the level is begun before the base
// class reads its part.
QelComboBox::QelComboBox(const QelIChar* name, QelObjectPersistence& persistence)
    : ListWindow(name, BeginLevel<QelComboBox>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        UnpackOptions(*this, storedOptions, file->NextUInt16());
    AdoptList(TakeStoredList());

    // The window has read the compare function as its own.
    if (const QelCompareFunction compare = QelList::CompareFunction()) // NOLINT(bugprone-parent-virtual-call)
        list->SetCompareFunction(compare);
}

QelComboBox::~QelComboBox()
{
    // The pointer is released first, so that the unique_ptr does not delete the list a second
    // time.
    DeleteElement(list.release());
}

// The base constructor has read the stored children into the box itself. The first QelVtList among
// them is moved out, to be held by the list member instead, and without one a new list takes the
// size of the region. The loop returns right after the subtraction, so it does not step on from a
// child that has left the chain.
std::unique_ptr<QelVtList> QelComboBox::TakeStoredList()
{
    for (QelWindowObject* child : *this) {
        if (auto* stored = ClassCast<QelVtList>(child)) {
            QelWindow::Subtract(stored);
            return std::unique_ptr<QelVtList>(stored);
        }
    }
    return std::make_unique<QelVtList>(0, 0, region.right - region.left, region.bottom - region.top);
}

// Ties a list to this box. The box is its parent but holds it by unique_ptr, so the list is marked
// as not destroyable for the window manager, which contains it while it is open. The single
// selection is set on the box and the list together.
void QelComboBox::AdoptList(std::unique_ptr<QelVtList> newList)
{
    list = std::move(newList);
    list->SetParent(this);
    list->SetTemporary(true);
    list->SetDestroyable(false);
    list->SetParentPalette(true);
    list->SetSelectionType(selectionType = QEL_SINGLE_SELECTION);
    if (IsEmpty(list->StringID()))
        list->SetStringID(listName);
}

void QelComboBox::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindowObject::Write(persistence); // NOLINT(bugprone-parent-virtual-call): the field and the arrow are not stored
    if (level.File())
        WriteData(persistence);
    if (QelFile* file = level.File()) {
        // The constructor reads this word back after the base class has read its data, so the two
        // orders must stay in step.
        file->WriteUInt16(PackOptions(*this, storedOptions));
        WriteMember(*list, persistence);
    }
}

// --- Items

bool QelComboBox::IsOpen() const
{
    return windowManager && windowManager->Contains(list.get());
}

QelWindowObject* QelComboBox::Add(QelWindowObject* item, QelWindowObject* position)
{
    // Adding an item can change the list's current one. The box shows just that item, so it is
    // drawn again only when the pointer differs afterwards.
    const QelWindowObject* shown = list->Current();
    list->Add(item, position);
    if (list->Current() != shown)
        RedisplayClientArea();
    return item;
}

QelWindowObject* QelComboBox::Subtract(QelWindowObject* item)
{
    // Children of the window itself are handled by the window, and anything else is taken to be an
    // item of the list.
    if (Contains(item) || supportList.Contains(item))
        return QelWindow::Subtract(item);

    // This must be asked before the removal, after which the list no longer contains the item.
    const bool wasSelected = list->Contains(item) && item->Selected();
    QelWindowObject* following = list->Subtract(item);
    if (wasSelected)
        SetText("");
    if (!list->Current()) {
        // When the current item has gone, the first one takes its place, or null if the list is
        // now empty.
        list->SetCurrent(list->First());
        RedisplayClientArea();
    }
    return following;
}

void QelComboBox::Destroy()
{
    list->Destroy();
    RedisplayClientArea();
}

QelCompareFunction QelComboBox::SetCompareFunction(QelCompareFunction function)
{
    return list->SetCompareFunction(function);
}

void QelComboBox::Sort()
{
    list->Sort();
    SortNotify();
}

QelWindowObject* QelComboBox::GetObject(QelNumberID number)
{
    return number == NumberID() ? this : list->GetObject(number);
}

QelWindowObject* QelComboBox::GetObject(const QelIChar* name)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the field and the arrow are not to be found
    if (QelWindowObject* found = QelWindowObject::GetObject(name))
        return found;

    const QelIStringView path = View(name);
    const QelIStringView head = path.substr(0, path.find('~'));
    // An empty head, as in "~Red", stops here, as it would otherwise match the first object
    // without a string ID.
    if (head.empty())
        return nullptr;

    // For "list~Red" the head is "list" and the rest "Red", which the list is then asked for. For
    // "Red" the rest is null, and for "Red~" it is empty; in both cases the object named Red is
    // itself the answer.
    const QelIChar* rest = head.size() < path.size() ? name + head.size() + 1 : nullptr;
    const auto follow = [&](QelWindowObject& object) -> QelWindowObject* {
        if (View(object.StringID()) != head)
            return nullptr;
        return IsEmpty(rest) ? &object : object.GetObject(rest);
    };
    // The list is tried before its items. If an item has the right name but nothing that matches
    // the rest, the search goes on to the next item.
    QelWindowObject* found = follow(*list);
    for (QelWindowObject* item = list->First(); item && !found; item = item->Next())
        found = follow(*item);
    return found;
}

QelWindowObject* QelComboBox::FocusObject()
{
    if (list->Focus())
        return list->Current() ? list->Current() : list.get();
    return focus ? this : nullptr;
}

const QelIChar* QelComboBox::Text()
{
    // The edit field's text has precedence, as it need not match an item. Without a field the
    // current item answers, or null when there is none.
    if (editField)
        return editField->Text();
    return list->Current() ? list->Current()->Text() : nullptr;
}

int QelComboBox::SetText(const QelIChar* text)
{
    return Editable() && editField ? editField->SetText(text) : ERROR_INVALID;
}

// For an unselected item, this selects it and returns. The list's report then calls it again with
// the item selected, and that second call updates the box, so the recursion ends there.
QelWindowObject* QelComboBox::NotifySelection(QelWindowObject* item, bool)
{
    if (!list->Contains(item))
        return item;
    // The list reports the selection, which leads here again.
    if (!item->Selected() && item->SetSelected(true))
        return item;
    if (!Shown())
        return item;

    // The items of a closed list are not shown, and would not count this as a change.
    changed = true;
    // An editable box copies the item's text into its field. Any other is redrawn, and Draw paints
    // the current item.
    if (Editable())
        SetText(item->Text());
    else
        RedisplayClientArea();
    return item;
}

QelEventType QelComboBox::TakeDrop(QelWindowObject& dragged, QelEventType code)
{
    // When the dragged object has no items to give, an editable box leaves the drop to the window,
    // and any other refuses it.
    if (!ItemsOf(dragged))
        return Editable() ? QelWindow::DragDropEvent(QelEvent(code)) : S_ERROR; // NOLINT(bugprone-parent-virtual-call)

    for (QelWindowObject* item : TakeSelectedItems(dragged, code)) {
        // Items arrive unselected, so that a drop does not bring further selections into a list
        // that allows one.
        item->SetSelected(false);
        Add(item);
    }
    return code;
}

// --- Options

const OptionRule* QelComboBox::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::bordered, true),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, ListWindow::RuleFor(option));
}

bool QelComboBox::Changed() const
{
    return ListWindow::Changed() || list->Changed();
}

bool QelComboBox::SetChanged(bool value)
{
    // The list receives the value that the base class answered, not the one asked for, so the two
    // stay alike.
    list->SetChanged(ListWindow::SetChanged(value));
    return changed;
}

bool QelComboBox::SetAutomaticUpdate(bool value)
{
    list->SetAutomaticUpdate(ListWindow::SetAutomaticUpdate(value));
    return automaticUpdate;
}

bool QelComboBox::SetViewOnly(bool value)
{
    // Once there is an edit field, its answer decides the value that the box keeps.
    if (Change(option::comboViewOnly, viewOnly, value) && editField)
        viewOnly = editField->SetViewOnly(value);
    return viewOnly;
}

bool QelComboBox::SetOSDraw(bool value)
{
    // The option is fixed while the box is shown. Before that the list is set first, and its
    // answer is handed to the box.
    return Shown() ? osDraw : ListWindow::SetOSDraw(list->SetOSDraw(value));
}

QelCoordinateType QelComboBox::SetCoordinateType(QelCoordinateType type)
{
    // This is noted before the base class changes the coordinate type, after which the height can
    // no longer be compared in cells. If one cell converts to 20 units, a box with its top at 40
    // gets its bottom at 59.
    const bool oneLineHigh = region.coordinateType == QEL_CELL && region.Height() == 1;
    if (ListWindow::SetCoordinateType(type) != QEL_CELL && oneLineHigh && display)
        region.bottom = region.top + display->ConvertYValue(1, QEL_CELL, coordinateType) - 1;
    return coordinateType;
}

bool QelComboBox::ShareDragOption(bool (QelWindowObject::*setter)(bool), bool& field, bool value)
{
    // The edit field has the last word if there is one, and the list then takes over the result,
    // so all three agree.
    field = editField ? (editField.Get()->*setter)(value) : value;
    (list.get()->*setter)(field);
    return field;
}

const QelIChar* QelComboBox::SetHelpContext(const QelIChar* text)
{
    if (editField)
        editField->SetHelpContext(text);
    return ListWindow::SetHelpContext(text);
}

const QelIChar* QelComboBox::SetHelpObjectTip(const QelIChar* text)
{
    // Tips are looked up on the object under the pointer, which can be the edit field instead of
    // the box, so both carry the text.
    if (editField)
        editField->SetHelpObjectTip(text);
    return ListWindow::SetHelpObjectTip(text);
}

const QelIChar* QelComboBox::SetQuickTip(const QelIChar* text)
{
    if (editField)
        editField->SetQuickTip(text);
    return ListWindow::SetQuickTip(text);
}

bool QelComboBox::SetNoncurrent(bool value)
{
    if (editField)
        editField->SetNoncurrent(value);
    return ListWindow::SetNoncurrent(value);
}

// --- Drawing

QelEventType QelComboBox::Draw(const QelEvent& event, QelEventType code)
{
    ListWindow::Draw(event, code);
    // The item is painted after the window, on top of its background. An editable box shows its
    // text through the edit field instead.
    if (QelWindowObject* item = list->Current(); item && !Editable())
        item->DrawInside(*this, ClientArea());
    return code;
}

const QelPaletteEntry* QelComboBox::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, ListWindow::MapPalette(type, state));
}

} // namespace qel
