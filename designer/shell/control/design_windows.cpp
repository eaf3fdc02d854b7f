/*
 * Finds, stores, settles and closes the top-level windows that hold the user's work. No list of
 * them is kept: each operation takes a fresh one from the window manager through DesignWindows.
 * The list holds weak pointers, because closing a window or its editors can delete others that are
 * still to come. Storing goes through StoreWindow and closing through CloseDesignWindow, and
 * SettleEach joins the two with the questions to the user. The hierarchy editor is treated apart
 * throughout, as it shows an object other than itself.
 */
#include "designer/shell/control/design_windows.hpp"

#include "designer/objects/windows/object_container.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/hierarchy_view.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "designer/shell/control/yes_to_all_dialog.hpp"
#include "designer/shell/files/backup_store.hpp"
#include "foundation/storage/entry_names.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

/// More than the one change that an undo can take back.
constexpr int carriedChanges = 5;

QelWindowObject* MemberNamed(QelWindowObject& owner, const QelIString& name)
{
    // A name that ends in the separator is looked for no deeper than among a window's own members.
    QelWindowObject* member = ClassCast<QelWindow>(&owner) ? owner.GetObject((name + entrySeparator).c_str()) : nullptr;
    // The plain name is the fallback, both for an owner that is no window and for a window that
    // has no such member of its own.
    return member ? member : owner.GetObject(name.c_str());
}

// Answers what the next window is to start from. An unchanged window hands the last answer on, so
// D_YES_TO_ALL survives it, and later changed windows are stored without a question.
QelEventType SettleWindow(QelWindow& window, QelEventType lastAnswer)
{
    if (!HasChanges(window))
        return lastAnswer;
    if (window.Minimized() || window.Maximized())
        window.Send(S_RESTORE);

    QelEventType answer = lastAnswer;
    if (answer != D_YES_TO_ALL) {
        const QelIString question = YesToAllDialog::LineNaming("Window \"%s\" has been changed.", window.Text()) +
                                    "\r\nWould you like to save it?";
        answer = YesToAllDialog(question.c_str()).Control();
    }
    // A window that could not be stored counts as Cancel, which makes SettleEach stop before the
    // windows that follow.
    if (answer == S_DLG_YES || answer == D_YES_TO_ALL)
        return StoreWindow(window) ? answer : S_DLG_CANCEL;
    window.Send(D_DISCARD_CHANGES);
    return S_DLG_NO;
}

QelEventType SettleEach(bool close)
{
    // The start value is also the result when no window has changes.
    QelEventType answer = S_DLG_YES;
    for (const WeakPointer<QelWindow>& window : DesignWindows()) {
        // Editors go before the question, and one that stays ends the whole round. The hierarchy
        // editor is itself an editor, so it is left out here.
        if (window && close && window != HierarchyView::Open() && !designerControl->CloseEditorsOf(*window))
            return S_DLG_CANCEL;
        // Tested again after the editors have closed, since the window may have gone with them.
        if (!window)
            continue;
        answer = SettleWindow(*window, answer);
        if (answer == S_DLG_CANCEL || (close && !CloseDesignWindow(*window)))
            return S_DLG_CANCEL;
    }
    return answer;
}

} // namespace

bool StoreWindow(QelWindow& window)
{
    if (window.Send(D_STORE_OBJECT) == S_ERROR)
        return false;

    // Null for the hierarchy editor, which leaves it out of the backup and the browser entry
    // below.
    QelWindowObject* edited = &window == HierarchyView::Open() ? nullptr : EditedObject(window);
    if (DesignerObjectSupport* support = SupportOf(edited)) {
        const StoragePath path = PathOf(*edited);
        designerControl->Backups().BackupObject(*edited, path.Directory());
        support->NoteKeptInFile();
        // A discard that was followed by Cancel has taken it out of the browser.
        if (BrowserView* browser = OpenBrowser())
            browser->AddWindowObject(*edited, true);
    }
    return true;
}

std::vector<WeakPointer<QelWindow>> DesignWindows()
{
    std::vector<WeakPointer<QelWindow>> windows;
    for (QelWindowObject* object : *QelGlobals::windowManager) {
        auto* window = ClassCast<QelWindow>(object);
        if (window && !window->Parent() && (SupportOf(window) || window == HierarchyView::Open()))
            windows.emplace_back(window);
    }
    return windows;
}

