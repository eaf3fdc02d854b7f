#include "designer/shell/control/object_placer.hpp"

#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "containers/panes/notebook.hpp"
#include "designer/objects/family/constraints.hpp"
#include "designer/objects/windows/framed_window.hpp"
#include "designer/objects/windows/windows.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/deletion.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/help_tips.hpp"
#include "platform/devices/beep.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

constexpr names::Name pasteCommands[] = {names::pasteItem, names::pasteButton};

/// Null when the class has no design class.
std::unique_ptr<QelWindowObject> NewDesignObject(const QelIChar* className, QelDesignerPersistence& file)
{
    const QelObjectConstructor make = file.GetObjectConstructor(0, className);
    std::unique_ptr<QelWindowObject> object(make ? ClassCast<QelWindowObject>(make(nullptr, file)) : nullptr);
    return SupportOf(object.get()) ? std::move(object) : nullptr;
}

QelWindow* WithMenuBar(QelWindow* window, QelDesignerPersistence& file)
{
    std::unique_ptr<QelWindowObject> bar = NewDesignObject(QelPullDownMenu::className, file);
    auto* menu = ClassCast<QelWindow>(bar.get());
    if (!menu)
        return window;
    if (!menu->First())
        menu->Add(NewDesignObject(QelPullDownItem::className, file).release());
    if (menu->First())
        menu->First()->SetText("Item");
    window->Add(bar.release());
    return window;
}

QelWindow* NewWindow(QelEventType code, QelDesignerPersistence& file)
{
    constexpr int top = 6;
    constexpr int height = 7;
    // Each new window lies a little below and right of the one before, so that none hides another.
    constexpr int cascade = 5;
    const int step = static_cast<int>(DesignWindows().size() % cascade);
    const int columns = QelGlobals::display->width / QelGlobals::display->cellWidth;
    const QelRegion place = QelRegion::Sized(columns / 3 + 1 + 2 * step, top + 2 * step, columns / 2, height, QEL_CELL);

    switch (code) {
    case D_NEW_SCROLLED_WINDOW: return NewTopLevelScrolledWindow(place);
    case D_NEW_DIALOG_WINDOW: return NewTopLevelDialog(place);
    case D_NEW_MDI_WINDOW: return WithMenuBar(NewTopLevelMDIParent(place), file);
    case D_NEW_MESSAGE_WINDOW: return ClassCast<QelWindow>(NewDesignerMessageWindow(nullptr, file));
    default: return NewTopLevelWindow(place);
    }
}

/// Whether a pasted window is to lie inside the current one; none when the user thinks better of it.
std::optional<bool> AskAsChild()
{
    const std::unique_ptr<QelDialogWindow> dialog = ReadDialog(names::pasteWindowDialog);
    if (dialog->Control() != S_DLG_OK)
        return std::nullopt;
    return ChildOf(*dialog, names::childWindowButton).Selected();
}

void StripFrame(QelWindow& window)
{
    for (const QelNumberID number :
         {QEL_NUMID_BORDER, QEL_NUMID_MAXIMIZE, QEL_NUMID_MINIMIZE, QEL_NUMID_SYSTEM, QEL_NUMID_TITLE}) {
        QelWindowObject* part = window.FramePart(number);
        window.Subtract(part);
        DeleteElement(part);
    }
    window.SetMoveable(false);
    window.SetSizeable(false);
}

enum class Placement { added, refused, offered };

/// Unless it is added, the object is still the caller's.
Placement AddAsChild(QelWindowObject& parent, QelWindowObject& object, QelPosition position)
{
    if (IsWindowClass(object) && BaseClassOf(object) != ID_MDI_WINDOW)
        StripFrame(static_cast<QelWindow&>(object));

    QelRegion region = object.Region();
    object.ConvertRegion(region, position.coordinateType);
    object.SetRegion(region.Moved(position.column - region.left, position.line - region.top));
    const QelEventType answer = parent.Send(QelEvent::About(S_ADD_OBJECT, &object));
    if (answer == D_SPLITTER_OFFER)
        return Placement::offered;
    return answer != S_ERROR && object.Parent() ? Placement::added : Placement::refused;
}

/// Somewhat left of the target's middle, in that unit.
QelPosition PastePosition(const QelWindowObject& target, QelCoordinateType type)
{
    constexpr int cellsLeftOfMiddle = 8;
    const QelDisplay& display = *QelGlobals::display;
    const int column = std::max(target.Region().Width() / 2 - cellsLeftOfMiddle * display.cellWidth, 0);
    const int line = std::max(target.Region().Height() / 2 - display.cellHeight / 2, 0);

    switch (type) {
    case QEL_CELL: return {column / display.cellWidth, line / display.cellHeight, type};
    case QEL_MINICELL:
        return {column * display.miniDenominatorX / (display.cellWidth * display.miniNumeratorX),
                line * display.miniDenominatorY / (display.cellHeight * display.miniNumeratorY), type};
    default: return {column, line, QEL_PIXEL};
    }
}

} // namespace

ObjectPlacer::ObjectPlacer(DesignerControl& control, QelWindowObject& helpLine) : control(control), helpLine(helpLine)
{
    SetClipboard(nullptr);
}

// --- Tools

void ObjectPlacer::SelectTool(const QelWindowObject& button)
{
    if (!control.FilePersistence())
        return;
    SetTool(button.StringID(), button.HelpObjectTip());
    SetClipboard(nullptr);
}

void ObjectPlacer::SetTool(const QelIChar* className, const QelIChar* helpText)
{
    tool = {};
    previousTool = {QelIString(View(className)), QelIString(View(helpText))};
    SwapTools();
}

