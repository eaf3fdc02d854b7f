#pragma once

#include "foundation/core/list.hpp"
#include "windows/core/frame_parts.hpp"
#include "windows/core/window_object.hpp"

#include <unordered_set>
#include <vector>

namespace qel {

class QelBorder;
class QelGeometryManager;
class QelIcon;
class QelMaximizeButton;
class QelMinimizeButton;
class QelPopUpMenu;
class QelPullDownMenu;
class QelRegionList;
class QelScrollBar;
class QelStringData;
class QelSystemButton;
class QelTitle;

enum QelSelectionType : std::uint8_t {
    QEL_SINGLE_SELECTION = 0, ///< selecting a child deselects the others
    QEL_MULTIPLE_SELECTION = 1,
    QEL_EXTENDED_SELECTION = 2,
};

namespace option {
inline constexpr Option destroyable = anyTime;
inline constexpr Option hotKeysWithoutAlt = anyTime;
inline constexpr Option locked = whileUnshown;
inline constexpr Option maximized = anyTime;
inline constexpr Option minimized = anyTime;
inline constexpr Option modal = whileUnshown;
inline constexpr Option moveable = whileUnshown;
inline constexpr Option selectionType = whileUnshown;
inline constexpr Option sizeable = whileUnshown;
inline constexpr Option temporary = whileUnshown;
inline constexpr Option topLevelOption = whileUnshown;
} // namespace option

/// The window options that a window lying inside another never takes, ahead of `inherited`: such a window is not
/// destroyable, locked, maximized, minimized, modal, moveable or sizeable, and has no top-level option.
const OptionRule* InnerWindowRule(const Option& option, const OptionRule* inherited);

/// A window object that holds others, and owns them.
///
/// The window is itself the list of its children, which lie in its client area. Its support objects, the parts of its
/// frame, are in a second list and lie around that area.
class QelWindow : public QelWindowObject, public QelListOf<QelWindowObject> {
    QEL_STORED_CLASS(QelWindow, QelWindowObject, ID_WINDOW)

    /// As the depth of a broadcast: the whole tree.
    static constexpr int allDepths = -1;

    /// The size of a top-level window is that of its client area: the frame comes on top.
    QelWindow(int left, int top, int width, int height);
    QelWindow(const QelWindow& other);
    /// Begins a top level, or joins the level that a derived class or the window around it has begun. The stream is
    /// still open afterwards, for a derived class to go on in.
    QelWindow(const QelIChar* name, QelObjectPersistence& persistence);
    ~QelWindow() override;

    /// First names the members that have no name, or one that a sibling has already.
    void Write(QelObjectPersistence& persistence) override;
    virtual const QelIChar* CompareFunctionName(QelCompareFunction function, QelObjectPersistence& persistence);

    // --- Children and support objects

    /// The most windows that may lie one in another, the outermost counted. Deeper nesting is refused, so that the
    /// work that is handed down a level at a time stays well within the stack.
    static constexpr int maxNestedWindows = 1'000;
    /// How many windows the object lies in, counting itself when it is one. Frame parts are not counted.
    static int NestingLevel(const QelWindowObject& object);
    /// How many windows lie one in another from the object down, counting itself when it is one. Frame parts are not
    /// counted, nor are the items of a tree, which nest as deep as they like.
    static int NestingHeight(QelWindowObject& object);

    /// Takes the object over, before `position` or else last or in its sorted place. Answers the object, or null
    /// with the object's error `ERROR_ABOVE_RANGE` when it would nest windows deeper than `maxNestedWindows`; the
    /// object then stays where it was, the caller's, and an `Add` that takes it later clears that error. A frame
    /// part, and what a frame part holds, is taken at any depth.
    virtual QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr);
    /// Takes the object off the screen and hands it back to the caller. Answers the object after it.
    virtual QelWindowObject* Subtract(QelWindowObject* object);
    /// Deletes the children; the support objects stay.
    void Destroy() override;
    /// Subtracts a child window, deletes it when it is destroyable, and gives the first child the focus.
    void CloseChild(QelWindow& child);

