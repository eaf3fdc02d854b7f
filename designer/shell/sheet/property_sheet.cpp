#include "designer/shell/sheet/property_sheet.hpp"

#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/sheet/extended_editor.hpp"
#include "designer/shell/sheet/property_notebook.hpp"
#include "designer/shell/sheet/property_record.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/format/format.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

/// About what the title and the help line take.
constexpr int frameLines = 2;

QelIString TitleFor(const QelEventTarget* object)
{
    const QelIChar* name = object && !IsEmpty(object->StringID()) ? object->StringID() : "Properties";
    return object ? Sprintf("%s - <%s>", name, object->ClassName()) : name;
}

} // namespace

QelPropertySheet::QelPropertySheet()
    : ResourceWindow(names::propertySheet), helpLine(ChildOf(*this, names::sheetHelpLine)),
      applyButton(ChildOf(*this, names::applyButton)), undoButton(ChildOf(*this, names::undoButton))
{
    if (!RestorePosition())
        TakeDefaultPlace();
    Clear();
}

QelPropertySheet::~QelPropertySheet()
{
    // The rows talk to the sheet as they leave the screen.
    shown = nullptr;
    DeleteElement(extendedEditor);
    DeleteElement(notebook);
    if (windowManager && windowManager->Contains(this))
        windowManager->Subtract(this);
}

/// At the left edge, below the middle of the screen if there is room, and as wide as the browser above it. The frame
/// comes on top of the size.
void QelPropertySheet::TakeDefaultPlace()
{
    const int columns = display->width / display->cellWidth;
    const int lines = display->height / display->cellHeight;
    const int top = std::min(lines / 2 + 1, lines - frameLines - (lines / 3 + 1));
    QelRegion place = qel::ConvertRegion({0, top, columns / 3, top + lines / 3, QEL_CELL}, QEL_PIXEL);
    auto* border = ClassCast<QelBorder>(FramePart(QEL_NUMID_BORDER));
    place.right = display->width / 3 - (border ? 2 * border->Width() : 0);
    region = normalRegion = place;
    sizeFromClient = true;
}

// --- Turning to another object

bool QelPropertySheet::MayChangeObject()
{
    return !extendedEditor || CloseIfWilling(*extendedEditor);
}

void QelPropertySheet::Clear()
{
    ReplaceNotebook(new QelPropertyNotebook);
    applyButton.SetDisabled(true);
    EnableUndo(false);
    SetText("Property Sheet");
}

void QelPropertySheet::SetProperties(const QelPropertyList& properties)
{
    const QelPropertyTable* table = notebook->CurrentTable();
    ReplaceNotebook(
        new QelPropertyNotebook(*this, properties, table ? table->NumberID() : QelPropertyNotebook::noPage));
    applyButton.SetDisabled(false);
}

/// The shown object is let go first: neither the rows that leave nor those that come are any concern of its.
void QelPropertySheet::ReplaceNotebook(QelPropertyNotebook* replacement)
{
    shown = nullptr;
    DeleteElement(extendedEditor);
    DeleteElement(std::exchange(notebook, replacement));
    SetHelpText(nullptr);

    Add(notebook, First());
    if (focus)
        notebook->SetFocus(true);
    else
        SetCurrent(notebook);
}

void QelPropertySheet::ShowObject(QelWindowObject* object)
{
    Show(object);
}

void QelPropertySheet::ShowData(QelData* data)
{
    Show(data);
}

void QelPropertySheet::Show(QelEventTarget* object)
{
    if (object != shown)
        EnableUndo(false);
    shown = object;
    SetText(TitleFor(object).c_str());
    ForEachTable([](QelPropertyTable& table) { table.RefreshAll(); });
}

// --- The rows

/// Whatever an object is told may make it replace the pages.
template <class Action>
void QelPropertySheet::ForEachTable(const Action& action)
{
    for (const WeakPointer<QelPropertyTable>& table : notebook->Tables()) {
        if (table)
            action(*table);
    }
}

QelPropertyTable* QelPropertySheet::PageTable(int pageID) const
{
    return notebook->PageTable(pageID);
}

QelPropertyRecord* QelPropertySheet::CurrentRow() const
{
    const QelPropertyTable* table = notebook->CurrentTable();
    return table ? table->CurrentProperty() : nullptr;
}

const QelPropertyValue* QelPropertySheet::PropertyValue(PropertyID id)
{
    const QelPropertyValue* cell = nullptr;
    ForEachTable([&](const QelPropertyTable& table) { cell = cell ? cell : table.PropertyValue(id); });
    return cell;
}

void QelPropertySheet::SetPropertyValue(PropertyID id, const QelPropertyValue& value)
{
    ForEachTable([&](QelPropertyTable& table) { table.SetPropertyValue(id, value); });
}

bool QelPropertySheet::HoldsEntries()
{
    bool holds = false;
    ForEachTable([&](const QelPropertyTable& table) { holds = holds || table.HoldsEntries(); });
    return holds;
}

