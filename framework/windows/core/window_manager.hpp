#pragma once

#include "foundation/core/region_list.hpp"
#include "windows/core/window.hpp"

namespace qel {

class QelTimer;

/// Answers 0 when the program may end.
using QelExitFunction = int (*)(QelDisplay* display, QelEventManager* eventManager, QelWindowManager* windowManager);

/// The whole screen as a window, whose children are the top-level windows, the front one first.
///
/// It finds the receiver of every event, keeps the windows stacked, and repaints what is damaged. It is nobody's
/// parent, and it deletes only the windows that are destroyable.
class QelWindowManager : public QelWindow {
    QEL_CLASS(QelWindowManager, QelWindow, ID_WINDOW_MANAGER)

    /// The display and the event manager must exist, and outlive it.
    explicit QelWindowManager(QelExitFunction exitFunction = nullptr);
    QelWindowManager(const QelWindowManager&) = delete;
    ~QelWindowManager() override;

    [[nodiscard]] QelWindowManager* Duplicate() const override { return nullptr; }

    // --- The stack of windows

    /// Shows the window, or brings it to the front, and gives it the focus.
    QelWindowObject* Add(QelWindowObject* window, QelWindowObject* position = nullptr) override;
    /// Takes the window off the screen without asking it, and without deleting it.
    QelWindowObject* Subtract(QelWindowObject* window) override;
    QelWindowObject* NotifyFocus(QelWindowObject* window, bool gaining) override;

    /// Closing the main window, which must be shown by now, ends the program; and it is asked before `L_EXIT` does.
    void SetMainWindow(const QelWindowObject& window) { screenID = window.ScreenID(); }
    QelExitFunction SetExitFunction(QelExitFunction function) { return exitFunction = function; }

    /// Puts the object in the middle of the screen, and makes it no larger than that.
    static void Center(QelWindowObject* object);

    QelWindowObject* GetObject(QelNumberID number) override;
    QelWindowObject* GetObject(const QelIChar* name) override;
    QelWindowObject* FocusObject() override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelEventType PointerEvent(const QelEvent& event) override;
    /// In a table, where Tab moves from field to field, Ctrl+Tab lets the focus out of the table: the windows that
    /// would take it to bring another window forward leave it to the table then.
    bool LeavesTable(const QelEvent& event) const;
    /// Carries out the `A_*` requests.
    virtual QelEventType ApplicationEvent(const QelEvent& event);

    // --- The screen

    /// Notes an area of the screen, or all of it, as damaged. Later means when the program has nothing else to do.
    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    void RepairDamage();
    bool AwaitsRepair() const { return repairing || damageList.First(); }
    /// Tells the display anew which window may draw where. `RepairDamage` begins with it.
    void AssignScreenAreas();

    QelRegion MaxRegion(QelWindowObject* object = nullptr, VerticalPreference vertical = VerticalPreference::Top,
                        HorizontalPreference horizontal = HorizontalPreference::Left) override;
    QelPosition ConvertToScreenPosition(const QelWindowObject*, QelPosition position) const override
    {
        return position;
    }
    QelPosition ConvertFromScreenPosition(const QelWindowObject*, QelPosition position) const override
    {
        return position;
    }
    QelRegion ConvertToScreenRegion(const QelWindowObject* object, const QelRegion& area) const override;
    QelRegion ConvertFromScreenRegion(const QelWindowObject* object, const QelRegion& area) const override;

    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;
    void MapDefaultPalette(QelPaletteStruct&, QelPaletteType, QelPaletteState) const override {}
    const OptionRule* RuleFor(const Option& option) const override;

    // --- What the objects on the screen share

    WeakPointer<QelWindowObject> captureObject;       ///< gets every mouse event
    WeakPointer<QelWindowObject> eventObject;         ///< gets every event that the capture does not take
    WeakPointer<QelWindowObject> focusObject;         ///< gets the keys
    WeakPointer<QelWindowObject> previousFocusObject; ///< had them before
    WeakPointer<QelWindowObject> menuReturnObject;    ///< gets them back when the menus are left
    WeakPointer<QelWindowObject> cursorObject;        ///< the text field that shows the caret
    WeakPointer<QelWindowObject> pointerObject;       ///< lies under the pointer
    WeakPointer<QelWindowObject> dragObject;          ///< is being dragged
    WeakPointer<QelWindowObject> helpObject;          ///< shows the help tips as its text

    /// The text that was last cut or copied.
    QelIString clipboardText;

private:
    /// The front window when it is temporary, else null.
    QelWindow* TemporaryFront() const;
    /// The first window, from that one backwards, that is not temporary.
    static QelWindowObject* SkipTemporary(QelWindowObject* window);
    void BringToFront(QelWindowObject& window);
    void Show(QelWindowObject& window);
    void Dismiss(QelWindowObject& window);
    void CloseTemporaryWindows(const QelWindowObject* stop = nullptr);
    void ForgetContentsOf(const QelWindowObject& window);

    // Events
    QelEventType Dispatch(const QelEvent& event, QelEventType code);
    QelEventType SendToFront(const QelEvent& event);
    /// To the window that the event's object lies in, or to the front one.
    QelEventType SendToAskingWindow(const QelEvent& event);
    QelEventType LeaveMenus(const QelEvent& event);
    QelEventType GrantFocus(const QelEvent& event);
    QelEventType NextWindow(const QelEvent& event);
    QelEventType Help(const QelEvent& event);
    QelEventType CloseTemporary(const QelEvent& event);
    QelEventType Close(const QelEvent& event);
    QelEventType CloseWindow(QelWindow& window);
    QelEventType Exit(QelEventType code);
    int AskExitFunction();
    bool MainWindowAgrees();
    bool AgreesToClose(QelWindow& window, bool askExitFunction);

    // The pointer
    QelWindowObject* WindowAt(QelPosition position, bool& blocked) const;
    QelEventType PointAt(QelWindowObject& window, const QelEvent& event, QelEventType code);
    QelEventType PointAtBackground(const QelEvent& event, QelEventType code);
    void SetPointerObject(QelWindowObject* object, const QelEvent& event);
    /// Finds the object under the pointer anew, as a move would.
    void FollowPointer(const QelEvent& event);
    void CloseMenusOver(QelWindowObject& window, QelPosition position);
    bool Activate(QelWindowObject& window);

    // The application's requests
    void OpenWindow(const QelIChar* path);
    QelEventType CloseWindowsNamed(const QelIChar* name);
    void MinimizeWindows(bool minimize);

    void PaintBackground(const QelRegionList& area);

    QelExitFunction exitFunction;
    /// Rectangles of the screen that do not overlap.
    QelRegionList damageList;
    WeakPointer<QelTimer> damageTimer;
    bool repairing = false;
    /// A window is on its way to the front, and no other is to be given the focus.
    bool focusReserved = false;
};

} // namespace qel