    /// The child or support object that has the focus, or will have it when the window gets it.
    QelWindowObject* Current() const { return currentPart ? currentPart.Get() : QelListOf::Current(); }
    void SetCurrent(QelWindowObject* object);

    QelWindowObject* GetObject(QelNumberID number) override;
    QelWindowObject* GetObject(const QelIChar* name) override;
    QelWindowObject* FocusObject() override;

    // Compare functions that order children by their text
    static int CompareAscending(QelElement* a, QelElement* b);
    static int CompareDescending(QelElement* a, QelElement* b);
    using TextCompare = int (*)(const QelIChar* a, const QelIChar* b);
    /// For a compare function that goes by the objects' texts alone, the order that it gives objects of those texts;
    /// null for any other. It lets texts be put in order before there are objects to show them.
    static TextCompare TextOrder(QelCompareFunction compare);

    /// The support objects, in the order in which they take their space. They come and go by `Add` and `Subtract`.
    QelListOf<QelWindowObject> supportList;

    // --- The frame

    /// Adds a border, the three buttons, a title and a minimize icon, which is the application's unless one is given.
    QelWindow* AddStandardFrame(QelStringData* title, QelIcon* minimizeIcon = nullptr);
    QelWindow* AddStandardFrame(const QelIChar* title, QelIcon* minimizeIcon = nullptr);

    /// The support object with that number, when it is of that class.
    template <class Class = QelWindowObject>
    Class* FramePart(QelNumberID number) const
    {
        return ClassCast<Class>(supportList.FindNumberID(number));
    }

    // These are templates so that only their callers need the part's header.
    // clang-format off
    template <class Part = QelBorder>          Part* Border() const              { return FramePart<Part>(QEL_NUMID_BORDER); }
    template <class Part = QelMaximizeButton>  Part* MaximizeButton() const      { return FramePart<Part>(QEL_NUMID_MAXIMIZE); }
    template <class Part = QelMinimizeButton>  Part* MinimizeButton() const      { return FramePart<Part>(QEL_NUMID_MINIMIZE); }
    template <class Part = QelSystemButton>    Part* SystemButton() const        { return FramePart<Part>(QEL_NUMID_SYSTEM); }
    template <class Part = QelTitle>           Part* Title() const               { return FramePart<Part>(QEL_NUMID_TITLE); }
    template <class Part = QelScrollBar>       Part* HorizontalScrollBar() const { return FramePart<Part>(QEL_NUMID_HORIZONTAL_SCROLL); }
    template <class Part = QelScrollBar>       Part* VerticalScrollBar() const   { return FramePart<Part>(QEL_NUMID_VERTICAL_SCROLL); }
    template <class Part = QelScrollBar>       Part* CornerScrollBar() const     { return FramePart<Part>(QEL_NUMID_CORNER_SCROLL); }
    template <class Part = QelGeometryManager> Part* GeometryManager() const     { return FramePart<Part>(QEL_NUMID_GEOMETRY); }
    template <class Part = QelPullDownMenu>    Part* PullDownMenu() const        { return FramePart<Part>(QEL_NUMID_PULL_DOWN_MENU); }
    template <class Part = QelIcon>            Part* MinimizeIcon() const        { return FramePart<Part>(QEL_NUMID_MIN_ICON); }
    // clang-format on
    QelPopUpMenu* SystemButtonMenu() const;

    /// The title's text.
    const QelIChar* Text() override;
    int SetText(const QelIChar* text) override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    /// Sends the event to the support objects and the children, and to theirs for `depth` more levels.
    virtual void BroadcastEvent(const QelEvent& event, int depth = 0);

    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    QelEventType MoveSizeEvent(const QelEvent& event) override;
    QelEventType ScrollEvent(const QelEvent& event) override { return event.type; }

    // --- Focus and selection

