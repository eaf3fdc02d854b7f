// How a design object handles events.

#include "designer/protocol/object_support.hpp"

#include "application/help_tips.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/help_stub.hpp"

namespace qel::designer {
namespace {

// Decides what each event does to an object under design. Keys are first mapped to protocol codes
// by the table below; `DesignEvent` then offers a code in turn to the rule of the object's class,
// the window rules, the protocol and the property exchange, and the first that claims it answers.
// What is left gets special treatment for adding, sizing and pressing, or goes on to the
// framework. The nudge keys act on the host's current object, which `Select` sets, and not on the
// receiver. A window holds its design-time options between `S_INITIALIZE` and `S_DEINITIALIZE`,
// and `UserState` puts the user's own back for a moment.
constexpr QelEventMapEntry designerEventMap[] = {
    OnKey(D_DELETE_OBJECT, KEY_DELETE),
    OnKey(D_DELETE_OBJECT, KEY_PAD_DELETE),
    OnKey(D_SIZE_TALLER, KEY_DOWN, M_SHIFT),
    OnKey(D_SIZE_TALLER, KEY_PAD_DOWN, M_SHIFT),
    OnKey(D_SIZE_NARROWER, KEY_LEFT, M_SHIFT),
    OnKey(D_SIZE_NARROWER, KEY_PAD_LEFT, M_SHIFT),
    OnKey(D_SIZE_WIDER, KEY_RIGHT, M_SHIFT),
    OnKey(D_SIZE_WIDER, KEY_PAD_RIGHT, M_SHIFT),
    OnKey(D_SIZE_SHORTER, KEY_UP, M_SHIFT),
    OnKey(D_SIZE_SHORTER, KEY_PAD_UP, M_SHIFT),
    OnKey(D_MOVE_DOWN, KEY_DOWN),
    OnKey(D_MOVE_DOWN, KEY_PAD_DOWN),
    OnKey(D_MOVE_LEFT, KEY_LEFT),
    OnKey(D_MOVE_LEFT, KEY_PAD_LEFT),
    OnKey(D_MOVE_RIGHT, KEY_RIGHT),
    OnKey(D_MOVE_RIGHT, KEY_PAD_RIGHT),
    OnKey(D_MOVE_UP, KEY_UP),
    OnKey(D_MOVE_UP, KEY_PAD_UP),
};

// One step of a move or of a sizing. With `moves` both edges shift; without it only the right or
// bottom edge does.
struct Nudge {
    QelEventType code;
    Axis axis;
    int direction;
    bool moves;
};

// `EditsDesign` and `ProtocolEvent` both search this table, so a code entered here is carried out
// and also held back in test mode.
constexpr Nudge nudges[] = {
    {D_MOVE_LEFT, Axis::Horizontal, -1, true},      {D_MOVE_RIGHT, Axis::Horizontal, 1, true},
    {D_MOVE_UP, Axis::Vertical, -1, true},          {D_MOVE_DOWN, Axis::Vertical, 1, true},
    {D_SIZE_NARROWER, Axis::Horizontal, -1, false}, {D_SIZE_WIDER, Axis::Horizontal, 1, false},
    {D_SIZE_SHORTER, Axis::Vertical, -1, false},    {D_SIZE_TALLER, Axis::Vertical, 1, false},
};

// The order is the rule by which `InsertFrameObject` ranks the parts of a frame, and membership is
// what `IsFrameClass` tests.
constexpr QelClassID frameOrder[] = {ID_BORDER, ID_MAXIMIZE_BUTTON, ID_MINIMIZE_BUTTON, ID_SYSTEM_BUTTON, ID_TITLE};

/// The way to fields that the framework's setters refuse to change, or fix.
struct Fields : QelWindow {
    // Naming the member through the derived struct satisfies access control, and the resulting
    // pointer has the base class's type, so it works on objects that are not a `Fields`.
    static constexpr bool QelWindowObject::*editModeField = &Fields::editMode;