void ObjectPlacer::SwapTools()
{
    std::swap(tool, previousTool);
    helpLine.SetText(tool.helpText.c_str());
    if (designerHelpTips)
        designerHelpTips->SetTipText(tool.helpText.c_str());
}

// --- Placing

std::unique_ptr<QelWindowObject> ObjectPlacer::NewPlacementObject(QelEventType code)
{
    QelDesignerPersistence* file = control.FilePersistence();
    std::unique_ptr<QelWindowObject> object;
    if (file && code == D_PASTE && clipboard) {
        object.reset(clipboard->Duplicate());
        TakeUniqueName(*object);
    } else if (file && code == D_DESIGN_CLICK && !tool.className.empty()) {
        object = NewDesignObject(tool.className.c_str(), *file);
    }
    return object;
}

void ObjectPlacer::PlaceObject(QelPosition position, QelEventType code)
{
    // Made again, a placement does not ask its questions again.
    const bool again = code == D_SPLITTER_ACCEPT;
    if (again)
        code = offeredPlacement;
    offeredPlacement = 0;
    std::unique_ptr<QelWindowObject> object = NewPlacementObject(code);
    if (!object)
        return;

    QelWindowObject* parent = control.CurrentObject();
    const bool isWindow = IsWindowClass(*object);
    if (!again && isWindow && code == D_PASTE && parent && IsWindowClass(*parent) &&
        BaseClassOf(*parent) != ID_MESSAGE_WINDOW) {
        const std::optional<bool> asChild = AskAsChild();
        if (!asChild)
            return;
        parent = *asChild ? control.CurrentObject() : nullptr;
    }

    const Placement placement = parent ? AddAsChild(*parent, *object, position) : Placement::refused;
    // The tool stays, and the clipboard has its object, for the placement to be made again after a Yes.
    if (placement == Placement::offered) {
        offeredPlacement = code;
        return;
    }
    if (placement == Placement::refused) {
        if (!isWindow) {
            Beep();
            return;
        }
        auto& window = static_cast<QelWindow&>(*object);
        const bool ofChild = code == D_PASTE && clipboardChild;
        if (ofChild)
            MakeWindowOfChild(window, *clipboardChild);
        ShowDesignWindow(window);
        // As when it is sized by hand, its client area takes whole units, so that the file holds what is shown.
        if (ofChild)
            window.Send(QelEvent(S_SIZE, 0, window.Region()));
    }
    Introduce(*object.release());
    SwapTools();
}

void ObjectPlacer::CreateWindow(QelEventType code)
{
    QelDesignerPersistence* file = control.FilePersistence();
    if (!file)
        return;

    QelWindow* window = NewWindow(code, *file);
    ShowDesignWindow(*window);
    Introduce(*window);
}

/// Enters an object that has found its place into the file and the browser, and selects it.
void ObjectPlacer::Introduce(QelWindowObject& object)
{
    if (!control.FilePersistence()->WriteObject(object, DirectoryOf(object)))
        ReportWriteFailure();
    object.Send(D_MARK_CHANGED);
    if (BrowserView* browser = control.Browser())
        browser->AddWindowObject(object, true);
    // The placed object is the one the user works on next, as if it had been clicked.
    object.SetFocus(true);
    object.Send(D_SELECT);
}

// --- The clipboard

void ObjectPlacer::Copy()
{
    const QelWindowObject* object = control.CurrentObject();
    if (!object || !control.FilePersistence())
        return;
    SetTool(nullptr, nullptr);
    SetClipboard(object->Duplicate());
    clipboardChild = ChildOriginOf(*control.CurrentObject());
}

/// A page has given its frame and its title to its notebook's tab, and a child window has none of its own; the place
/// of either is one inside its parent.
std::optional<ObjectPlacer::ChildOrigin> ObjectPlacer::ChildOriginOf(QelWindowObject& object)
{
    QelWindowObject* parent = object.Parent();
    if (!parent || !IsWindowClass(object))
        return std::nullopt;
    QelIString title(newWindowTitle);
    if (auto* notebook = ClassCast<QelNotebook>(parent); notebook && notebook->Contains(&object))
        title = QelIString(View(notebook->TabText(notebook->Index(&object))));
    return ChildOrigin{std::move(title), object.ScreenRegion()};
}

/// Gives a pasted page or child window what a window of its own has: a frame with a title, a place on the screen
/// where it was seen, as near as its own unit says, and the freedom to be moved, sized and closed.
void ObjectPlacer::MakeWindowOfChild(QelWindow& window, const ChildOrigin& child)
{
    if (!window.Title())
        AddDesignFrame(window, child.title.c_str());
    window.SetRegionType(QEL_INSIDE_REGION);
    QelRegion place = child.place;
    window.ConvertRegion(place, window.CoordinateType());
    window.SetRegion(place);
    window.SetVisible(true);
    window.SetMoveable(true);
    window.SetSizeable(true);
}

void ObjectPlacer::Cut()
{
    Copy();
    if (QelWindowObject* object = control.CurrentObject())
        DeleteObject(PathOf(*object), false);
}

void ObjectPlacer::Paste()
{
    const QelWindowObject* target = control.CurrentObject();
    if (clipboard)
        PlaceObject(target ? PastePosition(*target, clipboard->CoordinateType()) : QelPosition(), D_PASTE);
}

void ObjectPlacer::SetClipboard(QelWindowObject* object)
{
    clipboard.reset(object);
    clipboardChild.reset();
    if (clipboard) {
        clipboard->SetNumberID(0);
        clipboard->SetStringID(nullptr);
        ForgetPanesLeftBehind(*clipboard);
    }
    control.Enable(pasteCommands, clipboard != nullptr);
}

} // namespace qel::designer