    bool SetFocus(bool value) override;
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;
    QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected) override;

    /// The button that Enter presses, which the root window keeps: the designated one, or the one that acts as the
    /// default for now, because it has the focus.
    QelWindowObject* DefaultButton(bool designated = true);
    QelWindowObject* SetDefaultButton(QelWindowObject* button, bool designated = true);

    // --- Options

    /// True when a child has changed, too.
    bool Changed() const override;
    /// Closing the window deletes it.
    bool Destroyable() const { return destroyable; }
    bool HotKeysWithoutAlt() const { return hotKeysWithoutAlt; }
    /// The user cannot close the window.
    bool Locked() const { return locked; }
    bool Maximized() const { return maximized; }
    bool Minimized() const { return minimized; }
    /// No window behind this one gets input.
    bool Modal() const { return modal; }
    bool Moveable() const { return moveable; }
    QelSelectionType SelectionType() const { return selectionType; }
    bool Sizeable() const { return sizeable; }
    /// The window closes on Esc, or when another comes to the front.
    bool Temporary() const { return temporary; }
    /// A value of the application's own.
    int TopLevelOption() const { return topLevelOption; }

    bool SetChanged(bool value) override;
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    bool SetVisible(bool value) override;
    virtual bool SetDestroyable(bool value) { return Set(option::destroyable, destroyable, value); }
    virtual bool SetHotKeysWithoutAlt(bool value) { return Set(option::hotKeysWithoutAlt, hotKeysWithoutAlt, value); }
    virtual bool SetLocked(bool value) { return Set(option::locked, locked, value); }
    /// Refused without a maximize button. A window that is not shown takes the state when it is placed.
    virtual bool SetMaximized(bool value);
    /// The same, with the minimize button.
    virtual bool SetMinimized(bool value);
    virtual bool SetModal(bool value) { return Set(option::modal, modal, value); }
    virtual bool SetMoveable(bool value) { return Set(option::moveable, moveable, value); }
    virtual QelSelectionType SetSelectionType(QelSelectionType type);
    virtual bool SetSizeable(bool value) { return Set(option::sizeable, sizeable, value); }
    virtual bool SetTemporary(bool value) { return Set(option::temporary, temporary, value); }
    virtual int SetTopLevelOption(int value);

    const OptionRule* RuleFor(const Option& option) const override;

    // --- Place and screen

    /// The client area, in the window's own coordinates. Until the window is placed, only the size that it asks for.
    QelRegion NormalRegion() const { return normalRegion; }
    /// The client area in its own coordinates.
    QelRegion ClientArea() const { return normalRegion.Moved(-normalRegion.left, -normalRegion.top); }
    /// Where a maximized or minimized window goes back to.
    QelRegion RestoreRegion() const { return restoreRegion; }
    bool AwayFromNormalPlace() const { return restoreClientArea.has_value(); }
    /// Has the next placement of a top-level window keep its client area's size, as the first placement does, by
    /// growing or shrinking the outer region around a frame that has changed.
    void KeepClientSize() { sizeFromClient = true; }
    /// The point, in the children's coordinates, that lies in the client area's corner. Conversions, clipping, hit
    /// tests and repainting all allow for it, so a window that scrolls need override nothing else for them.
    virtual QelPosition ScrollOffset() const { return {}; }

    /// From now on the outer size holds, not the client area's.
    void SetRegion(const QelRegion& newRegion) override;
    /// The client area, for no object or the window itself.
    QelRegion MaxRegion(QelWindowObject* object = nullptr, VerticalPreference vertical = VerticalPreference::Top,
                        HorizontalPreference horizontal = HorizontalPreference::Left) override;
    QelPosition ConvertToScreenPosition(const QelWindowObject* object, QelPosition position) const override;
    QelPosition ConvertFromScreenPosition(const QelWindowObject* object, QelPosition position) const override;
    void AssignScreenID() override;
    /// Lays the frame and the children out without drawing, then repaints the old place and the new one.
    void UpdateScreenRegion() override;

    // --- Drawing

    /// With `Origin::Client` the area is in the children's coordinates, and the frame is left alone.
    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    /// Paints the client area under the children. The event's region counts from that area's corner.
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    virtual QelEventType DrawFrame(const QelEvent& event, QelEventType code);
    QelEventType DrawFocus(const QelRegion&, QelEventType) override { return S_ERROR; }

    /// Opens a drawing pass over the client area.
    [[nodiscard]] QelRegion BeginDraw() override;
    /// Opens one over the whole window.
    [[nodiscard]] virtual QelRegion FrameRegion() { return QelWindowObject::BeginDraw(); }
    void ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    /// `Add` without the nesting limit, for a window whose levels are walked in loops, as a tree's items are.
    QelWindowObject* AddBeyondNestingLimit(QelWindowObject* object, QelWindowObject* position = nullptr);
    /// An object once refused for nesting too deep, and taken now, loses the error of that refusal.
    static void ForgetRefusal(QelWindowObject& object);

    /// Takes the children off the screen.
    virtual void DeinitializeChildren();

    void WriteData(QelObjectPersistence& persistence);
    virtual void WriteSupportObjects(QelObjectPersistence& persistence);
    virtual void WriteChildren(QelObjectPersistence& persistence);
    /// Writes an object in a level of its own, inside the current one. Answers false when that failed.
    static bool WriteMember(QelWindowObject& object, QelObjectPersistence& persistence);
    /// Adds the objects that are stored in the current level, as far as their classes are known.
    void ReadChildren(QelObjectPersistence& persistence);

    /// The object that the name, or the path of names, leads to from this window's members.
    QelWindowObject* FindMember(const QelIChar* path);
    /// The first support object of that class.
    QelWindowObject* SupportObjectOfClass(QelClassID partClass) const;
    /// Which objects a search for the one under the pointer passes over, besides the invisible ones.
    using Filter = bool (*)(QelWindowObject& object);
    /// The child or support object at a position in the window's own coordinates.
    QelWindowObject* MemberAt(QelPosition position, Filter passOver = nullptr) const;
    /// From the window's own coordinates to its children's.
    QelPosition ToChildCoordinates(QelPosition position) const;
    /// The current child's answer; `S_UNKNOWN` without one.
    QelEventType SendToCurrent(const QelEvent& event);

    /// Repaints the children within an area, which is in their coordinates.
    virtual void RedisplayChildren(const QelRegion& area, Repair when);

    virtual QelRegion MaximizedRegion() const;
    virtual QelRegion FindIconPlace() const;
    /// A place for the minimize icon, above that line, which no minimized sibling has taken.
    QelRegion FreeIconPlace(int baseline) const;
    /// Has the maximize and minimize buttons send what suits the window's state.
    virtual void UpdateStateButtons();

    WeakPointer<QelWindowObject> defaultButton;
    WeakPointer<QelWindowObject> currentDefaultButton;

    QelRegion normalRegion{0, 0, -1, -1, QEL_CELL};
    QelRegion restoreRegion;
    /// The first placement grows a top-level window until its client area has the size of `normalRegion`.
    bool sizeFromClient = true;
    /// The client size of a window read from storage, in the unit that it was stored in, kept until its first
    /// placement: a unit too coarse to hold the exact size may leave its stored outer region the better guide.
    std::optional<QelRegion> storedClientSize;

    int topLevelOption = 0;
    QelSelectionType selectionType = QEL_SINGLE_SELECTION;
    bool destroyable = true;
    bool hotKeysWithoutAlt = false;
    bool locked = false;
    bool maximized = false;
    bool minimized = false;
    bool modal = false;
    bool moveable = true;
    bool sizeable = true;
    bool temporary = false;

