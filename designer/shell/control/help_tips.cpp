/*
 * Answers a pointer-enter event outside the focused window with the event's own type, so the base
 * class never sees it; everything else passes through.
 */
#include "designer/shell/control/help_tips.hpp"

#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

bool PointerInFocusedWindow()
{
    QelWindowObject* object = QelGlobals::windowManager->pointerObject;
    QelWindowObject* root = object ? object->RootObject() : nullptr;
    // An open menu has a parent, whose window is judged instead.
    if (root && root->Parent())
        root = root->Parent()->RootObject();
    return root && root->Focus();
}

} // namespace

QelEventType DesignerHelpTips::Event(const QelEvent& event)
{
    return event.type == N_MOUSE_ENTER && !PointerInFocusedWindow() ? event.type : QelHelpTips::Event(event);
}

} // namespace qel::designer
