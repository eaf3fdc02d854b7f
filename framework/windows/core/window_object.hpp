#pragma once

#include "foundation/core/event.hpp"
#include "foundation/core/globals.hpp"
#include "foundation/core/lifetime.hpp"
#include "foundation/core/option_bits.hpp"
#include "foundation/data/data_handle.hpp"
#include "foundation/images/palette_data.hpp"
#include "windows/core/ancestor_pins.hpp"
#include "windows/core/event_map.hpp"
#include "windows/core/options.hpp"

#include <optional>

namespace qel {

class QelFile;
class QelObjectPersistence;

/// An application's hook on a window object; `code` says why it is called.
using QelUserFunction = QelEventType (*)(QelWindowObject* object, QelEvent& event, QelEventType code);

enum QelRegionType : std::uint8_t {
    QEL_INSIDE_REGION = 0,    ///< a fixed place in the parent's client area
    QEL_OUTSIDE_REGION = 1,   ///< a frame part around what is left
    QEL_AVAILABLE_REGION = 2, ///< takes its place from the space that the parent has left
};

// Which of several free rectangles `MaxRegion` prefers.
enum class VerticalPreference : std::uint8_t { Top, Bottom, None };
enum class HorizontalPreference : std::uint8_t { Left, Right, None };

/// When the window manager repaints damage. Every other object draws at once and passes this on.
enum class Repair : bool { Later, Now };
/// What a region counts from: the object's corner, or that of a window's client area.
enum class Origin : bool { Object, Client };

/// The sides that follow the pointer while an object is sized; with all four it moves.
enum : int { SIDE_LEFT = 1, SIDE_TOP = 2, SIDE_RIGHT = 4, SIDE_BOTTOM = 8, SIDE_ALL = 15 };

namespace option {
inline constexpr Option acceptDrop = anyTime;
inline constexpr Option automaticUpdate = anyTime;
inline constexpr Option bordered = whileUnshown;
inline constexpr Option changed = anyTime;
inline constexpr Option coordinateType = whileUnshown;
inline constexpr Option copyDraggable = anyTime;
inline constexpr Option disabled = anyTime;
inline constexpr Option editMode = whileUnshown;
inline constexpr Option focus = anyTime;
inline constexpr Option helpContext = anyTime;
inline constexpr Option helpObjectTip = anyTime;
inline constexpr Option linkDraggable = anyTime;
inline constexpr Option moveDraggable = anyTime;
inline constexpr Option noncurrent = anyTime;
inline constexpr Option osDraw = whileUnshown;
inline constexpr Option parentDrawBorder = whileUnshown;
inline constexpr Option parentDrawFocus = whileUnshown;
inline constexpr Option parentPalette = whileUnshown;
inline constexpr Option quickTip = anyTime;
inline constexpr Option regionType = whileUnshown;
inline constexpr Option screenObject = anyTime;
inline constexpr Option selected = anyTime;
inline constexpr Option supportObject = anyTime;
inline constexpr Option visible = anyTime;
} // namespace option

/// The base of everything on the screen: its place, its options, its colours and the application's hooks.
///
/// The window that it is added to owns it. It is "shown" while it has a screen ID; its region is then in pixels.
/// Events reach it through `Send`, so that it may be closed or deleted (with `DeleteElement`) by its own handlers.
class QelWindowObject : public QelEventTarget, protected QelGlobals {
    QEL_CLASS(QelWindowObject, QelEventTarget, ID_WINDOW_OBJECT)
    using Persistence = QelObjectPersistence;
    using MemberUserFunction = QelEventType (QelWindowObject::*)(const QelEvent& event, QelEventType code);

    /// The `displayedRegion` of an object that is about to be placed for the first time.
    static constexpr QelRegion neverPlaced{-10000, -10000, -10000, -10000, QEL_PIXEL};

    /// The place and size are in cells, until `SetCoordinateType` says otherwise.
    QelWindowObject(int left, int top, int width, int height);
    QelWindowObject(const QelWindowObject& other);
    /// Reads from the level that the derived class has begun.
    QelWindowObject(const QelIChar* name, QelObjectPersistence& persistence);
    ~QelWindowObject() override;