private:
    friend class QelSystemButton; // stores the items of its menu as its own
    friend class QelWindowManager;

    /// Calls the action for every support object and then every child, until it answers true.
    template <class Action>
    bool AnyMember(const Action& action) const
    {
        for (const QelListOf<QelWindowObject>* members : {&supportList, static_cast<const QelListOf*>(this)}) {
            for (QelWindowObject* member : *members) {
                if (action(*member))
                    return true;
            }
        }
        return false;
    }

    // Members
    void Link(QelWindowObject& object, QelWindowObject* position);
    void CreateOnScreen(QelWindowObject& object);
    void DesignateButtonNamed(const QelIChar* name);
    void SelectOnly(QelWindowObject* chosen);
    bool HoldsSelected(const QelWindowObject* child) const;
    bool AnyChildSelected() const;
    /// Finds out which child is selected, when only one is.
    void LearnSelection();
    /// Keeps what the window knows of its selection true, now that the child is selected.
    void NoteSelected(QelWindowObject& child);
    void ForgetSelection();

    // Storing
    void ReadData(QelFile& file, QelObjectPersistence& persistence);
    void CollectMembers(std::vector<QelWindowObject*>& members) const;
    /// Answers the windows among them.
    std::unordered_set<const QelWindowObject*> NameMembers();
    void MakeNamesUnique();

    // Events
    QelEventType Initialize(const QelEvent& event);
    QelEventType Register(const QelEvent& event);
    QelEventType Deinitialize(const QelEvent& event);
    QelEventType QueueClose(const QelEvent& event);
    QelEventType Restore();
    QelEventType OpenSystemMenu();
    QelEventType BeginMoveSize(const QelEvent& event, QelEventType mode);
    QelEventType OfferHotKey(const QelEvent& event, QelWindowObject* favorite);
    QelEventType Help(const QelEvent& event, QelEventType code);
    QelEventType PassOn(const QelEvent& event);
    void SendToChildren(const QelEvent& event);
    void HandDown(const QelEvent& event, int depth);
    void CopyMembers(const QelWindow& other, bool inConstructor);
    void DestroyChildren();

    // The focus
    QelWindowObject* AskToLeaveCurrent(QelWindowObject* newcomer);
    QelEventType ShowActivation(const QelEvent& event, QelEventType code);
    QelEventType FocusNext(const QelEvent& event, QelEventType code);
    QelEventType FocusNeighbor(const QelEvent& event, QelEventType code);
    QelEventType ToggleMenuFocus(QelEventType code);
    void LeaveMenuPart(QelWindowObject& part, QelWindowObject* fallback);
    QelEventType Enter(const QelEvent& event);
    void MakeCurrentDefault(QelWindowObject* button);

    // Layout
    void OrderFrame();
    void GatherFrameSpace(QelRegionList& space, const QelWindowObject* stop) const;
    void LayOutFrame();
    void GrowToClientSize(const QelRegion& wanted);
    void MoveOntoScreen();
    QelRegion ClientSizeToGrowTo(const QelRegion& asked) const;
    void Place();
    void PlaceSupportObjects();
    QelEventType PlaceChildren();
    void LayOutChildren();
    void ApplyState();
    void ReturnToNormalPlace();
    bool InClientArea(const QelWindowObject* object) const;
    QelPosition OriginOf(const QelWindowObject* object) const;

    // Drawing
    bool HasOwnScreenArea() const;
    void ClaimScreenArea();
    QelRegion VisiblePart(QelRegion place) const;
    /// What can be seen of a member's place, in the screen's coordinates.
    QelRegion VisiblePartOf(const QelWindowObject& member) const;
    void RepaintPlace(const QelRegion& place, Repair when);
    /// Paints all that lies around the client area: a part's look follows the others, as the buttons take the
    /// title's colours.
    void RepaintFrame();
    void DrawFrameGaps(const QelRegion& area);
    void RedisplaySupportObjects(const QelRegion& area, Repair when);

    // What needs the classes of the frame's parts
    /// The button that it added, or null when the window has no title or already has one.
    QelWindowObject* AddCloseButton();
    /// Makes the minimize icon if there is none, gives it a place if it has none, and answers that place.
    QelRegion PlaceMinimizeIcon();
    static bool AllowsDefault(QelWindowObject* object);

    static const OptionBit<QelWindow> storedOptions[9];

    /// The current child, when it is not in the list of children.
    WeakPointer<QelWindowObject> currentPart;
    /// `normalRegion` as it was in `restoreRegion`; set only while the window is away from there.
    std::optional<QelRegion> restoreClientArea;
    /// The window is being asked `N_CLOSE`.
    bool closing = false;
    /// In single selection, while the selection is known, no child but `selectedChild` (which may be null, or no
    /// longer a child) is selected. It spares a walk over every child at each change of a long list's selection.
    bool selectionKnown = false;
    WeakPointer<QelWindowObject> selectedChild;
};

} // namespace qel