    static constexpr bool QelWindow::*destroyableField = &Fields::destroyable;
    static constexpr void (QelWindow::*updateStateButtons)() = &Fields::UpdateStateButtons;

    struct Held {
        bool QelWindow::*field;
        bool whileDesigned;
    };
    // `heldOptions` is filled from this list and exchanged with it by index, so the two have to
    // agree in order and length.
    static constexpr Held held[] = {
        {&Fields::destroyable, true}, {&Fields::sizeable, true},   {&Fields::locked, false},
        {&Fields::moveable, true},    {&Fields::modal, false},     {&Fields::maximized, false},
        {&Fields::minimized, false},  {&Fields::temporary, false},
    };
};

bool& EditModeOf(QelWindowObject& object)
{
    return object.*Fields::editModeField;
}

// True when the root stands in for something stored elsewhere. Such an object can be selected, but
// it is not nudged and does not enter edit mode.
bool InContainer(QelWindowObject& object)
{
    const DesignerObjectSupport* root = SupportOf(object.RootObject());
    return root && root->StandsInFor();
}

void NudgeCurrentObject(const Nudge& nudge)
{
    QelWindowObject* object = designerHost->CurrentObject();
    if (!object || InContainer(*object))
        return;

    const QelCoordinateType type = object->CoordinateType();
    // A nudge is one cell or minicell for objects measured in those, and one pixel for the others.
    // The lower bound of 1 keeps a unit that converts to zero pixels from making the key do
    // nothing.
    const QelPosition one{1, 1, type == QEL_CELL || type == QEL_MINICELL ? type : QEL_PIXEL};
    const int unit = std::max(ConvertPosition(one, QEL_PIXEL).Along(nudge.axis), 1);

    QelRegion region = object->Region();
    // With a unit of 8 and edges at 16 and 55, `D_MOVE_RIGHT` gives 24 and 63, while
    // `D_SIZE_WIDER` gives 16 and 63.
    region.Start(nudge.axis) += nudge.moves ? nudge.direction * unit : 0;
    // Shrinking stops at half a unit: with a unit of 8, an extent of 12 would become 4 and is
    // refused, while 13 becomes 5 and goes through.
    region.End(nudge.axis) += nudge.direction * unit;
    // Half a unit is left of one that has lost a cell's margins.
    if (!nudge.moves && nudge.direction < 0 && region.Extent(nudge.axis) <= unit / 2)
        return;

    // Sent as an ordinary sizing, so that `Resize` counts the change just as it does for one made
    // with the mouse.
    object->Send(QelEvent(S_SIZE, 0, region));
    if (QelWindowObject* parent = object->Parent())
        parent->Send(N_SIZE);
}

void DesignClick(const QelWindowObject& object, const QelEvent& event)
{
    // `Press` puts the button into the event's data. A click without the left one swaps the tools
    // and places nothing.
    if (!(event.data & M_LEFT)) {
        designerHost->SwapTools();
        return;
    }

    // The click counts from the object's corner, and a child's place from the client area's.
    const QelPosition onScreen = object.ConvertToScreenPosition(&object, event.position);
    const QelPosition at = object.ConvertFromScreenPosition(nullptr, onScreen);
    const QelDisplay& display = *QelGlobals::display;
    // A click left of or above the client area is clamped to zero before the division. With cells
    // 8 pixels wide, column 20 falls in cell 2 and column -3 in cell 0.
    const QelPosition cell{std::max(at.column, 0) / display.cellWidth, std::max(at.line, 0) / display.cellHeight,
                           QEL_CELL};
    designerHost->PlaceObject(cell, D_DESIGN_CLICK);
}

/// A copy comes with the number of the object that it was made from, by which constraints and splitters know that one.
void DropTakenNumber(QelWindowObject& root, QelWindowObject& newcomer)
{
    // A number that nobody else under the root bears is kept, and the root's own does not count as
    // a clash.
    const QelWindowObject* bearer = newcomer.NumberID() > 0 ? root.GetObject(newcomer.NumberID()) : nullptr;
    if (bearer && bearer != &root)
        newcomer.SetNumberID(0);
}

// The codes that `ProtocolEvent` swallows in test mode or without a host.
bool EditsDesign(QelEventType code)
{
    return code == D_DESIGN_CLICK || code == D_DELETE_OBJECT || std::ranges::count(nudges, code, &Nudge::code) != 0;
}

/// The tips of an object that is being designed are the application's, not the designer's.
void SwitchHelpTips(QelEventType state)
{
    // Without a help tip device there is nothing to switch.
    if (QelDevice* tips = QelGlobals::eventManager->GetDeviceByName(QelHelpTips::className))
        tips->Event(QelEvent(state));
}

/// The object is deleted by the main window, and only when its own `Event` has returned.
void QueueDeletion()
{
    QelEvent request(D_DELETE_OBJECT);
    // Addressed to the main window, the same code does not come back to this object's own handler.
    request.targetObject = &designerHost->MainWindow();
    QelGlobals::eventManager->Put(request, Q_END);
}

// Climbs to the top, adding names on the way back. For a button in group G of window W, whose own
// directory is D, the result is D/W/G, and `D_GET_PATH` adds the button's name. A parent that
// stands in for something ends the climb with the path that it gives.
StoragePath DirectoryHolding(QelWindowObject& object)
{
    QelWindowObject* parent = object.Parent();
    if (!parent) {
        const DesignerObjectSupport* support = SupportOf(&object);
        return support ? support->OwnDirectory() : StoragePath{object.ClassName()};
    }

    const DesignerObjectSupport* support = SupportOf(parent);
    const std::optional<StoragePath> standIn = support ? support->StandsInFor() : std::nullopt;
    return standIn ? *standIn : DirectoryHolding(*parent) / View(parent->StringID());
}

} // namespace

// Casts across to the other base of a design object. The result is null for a null pointer and for
// an object that is not a design object, and callers test for that.
DesignerObjectSupport* SupportOf(QelWindowObject* object)
{
    return dynamic_cast<DesignerObjectSupport*>(object);
}

// Rules are written in terms of framework classes, so a design object answers with its base class
// and not its own.
QelClassID BaseClassOf(QelWindowObject& object)
{
    const DesignerObjectSupport* support = SupportOf(&object);
    return support ? support->BaseClassID() : object.ClassID();
}

void TakeUniqueName(QelWindowObject& object)
{
    const QelIString number = UniqueObjectName();
    // The class name is cut, never the number that makes the name unique. If the limit were 12 and
    // the number had 3 digits, at most 9 letters of the class name would stay.
    object.SetStringID((QelIString(object.ClassName()).substr(0, maxNameLength - number.size()) + number).c_str());
}

bool IsFrameClass(QelClassID classID)
{
    return std::ranges::count(frameOrder, classID) != 0;
}

// Puts the part behind the last one of lower rank, or in front if there is none. With a border and
// a title present, a system button (rank 3) passes the border (0), stops before the title (4) and
// lands between them. Parts of other classes rank last, so they are never passed.
void InsertFrameObject(QelWindow& window, QelWindowObject* part)
{
    const auto rank = [](const QelWindowObject* each) { return std::ranges::find(frameOrder, each->ClassID()); };
    QelWindowObject* position = window.supportList.First();
    for (QelWindowObject* present : window.supportList) {
        if (rank(present) < rank(part))
            position = present->Next();
    }
    window.Add(part, position);
}

// An object that has been stored stays in the directory it came from; a new one goes into that of
// its base class.
StoragePath DesignerObjectSupport::OwnDirectory() const
{
    return storagePath ? storagePath->Directory() : StoragePath{BaseClassName()};
}

QelWindowObject* DesignerObjectSupport::TopmostObject() const
{
    QelWindowObject* topmost = &object;
    while (topmost->Parent())
        topmost = topmost->Parent();
    return topmost;
}

QelEventType DesignerObjectSupport::MapDesignEvent(const QelEvent& event, QelEventType inherited)
{
    return LookupEvent(designerEventMap, event, inherited);
}

// An empty optional means that a stage does not claim the event, whereas zero is a real answer.
// The class's own rule comes first so that it can override all the rest.
QelEventType DesignerObjectSupport::DesignEvent(const QelEvent& event, QelEventType code)
{
    if (const auto answer = rules.ownEvent ? rules.ownEvent(object, event, code) : std::nullopt)
        return *answer;
    // This has to precede the property exchange below, because a window answers `D_PROPERTY_FETCH`
    // in its user's state.
    if (const auto answer = rules.isWindow ? WindowEvent(event, code) : std::nullopt)
        return *answer;
    if (PROTOCOL_FIRST <= code && code <= PROTOCOL_LAST)
        return ProtocolEvent(event, code);
    if (IsPropertyCode(code))
        return Properties().ExchangeProperty(object, event);

    switch (code) {
    case D_APPLY_BEGIN: BeginApply(); return code;
    case D_APPLY_END: EndApply(); return code;
    // The result goes through the pointer in the event. Null means that nothing was taken back;
    // otherwise the copy already has this object's place in the owner's list.
    case D_UNDO_CHANGES: *ArgumentOf<QelWindowObject*>(event) = Undo(); return code;

    case S_REGISTER_OBJECT: return Register(event);
    case S_ADD_OBJECT: return AddChild(event);
    // An object without an `accepts` rule takes no children, so it has none to give up either.
    case S_SUBTRACT_OBJECT: return rules.accepts ? FrameworkEvent(event) : S_ERROR;
    case S_SIZE: return Resize(event);
    case N_MOVE:
    case N_SIZE: return Placed(event, code);

    case L_BEGIN_SELECT:
    case L_BEGIN_RIGHT_SELECT: return Press(event, code);
    case N_MOUSE_ENTER:
    case N_MOUSE_LEAVE: SwitchHelpTips(code == N_MOUSE_ENTER ? D_OFF : D_ON); return FrameworkEvent(event);
    // The qualified call skips the handling of the classes in between, where leaving a field would
    // validate it.
    case N_NON_CURRENT: return rules.skipsValidation ? object.QelWindowObject::Event(event) : FrameworkEvent(event);
    default: return PassOn(event, code);
    }
}

QelEventType DesignerObjectSupport::PassOn(const QelEvent& event, QelEventType code)
{
    // A button that was worked would send the application's message to the designer.
    const bool works = code == L_SELECT || (code == L_DOUBLE_CLICK && !object.EditMode());
    // A double click in edit mode is let through, since it does not work the button then.
    return rules.withholdsKeys && (works || event.InputType() == E_KEY) ? S_UNKNOWN : FrameworkEvent(event);
}

// Most codes are returned as a sign that they were handled. The checks and the derived name
// differ, and their answers are noted where they are given.
QelEventType DesignerObjectSupport::ProtocolEvent(const QelEvent& event, QelEventType code)
{
    if (EditsDesign(code) && (!designerHost || InTestMode()))
        return code;

    switch (code) {
    case D_CHECK_DESIGN_OBJECT: return 0;
    case D_SELECT: Select(); break;
    case D_DESELECT: Deselect(); break;
    case D_DESIGN_CLICK: DesignClick(object, event); break;
    case D_DELETE_OBJECT: QueueDeletion(); break;

    case D_STORE_OBJECT: return StoreObject();
    case D_DISCARD_CHANGES:
        // With no file open there is nothing to restore, and the code is still returned, so a
        // window that is closing can go on.
        if (QelDesignerPersistence* file = OpenFilePersistence())
            Discard(*file);
        break;

    case D_MARK_CHANGED:
    // A child passes the change on to its root, so the count that matters is the root's.
    case D_UNMARK_CHANGED: CountChange(code); break;
    // Here the code itself means yes and zero means no.
    case D_CHECK_UNCHANGED: return changeCount == 0 ? code : 0;
    case D_GET_CHANGE_COUNT: *ArgumentOf<int>(event) = changeCount; break;
    case D_SET_CHANGE_COUNT: changeCount = *ArgumentOf<int>(event); break;

    case D_GET_DIRECTORY: *ArgumentOf<StoragePath>(event) = DirectoryHolding(object); break;
    case D_GET_PATH: *ArgumentOf<StoragePath>(event) = DirectoryHolding(object) / View(object.StringID()); break;
    case D_GET_DERIVED_NAME: *ArgumentOf<QelIString>(event) = derivedName; break;
    // The reverse of the check above: zero means that the name was taken over, and the code that
    // it was refused.
    case D_SET_DERIVED_NAME: return ChangeDerivedName(*ArgumentOf<QelIString>(event)) ? 0 : code;

    default:
        if (const auto* nudge = std::ranges::find(nudges, code, &Nudge::code); nudge != std::end(nudges))
            NudgeCurrentObject(*nudge);
    }
    return code;
}

std::optional<QelEventType> DesignerObjectSupport::WindowEvent(const QelEvent& event, QelEventType code)
{
    switch (code) {
    // Answered without doing anything, so these keys do not move the focus inside a window under
    // design.
    case L_NEXT:
    case L_PREVIOUS: return code;
    case L_HELP:
        if (QelGlobals::helpSystem)
            QelGlobals::helpSystem->DisplayHelp("TestWindows");
        return code;
    // `S_ERROR` keeps the window open, after a cancelled question or a failed store, for example.
    case N_CLOSE: return AskBeforeClosing();
    // The options are held before the framework initializes the window, and given back before it
    // deinitializes it, so that it ends with the user's values.
    case S_INITIALIZE: HoldOptions(); return FrameworkEvent(event);
    case S_DEINITIALIZE: ReleaseOptions(); return FrameworkEvent(event);
    case D_PROPERTY_FETCH: {
        // Without this the sheet would show the design-time values, such as a window that is
        // always sizeable. The guard lives until the exchange has returned.
        const UserState userState(*this);
        return Properties().ExchangeProperty(object, event);
    }
    default: return std::nullopt;
    }
}

QelEventType DesignerObjectSupport::Register(const QelEvent& event)
{
    // Edit mode is on only while the framework registers the object; afterwards it is as before,
    // since `Select` is what turns it on lastingly.
    const ScopedValue designing(EditModeOf(object), true);
    return FrameworkEvent(event);
}

// A left press on an unselected object selects it and then reports the click. On one in edit mode
// it only starts a move or sizing. A right press reports a click in either case and never selects.
QelEventType DesignerObjectSupport::Press(const QelEvent& event, QelEventType code)
{
    // Position and mode are read first, before the base handler can begin to move the object.
    const QelPosition at = object.PointerPosition(event);
    const bool wasInEditMode = object.EditMode();

    // In edit mode the window object begins to move or size, and announces a left click by itself.
    if (wasInEditMode)
        object.QelWindowObject::Event(event);
    if (code == L_BEGIN_RIGHT_SELECT) {
        object.Send(QelEvent(D_DESIGN_CLICK, M_RIGHT, at));
    } else if (!wasInEditMode) {
        object.Send(D_SELECT);
        object.Send(QelEvent(D_DESIGN_CLICK, M_LEFT, at));
    }
    return code;
}

/// A window is stored with the size of its client area in its own unit, and comes back with that size. Sized by
/// hand or in the sheet, a window of cells keeps a client area of whole cells, so that it comes back as it was left. Of
/// each pair of edges, the one that the user has moved gives way.
void DesignerObjectSupport::FitClientAreaToUnit(const QelRegion& before)
{
    auto* sized = ClassCast<QelWindow>(&object);
    if (!sized || !sized->Drawable())
        return;
    QelWindow& window = *sized;
    const QelCoordinateType unit = window.CoordinateType();
    if (unit == QEL_PIXEL || window.Parent() || window.Maximized() || window.Minimized())
        return;

    const QelRegion clientArea = window.ClientArea();
    QelRegion stored = clientArea;
    // Converting to the window's unit and back shows the size with which the window would return.
    // If a client width of 100 comes back as 96, `wider` is -4 and the window is made 4 narrower.
    window.ConvertRegion(stored, unit);
    window.ConvertRegion(stored, QEL_PIXEL);
    const int wider = stored.Width() - clientArea.Width();
    const int taller = stored.Height() - clientArea.Height();
    if (wider == 0 && taller == 0)
        return;
    QelRegion fitted = window.Region();
    // When both edges have moved, or neither has, the right one gives way.
    if (fitted.left != before.left && fitted.right == before.right)
        fitted.left -= wider;
    else
        fitted.right += wider;
    if (fitted.top != before.top && fitted.bottom == before.bottom)
        fitted.top -= taller;
    else
        fitted.bottom += taller;
    // Calling the base handler directly avoids `Resize`, which would fit the window again and
    // count a second change.
    window.QelWindow::Event(QelEvent(S_SIZE, 0, fitted));
}

QelEventType DesignerObjectSupport::Resize(const QelEvent& event)
{
    // Compared with the region after fitting, so a sizing that ends where it began counts as no
    // change.
    const QelRegion before = object.Region();
    const QelEventType answer = FrameworkEvent(event);
    FitClientAreaToUnit(before);
    // What is laid out while it is hidden is being put on the screen, not edited.
    if (object.Region() != before && object.Drawable())
        CountChange(D_MARK_CHANGED);
    return answer;
}

QelEventType DesignerObjectSupport::Placed(const QelEvent& event, QelEventType code)
{
    FrameworkEvent(event);
    if (SheetView* sheet = SheetShowing(object)) {
        for (const PropertyID id : {property::left, property::top, property::width, property::height})
            sheet->RefreshProperty(id);
    }
    return code;
}

QelEventType DesignerObjectSupport::AddChild(const QelEvent& event)
{
    auto* child = ClassCast<QelWindowObject>(event.object);
    if (!child || !rules.accepts)
        return S_ERROR;
    // Already in this object's list: success is reported without adding it twice.
    if (child->Parent() == &object && child->List())
        return S_ADD_OBJECT;

    const QelClassID childClass = BaseClassOf(*child);
    if (!rules.accepts(object, childClass))
        return S_ERROR;

    auto* window = ClassCast<QelWindow>(&object);
    if (!window || !IsFrameClass(childClass)) {
        // The number has to be settled before `receives`, which may take the child in by itself
        // and end the matter here.
        DropTakenNumber(*object.RootObject(), *child);
        const auto answer = rules.receives ? rules.receives(object, *child) : std::nullopt;
        if (answer)
            return *answer;
        // A bar that joins the frame leaves the client area as it was, as it will be when the window is read back
        // or built by the program, so that nothing inside is cut off.
        if (window && child->SupportObject())
            window->KeepClientSize();
        return FrameworkEvent(event);
    }
    // A frame part is looked up by its number, and a second one of the same kind is refused. That
    // is why its number is not dropped as other children's are.
    if (window->FramePart(child->NumberID()))
        return S_ERROR;
    InsertFrameObject(*window, child);
    return S_ADD_OBJECT;
}

void DesignerObjectSupport::Select()
{
    SheetView* sheet = designerHost && !InTestMode() ? designerHost->Sheet() : nullptr;
    const bool isNew = sheet && sheet->ShownObject() != &object;
    // The sheet may refuse to leave the object it shows, and then the selection stays where it
    // was. An object that is already shown is not asked about.
    if (!sheet || (isNew && !sheet->MayChangeObject()))
        return;

    const bool inContainer = InContainer(object);
    if (isNew) {
        // Done before the sheet is filled, so that it shows the refitted region.
        Refit();
        sheet->SetProperties(Properties());
        sheet->ShowObject(&object);
    }
    if (designerHost->CurrentObject() != &object)
        designerHost->SetCurrentObject(&object);

    // In a container the object's place is not its own to choose, so edit mode stays off and the
    // sheet's region page is disabled.
    EditModeOf(object) = !inContainer;
    object.Send(S_REDISPLAY);
    if (inContainer)
        sheet->SetPageActive(regionPage.id, false);
}

void DesignerObjectSupport::Deselect()
{
    // It is told while it still is the current object.
    const ScopedValue unmarked(beingDeselected, true);
    // While `beingDeselected` is set, `Highlighted` returns the normal palette, so the redisplay
    // below removes the marking.
    EditModeOf(object) = false;
    Refit();
    object.Send(S_REDISPLAY);
}

void DesignerObjectSupport::Refit()
{
    if (rules.refitsOnSelect && object.Shown()) {
        object.Send(S_COMPUTE_SIZE);
        object.UpdateScreenRegion();
    }
}

QelPaletteStruct DesignerObjectSupport::Highlighted(QelPaletteStruct palette, QelPaletteType type) const
{
    if (!designerHost || designerHost->CurrentObject() != &object || beingDeselected)
        return palette;

    // White text would be lost on the designer's colour and turns blue; other text keeps its own.
    // The closing `PALETTE_ANY` entry gives every other type a match, which the lookup below
    // relies on.
    const QelPaletteEntry highlightPalette[] = {
        {PALETTE_TEXT, STATE_ANY,
         SolidPalette(palette.foreground == WHITE ? QelColor{BLUE} : palette.foreground, designerColor)},
        {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(BLUE, designerColor)},
        {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_CYAN, CYAN)},
        {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(LIGHT_BLUE, BLUE)},
        {PALETTE_ANY, STATE_ANY, SolidPalette(BLUE, CYAN)},
    };
    QelPaletteStruct marked = MatchPalette(highlightPalette, type, STATE_ANY)->palette;
    // The font is kept so that marking an object does not change how its text is set.
    marked.font = palette.font;
    return marked;
}

