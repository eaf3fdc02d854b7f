#include "designer/shell/control/test_mode.hpp"

#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/hierarchy_view.hpp"
#include "dialogs/help_system.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/button.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

QelWindow* NewEndWindow()
{
    constexpr int width = 15;
    const QelDisplay& display = *QelGlobals::display;
    auto* window =
        new QelWindow(display.width / display.cellWidth - width - 1, display.height / display.cellHeight - 2, width, 1);
    window->SetStringID("EndTestModeWindow");
    window->Add(new QelBorder);
    window->Add(new QelTitle("Test Mode"));
    window->SetSizeable(false);
    window->SetLocked(true);

    auto* button = new QelButton(0, 0, width, 1, "End Test");
    button->SetAutoSize(false);
    button->SetRegionType(QEL_AVAILABLE_REGION);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(D_END_TEST_MODE);
    window->Add(button);
    return window;
}

/// The screen as the application will have it, with the file's own windows and help topics within reach.
class Trial : QelGlobals {
public:
    /// The window that ends the trial comes first: a temporary window that were shown before it would close.
    explicit Trial(QelDesignerPersistence& file)
        : windowSource(objectPersistence, &file), help(std::in_place, &file.Storage())
    {
        helpSystem = &*help;
        endWindow = NewEndWindow();
        Show(endWindow);
    }

    ~Trial()
    {
        // The help system owns its window.
        help.reset();
        NoteWindows();
        for (const WeakPointer<QelWindowObject>& window : windows) {
            windowManager->Subtract(window);
            DeleteElement(window);
        }
    }

    void Show(QelWindowObject* window)
    {
        windows.emplace_back(window);
        windowManager->Add(window);
    }

    void Run()
    {
        for (QelEvent event; windowManager->Count() > 1;) {
            eventManager->Get(event);
            if (EndsTrial(event))
                return;
            if (S_DLG_OK <= event.type && event.type <= S_DLG_CANCEL)
                EndDialog();
            else
                windowManager->Event(event);
            NoteWindows();
        }
    }

private:
    /// "End Test" is pressed also while a modal window that is tried keeps every other window from the pointer, but
    /// not where a window that is tried lies over it.
    bool EndsTrial(const QelEvent& event) const
    {
        if (event.type == D_END_TEST_MODE || event.type == S_EXIT || QelWindowManager::MapEvent(event) == L_EXIT)
            return true;
        const QelWindowObject* button = endWindow ? endWindow->First() : nullptr;
        if (!button || event.InputType() != E_MOUSE || QelWindowManager::MapEvent(event) != L_BEGIN_SELECT)
            return false;
        const QelPosition position = windowManager->PointerPosition(event);
        return button->ScreenRegion().Contains(position) && FrontWindowAt(position) == endWindow;
    }

    /// Whether or not a modal window keeps the pointer from it.
    static const QelWindowObject* FrontWindowAt(QelPosition position)
    {
        for (const QelWindowObject* window : *windowManager) {
            if (window->Visible() && window->Region().Contains(position))
                return window;
        }
        return nullptr;
    }

    /// A dialog's own buttons end it, as its loop in the program would, even when the user may not close it.
    void EndDialog()
    {
        QelWindowObject* front = windowManager->First();
        auto* window = ClassCast<QelWindow>(front);
        if (!window || window == endWindow || !window->Locked()) {
            windowManager->Event(QelEvent(S_CLOSE));
            return;
        }
        windowManager->Subtract(window);
        DeleteElement(window);
    }

    /// Closing does not delete a window that is not destroyable, and windows may open further ones.
    void NoteWindows()
    {
        for (QelWindowObject* window : *windowManager) {
            if (!window->Parent() && std::ranges::count(windows, window, &WeakPointer<QelWindowObject>::Get) == 0)
                windows.emplace_back(window);
        }
    }

    ScopedValue<QelObjectPersistence*> windowSource;
    WeakPointer<QelWindow> endWindow;
    ScopedValue<QelHelpStub*> designerHelp{helpSystem, nullptr};
    std::optional<QelHelpSystem> help;
    std::vector<WeakPointer<QelWindowObject>> windows;
};

} // namespace

void RunTestMode(DesignerControl& control, QelDesignerPersistence& file, bool& testMode)
{
    std::vector<WeakPointer<QelWindow>> originals = DesignWindows();
    std::erase(originals, HierarchyView::Open());
    if (originals.empty())
        return;
    std::ranges::reverse(originals);

    const WeakPointer<QelWindowObject> current = control.CurrentObject();
    control.SetCurrentObject(nullptr);
    HiddenWindows designer;
    designer.HideAll();
    {
        const ScopedValue testing(testMode, true);
        Trial trial(file);
        for (const QelWindow* original : originals)
            trial.Show(original->Duplicate());
        trial.Run();
    }
    designer.Restore();
    QelGlobals::windowManager->SetMainWindow(control);
    control.SetFocus(true);
    if (current)
        current->Send(D_SELECT);
}

} // namespace qel::designer