void QelPropertySheet::RefreshProperty(PropertyID id)
{
    ForEachTable([&](QelPropertyTable& table) { table.RefreshProperty(id); });
}

void QelPropertySheet::SetPropertyKind(PropertyID id, FieldKind kind)
{
    ForEachTable([&](QelPropertyTable& table) { table.SetPropertyKind(id, kind); });
}

void QelPropertySheet::SetPageActive(int pageID, bool active)
{
    if (QelPropertyTable* table = PageTable(pageID))
        table->SetActive(active);
}

void QelPropertySheet::SetHelpText(const QelIChar* text)
{
    helpLine.SetText(text ? text : "");
}

void QelPropertySheet::TellShownObject(const QelEvent& event)
{
    if (shown)
        Tell(*shown, event);
}

void QelPropertySheet::OpenExtendedEditor(PropertyID id, const QelIChar* text, const QelIChar* title, bool applyOnStore)
{
    if (extendedEditor && extendedEditor->EditedProperty() == id) {
        extendedEditor->Send(S_RESTORE);
        extendedEditor->SetFocus(true);
        return;
    }

    // Closing another row's editor may apply, which renews the cells that these point into.
    const QelIString ownText(View(text));
    const QelIString ownTitle(View(title));
    if (!MayChangeObject())
        return;
    extendedEditor = new QelExtendedEditor(*this, id, ownText.c_str(), ownTitle.c_str(), applyOnStore);
    windowManager->Add(extendedEditor);
}

// --- Events

QelEventType QelPropertySheet::Event(const QelEvent& event)
{
    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case D_SHEET_APPLY:
    case D_SHEET_UNDO: return ChangeObject(code);
    case L_SELECT: return Enter(event);
    case N_CURRENT: OfferHelpLine(helpLine); return ResourceWindow::Event(event);
    default: return ResourceWindow::Event(event);
    }
}

/// Enter opens the editor of a row at rest. In an open editor it is for the default button, and applies.
QelEventType QelPropertySheet::Enter(const QelEvent& event)
{
    QelPropertyRecord* row = CurrentRow();
    return row && row->Focus() && !row->Editor() && !minimized ? row->Send(event) : ResourceWindow::Event(event);
}

/// A design window comes back to the screen in front, and would take the keyboard from the window that has it: the
/// sheet, or the one that the user has just clicked while the sheet was asked to apply.
QelEventType QelPropertySheet::ChangeObject(QelEventType code)
{
    const WeakPointer<QelWindowObject> focused =
        windowManager->focusObject ? windowManager->focusObject->RootObject() : nullptr;
    if (code == D_SHEET_APPLY)
        Apply();
    else
        Undo();
    if (focused && focused->Shown() && !focused->Focus())
        focused->SetFocus(true);
    return code;
}

void QelPropertySheet::Apply()
{
    if (!shown || (CurrentRow() && !CurrentRow()->FinishEditing()))
        return;
    // Each apply of a window object writes the copy that Undo goes back to. With nothing entered it would change
    // nothing, and the copy from before the latest change is kept. A data object may have changed itself through an
    // editor of its own, and asks for the apply that counts it.
    if (!HoldsEntries() && ClassCast<QelWindowObject>(shown.Get()))
        return;

    ++applyCount;
    // The copy that an undo would go back to is kept by the path that the object has before the apply.
    const std::optional<StoragePath> undoPath =
        ClassCast<QelWindowObject>(shown.Get()) ? std::optional(PathOf(*shown)) : std::nullopt;
    TellShownObject(QelEvent(D_APPLY_BEGIN));
    ForEachTable([](QelPropertyTable& table) { table.StoreProperties(); });
    TellShownObject(QelEvent(D_APPLY_END));
    // A data object takes a new name as its row is stored, with no showing anew.
    SetText(TitleFor(shown.Get()).c_str());

    if (const auto* object = ClassCast<QelWindowObject>(shown.Get());
        object && object->Shown() && undoPath && designerHost && designerHost->HasUndo(*undoPath))
        EnableUndo(true);
}

void QelPropertySheet::Undo()
{
    // A long text that the user chooses to keep is applied just now, and is not what was to be taken back.
    const int appliesBefore = applyCount;
    if (!MayChangeObject() || applyCount != appliesBefore)
        return;

    EnableUndo(false);
    const WeakPointer<QelEventTarget> undone = shown;
    const WeakPointer<QelWindowObject> replacement = undone ? UndoChanges(*undone) : nullptr;
    if (!replacement)
        return;

    shown = nullptr;
    DeleteElement(undone);
    replacement->Send(D_SELECT);
    TellShownObject(QelEvent(D_UNMARK_CHANGED));
}

void QelPropertySheet::EnableUndo(bool enabled)
{
    if (!enabled && undoButton.Focus())
        notebook->SetFocus(true);
    undoButton.SetDisabled(!enabled);

    for (const names::Name name : {names::undoItem, names::undoButton}) {
        if (QelWindowObject* command = designerHost ? designerHost->MainWindow().GetObject(name) : nullptr)
            command->SetDisabled(!enabled);
    }
}

} // namespace qel::designer