    // --- Copying and storing

    [[nodiscard]] virtual QelWindowObject* Duplicate() const { return new QelWindowObject(*this); }
    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelObjectPersistence& persistence);
    virtual QelReadFunction<QelObjectPersistence> ReadFunction() const { return Read; }
    /// Writes into the level that the derived class has begun. A failure is left in `Error`.
    virtual void Write(QelObjectPersistence& persistence);
    virtual const QelIChar* UserFunctionName(QelUserFunction function, QelObjectPersistence& persistence);
    virtual const QelIChar* UserObjectName(void* object, QelObjectPersistence& persistence);

    int Error() const { return error; }
    virtual int SetError(int code) { return error = code; }

    // --- The tree of objects

    QelWindowObject* Parent() const { return parent; }
    void SetParent(QelWindowObject* object);
    /// The object that this one lies in. A pop-up has a parent, yet lies on the screen like any top-level window.
    QelWindowObject* Container() const;
    QelWindowObject* Previous() const { return static_cast<QelWindowObject*>(QelElement::Previous()); }
    QelWindowObject* Next() const { return static_cast<QelWindowObject*>(QelElement::Next()); }
    virtual QelWindowObject* RootObject();
    /// True where a class answers `RootObject` for the objects below it in a way of its own.
    virtual bool AnswersRootObject() const { return false; }
    /// True for the object itself and for everything below it.
    bool Holds(const QelWindowObject* object) const;

    virtual QelWindowObject* GetObject(QelNumberID number);
    /// Names joined by "~" are a path; a leading "~" starts at the window manager.
    virtual QelWindowObject* GetObject(const QelIChar* name);
    /// `GetObject`, when what it finds is of that class.
    template <class Class, class Key>
    Class* GetAs(Key numberOrName)
    {
        return ClassCast<Class>(GetObject(numberOrName));
    }
    virtual QelWindowObject* FocusObject() { return focus ? this : nullptr; }

    /// Numbers and names an object that has no number or name. The root's own number is the counter.
    void AssignDefaultIdentifiers();
    /// For a root: gives out the counter's number and moves it on.
    QelNumberID TakeNumber();

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    /// The way to give an object an event: it and its ancestors stay in memory until `Event` has returned.
    QelEventType Send(const QelEvent& event);
    QelEventType Send(QelEventType type) { return Send(QelEvent(type)); }
    /// The same for `PointerEvent`.
    QelEventType SendPointer(const QelEvent& event);

    /// Runs the action while this object and its ancestors stay in memory.
    template <class Action>
    auto WhilePinned(const Action& action) -> decltype(action())
    {
        const AncestorPins pins(this);
        return action();
    }

    /// What the event means to this class. Each class with an event map hides this with its own.
    static QelEventType MapEvent(const QelEvent& event);
    /// Puts the position of a mouse event into this object's coordinates.
    virtual bool BindEvent(QelEvent& event);
    /// The event's position as `BindEvent` would leave it.
    QelPosition PointerPosition(const QelEvent& event);

    /// Takes the focus on a press and tracks the pointer's coming and going, then hands over to `Event`.
    virtual QelEventType PointerEvent(const QelEvent& event);
    /// The enabled object under the pointer.
    virtual QelWindowObject* HitTest(const QelEvent& event);
    virtual QelEventType DragDropEvent(const QelEvent& event);
    virtual QelEventType MoveSizeEvent(const QelEvent& event);
    virtual QelEventType ScrollEvent(const QelEvent&) { return S_ERROR; }
    virtual QelEventType Navigate(const QelEvent&) { return S_CONTINUE; }
    /// `S_MOVE_MODE` or `S_SIZE_MODE` while an outline follows the pointer, else 0.
    QelEventType MoveSizeMode() const { return moveSizeMode; }

