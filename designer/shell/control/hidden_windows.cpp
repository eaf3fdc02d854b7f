#include "designer/shell/control/hidden_windows.hpp"

#include "windows/core/window_manager.hpp"

namespace qel::designer {

void HiddenWindows::HideAll(const QelWindowObject* except)
{
    for (QelWindowObject* window : QelGlobals::windowManager->Backwards()) {
        // An open menu closes with the window that it belongs to.
        if (window != except && !window->Parent()) {
            windows.emplace_back(window);
            QelGlobals::windowManager->Subtract(window);
        }
    }
}

void HiddenWindows::Restore()
{
    for (QelWindowObject* window : std::exchange(windows, {}))
        QelGlobals::windowManager->Add(window);
}

} // namespace qel::designer