// Null for a container that is empty.
QelWindowObject* EditedObject(QelWindow& window)
{
    if (const ObjectContainer* container = AsContainer(&window))
        return container->ContainedObject();
    const HierarchyView* editor = HierarchyView::Open();
    return editor == &window ? editor->EditedRoot() : &window;
}

StoragePath EditedPath(QelWindow& window)
{
    if (const HierarchyView* editor = HierarchyView::Open(); editor == &window)
        return editor->EditedPath();
    // An empty container has no object to ask, so its own path is used.
    QelWindowObject* edited = EditedObject(window);
    return PathOf(edited ? *edited : window);
}

QelWindowObject* FindShownObject(const StoragePath& path)
{
    for (QelWindow* window : DesignWindows()) {
        const StoragePath top = EditedPath(*window);
        if (window == HierarchyView::Open() || !IsPathWithin(top, path))
            continue;
        QelWindowObject* object = EditedObject(*window);
        // Starts below the names that the window itself covers. With two names in the window's
        // path and three in the one looked for, a single step finds the third. With equal paths
        // there is no step, and the window's object is the answer.
        for (std::size_t depth = top.Names().size(); object && depth < path.Names().size(); ++depth)
            object = MemberNamed(*object, path.Names()[depth]);
        // The lookup by name may reach an object that lies deeper than the path says, so a design
        // object has to confirm its path. One without design support is taken as found.
        if (object && (!SupportOf(object) || PathOf(*object) == path))
            return object;
    }
    return nullptr;
}

bool IsWindowClass(QelWindowObject& object)
{
    constexpr QelClassID windowClasses[] = {ID_WINDOW, ID_SCROLLED_WINDOW, ID_DIALOG_WINDOW, ID_MDI_WINDOW,
                                            ID_MESSAGE_WINDOW};
    // The base class is compared, so a window of a derived class counts too. A container does not,
    // as it only carries an object.
    return !AsContainer(&object) && std::ranges::count(windowClasses, BaseClassOf(object)) != 0;
}

void ShowDesignWindow(QelWindow& window)
{
    QelGlobals::windowManager->Add(&window);
    designerControl->WindowList().AddWindowEntry(window);
}

bool CloseDesignWindow(QelWindow& window)
{
    const Pin pin(&window);
    // This is the only step that can refuse, so it comes before anything is undone. The menu and
    // the selection then let go of the window while it still exists.
    if (&window != HierarchyView::Open() && !designerControl->CloseEditorsOf(window))
        return false;
    designerControl->ForgetWindow(window);
    QelGlobals::windowManager->Subtract(&window);
    DeleteElement(&window);
    return true;
}

void CloseContainers()
{
    for (const WeakPointer<QelWindow>& window : DesignWindows()) {
        // The answer is not used: a container whose editor stays open remains on the screen.
        if (AsContainer(window))
            CloseDesignWindow(*window);
    }
}

bool StoreWindows(bool changedOnly)
{
    // The hierarchy editor goes last: what it edits may be a copy of a window on the screen.
    std::vector<WeakPointer<QelWindow>> windows = DesignWindows();
    // The other windows keep their order: window, hierarchy editor, window becomes window, window,
    // hierarchy editor.
    std::stable_partition(windows.begin(), windows.end(),
                          [](QelWindow* window) { return window != HierarchyView::Open(); });
    // Stops at the first failure. What was stored before it stays stored, and the rest is not
    // tried.
    return std::ranges::all_of(windows, [&](QelWindow* window) {
        return !window || (changedOnly && !HasChanges(*window)) || StoreWindow(*window);
    });
}

QelEventType SettleWindows()
{
    return SettleEach(false);
}

QelEventType CloseWindows()
{
    // When the selection cannot be released, no window is asked about or closed.
    return designerControl->Selected().Release() ? SettleEach(true) : S_DLG_CANCEL;
}

void CarryWindowsInto(QelDesignerPersistence& file)
{
    for (const WeakPointer<QelWindow>& window : DesignWindows()) {
        DesignerObjectSupport* support = SupportOf(window);
        if (!support)
            continue;
        const StoragePath path = PathOf(*window);
        if (file.Storage().Exists(path)) {
            CloseDesignWindow(*window);
            continue;
        }
        support->ForgetFile();
        // Keeps the window changed in relation to the new file: after an undo takes one of the 5
        // changes back, 4 remain.
        SetChangeCount(*window, carriedChanges);
        // A failure is reported, but the window stays open and the loop goes on with the next.
        if (!file.WriteObject(*window, path.Directory()))
            ReportWriteFailure();
    }
}

} // namespace qel::designer