    /// Answers null when the focus may move, else the object that refuses.
    virtual QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining);
    virtual QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected);

    // Auto-repeat of a held button, in milliseconds
    static int RepeatDelay() { return repeatDelay; }
    static int RepeatRate() { return repeatRate; }
    static int SetRepeatDelay(int value) { return repeatDelay = value; }
    static int SetRepeatRate(int value) { return repeatRate = value; }

    // --- Text, help and the application's hooks

    virtual const QelIChar* Text() { return nullptr; }
    /// Answers 0 when the text was taken.
    virtual int SetText(const QelIChar*) { return ERROR_INVALID; }
    /// Brings the object up to date with its data.
    virtual bool DataChanged() { return true; }

    const QelIChar* HelpContext() const { return helpContext; }
    const QelIChar* QuickTip() const { return quickTip; }
    const QelIChar* HelpObjectTip() const { return helpObjectTip; }
    virtual const QelIChar* SetHelpContext(const QelIChar* text);
    virtual const QelIChar* SetQuickTip(const QelIChar* text);
    virtual const QelIChar* SetHelpObjectTip(const QelIChar* text);

    QelUserFunction UserFunction() const { return userFunction; }
    virtual QelUserFunction SetUserFunction(QelUserFunction function) { return userFunction = function; }
    /// Calls `memberUserFunction`, which is `DefaultUserFunction` unless a derived class has put in its own.
    QelEventType CallUserFunction(const QelEvent& event, QelEventType code);
    QelEventType DefaultUserFunction(const QelEvent& event, QelEventType code);

    // These are the application's. They are copied and stored, the object by its name.
    void* userObject = nullptr;
    std::uint16_t userFlags = 0;
    std::uint16_t userStatus = 0;
    OwnedText userText;

    // --- Options. With `inherit`, a getter takes the ancestors into account.

    bool AcceptDrop() const { return acceptDrop; }
    bool AutomaticUpdate(bool inherit = false) const;
    bool Bordered() const { return bordered; }
    virtual bool Changed() const { return changed; }
    QelCoordinateType CoordinateType() const { return coordinateType; }
    virtual bool CopyDraggable() const { return copyDraggable; }
    bool Disabled(bool inherit = false) const;
    virtual bool Draggable() const { return CopyDraggable() || LinkDraggable() || MoveDraggable(); }
    /// In edit mode the pointer moves and sizes the object instead of working it.
    virtual bool EditMode() const { return editMode; }
    bool Focus() const { return focus; }
    virtual bool LinkDraggable() const { return linkDraggable; }
    virtual bool MoveDraggable() const { return moveDraggable; }
    /// The object never takes the focus.
    bool Noncurrent(bool inherit = true) const;
    bool OSDraw() const { return osDraw; }
    bool ParentDrawBorder() const { return parentDrawBorder; }
    bool ParentDrawFocus() const { return parentDrawFocus; }
    bool ParentPalette() const { return parentPalette; }
    QelRegionType RegionType() const { return regionType; }
    /// False for an item that its owner draws.
    bool ScreenObject() const { return screenObject; }
    bool Selected() const { return selected; }
    /// True for a part of a window's frame.
    bool SupportObject() const { return supportObject; }
    bool Visible(bool inherit = false) const;

    virtual bool SetAcceptDrop(bool value) { return Set(option::acceptDrop, acceptDrop, value); }
    virtual bool SetAutomaticUpdate(bool value);
    virtual bool SetBordered(bool value) { return Set(option::bordered, bordered, value); }
    virtual bool SetChanged(bool value) { return Set(option::changed, changed, value); }
    /// Changes the unit that the region's numbers stand in, not the numbers.
    virtual QelCoordinateType SetCoordinateType(QelCoordinateType type);
    virtual bool SetCopyDraggable(bool value) { return Set(option::copyDraggable, copyDraggable, value); }
    virtual bool SetDisabled(bool value);
    virtual bool SetEditMode(bool value) { return Set(option::editMode, editMode, value); }
    virtual bool SetFocus(bool value);
    virtual bool SetLinkDraggable(bool value) { return Set(option::linkDraggable, linkDraggable, value); }
    virtual bool SetMoveDraggable(bool value) { return Set(option::moveDraggable, moveDraggable, value); }
    virtual bool SetNoncurrent(bool value) { return Set(option::noncurrent, noncurrent, value); }
    virtual bool SetOSDraw(bool value) { return Set(option::osDraw, osDraw, value); }
    virtual bool SetParentDrawBorder(bool value) { return Set(option::parentDrawBorder, parentDrawBorder, value); }
    virtual bool SetParentDrawFocus(bool value) { return Set(option::parentDrawFocus, parentDrawFocus, value); }
    virtual bool SetParentPalette(bool value) { return Set(option::parentPalette, parentPalette, value); }
    virtual QelRegionType SetRegionType(QelRegionType type) { return Set(option::regionType, regionType, type); }
    virtual bool SetScreenObject(bool value);
    virtual bool SetSelected(bool value);
    virtual bool SetSupportObject(bool value) { return Set(option::supportObject, supportObject, value); }
    virtual bool SetVisible(bool value);
    virtual bool ToggleSelected() { return SetSelected(!selected); }

    /// The class's rule for an option; null when the option's own policy holds.
    virtual const OptionRule* RuleFor(const Option& option) const;

    // --- Place and screen

    /// In the parent's client coordinates; for a frame part in the window's, for a top-level window in the screen's.
    virtual QelRegion Region() const { return region; }
    /// Stores the region and no more: `S_SIZE` also moves the object on the screen.
    virtual void SetRegion(const QelRegion& newRegion) { region = newRegion; }
    /// The object's extent in its own coordinates.
    QelRegion OwnArea() const { return region.Moved(-region.left, -region.top); }
    /// The space that this object offers to `object`.
    virtual QelRegion MaxRegion(QelWindowObject* object = nullptr,
                                VerticalPreference vertical = VerticalPreference::Top,
                                HorizontalPreference horizontal = HorizontalPreference::Left);
    virtual void ConvertCoordinates(QelCoordinateType type) { ConvertRegion(region, type); }
    /// Like the region's own conversion, but a control that is given in cells leaves out the cells' margins.
    virtual void ConvertRegion(QelRegion& area, QelCoordinateType type) const;

    // `object` says whose coordinates are meant: a window's children count from its client area.
    virtual QelPosition ConvertToScreenPosition(const QelWindowObject* object, QelPosition position) const;
    virtual QelPosition ConvertFromScreenPosition(const QelWindowObject* object, QelPosition position) const;
    virtual QelRegion ConvertToScreenRegion(const QelWindowObject* object, const QelRegion& area) const;
    virtual QelRegion ConvertFromScreenRegion(const QelWindowObject* object, const QelRegion& area) const;
    virtual QelPosition ConvertPointToScreen(QelPosition position) const;
    /// Into this object's own coordinates.
    virtual QelPosition ConvertPointFromScreen(QelPosition position) const;
    /// Where the whole object lies on the screen, hidden or not.
    QelRegion ScreenRegion() const;

    bool Shown() const { return screenID != 0; }
    virtual int ScreenID() const { return screenID; }
    virtual void AssignScreenID();
    virtual void EnsureScreenID();
    /// Repaints what a change of the region has uncovered or moved, and announces the change.
    virtual void UpdateScreenRegion();

    // --- Drawing

    /// Shown, visible and allowed to update, ancestors included.
    bool Drawable() const { return Shown() && Visible(true) && AutomaticUpdate(true); }
    /// Repaints a part of the object, or all of it.
    virtual void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                                 Origin origin = Origin::Object);
    /// Paints at least the event's region.
    virtual QelEventType Draw(const QelEvent&, QelEventType code) { return code; }
    /// Paints the object, shown or not, at a place in another: as its child, unselected, and with its focus.
    void DrawInside(QelWindowObject& host, const QelRegion& place);

    /// Opens a drawing pass, to be held by a `DrawingPass`, and answers the region to draw in.
    [[nodiscard]] virtual QelRegion BeginDraw();
    static void EndDraw();
    /// Moves `area` from the coordinates that `object` counts in to the screen's, and narrows `clip` to what this
    /// object and its ancestors let be seen.
    virtual void ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const;
    QelRegion CaretClip(const QelRegion& screen) const override;
    virtual QelRegion DrawRegion(const QelWindowObject* object, std::optional<QelRegion> area = {}) const;

    // These draw within an open pass. The border and the shadow shrink the region to what they enclose.
    virtual QelEventType DrawBackground(const QelRegion& area, QelEventType code);
    virtual QelEventType DrawBorder(QelRegion& area, QelEventType code);
    /// Raised for a positive depth, sunken for a negative one.
    virtual QelEventType DrawShadow(QelRegion& area, int depth, QelEventType code);
    virtual QelEventType DrawFocus(const QelRegion& area, QelEventType code);

    // --- Colours and fonts

    /// The attributes to draw with: the object's own palette, then its class's, then its ancestors' in the same way.
    virtual QelPaletteStruct LogicalPalette(QelPaletteType type, QelPaletteState state) const;
    virtual QelPaletteState PaletteState() const;
    /// The class's own attributes; null when it has none for the request.
    virtual const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const;
    /// The row of a class's table for the request, or else the one that its base class has.
    static const QelPaletteEntry* LookupPalette(const QelPaletteEntry* table, QelPaletteType type,
                                                QelPaletteState state, const QelPaletteEntry* inherited = nullptr);
    virtual void MapDefaultPalette(QelPaletteStruct& palette, QelPaletteType type, QelPaletteState state) const;
    virtual int PaletteChanged(QelPaletteType typeMask, QelPaletteState stateMask);

    QelPaletteData* PaletteData() const { return paletteData; }
    virtual QelPaletteData* SetPaletteData(QelPaletteData* data);
    int BackgroundColor(int* color = nullptr, int* monoColor = nullptr) const;
    int TextColor(int* color = nullptr, int* monoColor = nullptr) const;
    int Font() const;
    virtual int SetBackgroundColor(int color, int monoColor = MONO_WHITE);
    virtual int SetTextColor(int color, int monoColor = MONO_BLACK);
    virtual int SetFont(int font);