void DesignerObjectSupport::HoldOptions()
{
    // A second hold would overwrite the user's values, which are kept here, with the design-time
    // ones.
    if (heldOptions)
        return;
    std::ranges::transform(Fields::held, heldOptions.emplace().begin(), &Fields::Held::whileDesigned);
    ExchangeHeldOptions();
}

void DesignerObjectSupport::ReleaseOptions()
{
    // The exchange has to come before the reset, which discards whatever `heldOptions` contains.
    ExchangeHeldOptions();
    heldOptions.reset();
}

// Swaps the window's fields with the kept values, so a second call undoes the first. If the user's
// `destroyable` is false, the window gets true and false is kept; the next call brings false back.
// Without held options it does nothing.
void DesignerObjectSupport::ExchangeHeldOptions()
{
    auto* window = ClassCast<QelWindow>(&object);
    if (!window || !heldOptions)
        return;
    for (std::size_t i = 0; i < heldOptions->size(); ++i)
        std::swap(window->*Fields::held[i].field, (*heldOptions)[i]);
    (window->*Fields::updateStateButtons)();
}

/// A window that has agreed to close is to be deleted, even if the application's is not destroyable.
void DesignerObjectSupport::LetBeDeleted()
{
    // In the user's state the assignment reaches the user's value. Made outside it, it would be
    // lost when `ReleaseOptions` swaps the old value back in.
    const UserState userState(*this);
    if (auto* window = ClassCast<QelWindow>(&object))
        window->*Fields::destroyableField = true;
}

// Only the outermost guard exchanges the options, since a nested exchange would bring the
// design-time values back. Edit mode is switched off for the guard's lifetime. The support is
// changed even through a const reference, but is put back at the end.
DesignerObjectSupport::UserState::UserState(const DesignerObjectSupport& constSupport)
    : support(const_cast<DesignerObjectSupport&>(constSupport)), outermost(!std::exchange(support.inUserState, true)),
      editMode(EditModeOf(support.object), false)
{
    if (outermost)
        support.ExchangeHeldOptions();
}

DesignerObjectSupport::UserState::~UserState()
{
    // A nested guard leaves the options and the flag to the outer one. Edit mode is restored after
    // this body, when the member is destroyed.
    if (outermost) {
        support.ExchangeHeldOptions();
        support.inUserState = false;
    }
}

} // namespace qel::designer