protected:
    /// Gives an option's field the value if the class's rules allow it, or else the value that they fix.
    /// Answers true when the caller's value was taken and makes a difference.
    template <class Value>
    bool Change(const Option& option, Value& field, std::type_identity_t<Value> value)
    {
        const OptionRule* rule = RuleFor(option);
        const OptionPolicy policy = rule ? rule->policy : option.policy;
        if (rule && policy == OptionPolicy::Fixed)
            field = static_cast<Value>(rule->value);
        if (field == value || policy == OptionPolicy::Fixed || (policy == OptionPolicy::Unshown && Shown()))
            return false;
        field = value;
        return true;
    }

    /// The whole setter of an option that has no further effect.
    template <class Value>
    Value Set(const Option& option, Value& field, std::type_identity_t<Value> value)
    {
        Change(option, field, value);
        return field;
    }

    /// Changes one row of the object's own palettes, which are made when there are none yet.
    template <class Edit>
    void EditPalette(QelPaletteType type, QelPaletteState state, Edit edit)
    {
        if (!paletteData)
            paletteData.Reset(new QelPaletteData);
        QelPaletteStruct palette = paletteData->GetPalette(type, state);
        edit(palette);
        paletteData->SetPalette(type, state, palette);
    }

    /// Draws the edge of something that stands out, two pixels wide, and shrinks the area by it.
    void DrawRaisedFrame(QelRegion& area) const;

    bool IsFixed(const Option& option) const;
    /// Reads a stored coordinate or size; an absurd one fails the file.
    static int ReadCoordinate(QelFile& file);
    /// Stores, beside the object's stream, an entry that names one of its hooks. Nothing is stored for a null name.
    static void WriteHookName(QelObjectPersistence& persistence, const QelIChar* entry, const QelIChar* name,
                              QelClassID kind);

    void Retire() override;
    QelEventType DisplayHelpContext(QelEventType code);

    /// The object that took the latest press of the left button.
    static inline WeakPointer<QelWindowObject> pressObject;
    /// The latest screen ID given to a top-level window.
    static inline int screenCounter = 1;

    QelWindowObject* parent = nullptr;
    int screenID = 0;
    /// How many `AncestorPins` hold the object, and those that hold its owners when it is moved meanwhile.
    int ancestorPins = 0;
    std::unique_ptr<AncestorPins> pinsAfterMove;
    QelRegion region{0, 0, -1, -1, QEL_CELL};
    /// The region as it was when the object was last placed.
    QelRegion displayedRegion = notDisplayed;
    QelEventType moveSizeMode = 0;
    int error = ERROR_NONE;

    QelUserFunction userFunction = nullptr;
    MemberUserFunction memberUserFunction = &QelWindowObject::DefaultUserFunction;
    OwnedText helpContext;
    OwnedText quickTip;
    OwnedText helpObjectTip;

    QelCoordinateType coordinateType = QEL_CELL;
    QelRegionType regionType = QEL_INSIDE_REGION;
    bool acceptDrop = false;
    bool automaticUpdate = true;
    bool bordered = false;
    bool changed = false;
    bool copyDraggable = false;
    bool disabled = false;
    bool editMode = false;
    bool focus = false;
    bool linkDraggable = false;
    bool moveDraggable = false;
    bool noncurrent = false;
    bool osDraw = true;
    bool parentDrawBorder = false;
    bool parentDrawFocus = false;
    bool parentPalette = false;
    bool screenObject = true;
    bool selected = false;
    bool supportObject = false;
    bool visible = true;

private:
    friend class AncestorPins;
    friend class DragAndDrop;
    friend class MoveSizeTracker;
    friend class QelWindow;

    static constexpr QelRegion notDisplayed{-1, -1, -2, -2, QEL_PIXEL};
    static constexpr const QelIChar* fieldPrefix = "FIELD_";
    static const OptionBit<QelWindowObject> storedOptions[14];
    static inline int repeatDelay = 200;
    static inline int repeatRate = 40;

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void LeaveEventQueue();

    QelEventType Initialize();
    QelEventType Create();
    QelEventType Deregister();
    QelEventType Deinitialize();
    QelEventType Redisplay(const QelEvent& event, QelEventType code);
    QelEventType Resize(const QelRegion& newRegion);
    QelEventType ComputeSize();
    QelEventType QueueFocusRequest(const QelEvent& event);
    QelEventType PointerCrossed(const QelEvent& event, QelEventType code);
    QelEventType BeginSelect(const QelEvent& event);
    void BecomePointerObject(const QelEvent& event);
    QelWindowObject* GainFocus(QelWindowObject* object);
    QelWindowObject* LoseFocus();
    void RepaintForVisibility();
    void RepaintUncovered();

    void PaletteNotify();
    QelPaletteStruct OwnPalette(QelPaletteType type) const;

    DataHandle<QelPaletteData> paletteData{this, &QelWindowObject::PaletteNotify};
};

/// Holds a drawing pass open until the end of the scope: `DrawingPass pass(BeginDraw());`
class DrawingPass {
public:
    explicit DrawingPass(const QelRegion& region) : region(region) {}
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;
    ~DrawingPass() { QelWindowObject::EndDraw(); }

    /// Keeps what follows inside the area, as well as inside what the ancestors let be seen. The display's own
    /// `SetClip` forgets the latter.
    static void NarrowClip(const QelRegion& area);
    /// Draws the outermost pixels of the area, lit from the top left, and shrinks the area by them.
    static void DrawRing(QelRegion& area, QelColor topLeft, QelColor bottomRight);

    QelRegion region;
};

/// A copy of the event with another type.
inline QelEvent Retyped(QelEvent event, QelEventType type)
{
    event.type = type;
    return event;
}

} // namespace qel
