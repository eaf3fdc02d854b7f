#include "designer/shell/editors/editor_commands.hpp"

#include "designer/protocol/requests.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {

void NewHelpTopic(DesignerControl& control, const QelEvent&)
{
    if (!control.RequireFile())
        return;
    WeakPointer<DesignerHelpData> topic(new DesignerHelpData);
    if (!topic->PrepareEntry()) {
        DeleteElement(topic);
        return;
    }
    if (BrowserView* browser = control.Browser())
        browser->AddPath(topic->Path(), DesignerHelpData::className, true);
    control.Send(D_MARK_CHANGED);
    Tell(*topic, QelEvent(D_SELECT));
    // The sheet may have refused to let go of what it showed.
    if (topic && topic != control.CurrentData())
        DeleteElement(topic);
}

void NewMessageSet(DesignerControl& control, const QelEvent&)
{
    if (!control.RequireFile())
        return;
    WeakPointer<DesignerLanguageData> set(new DesignerLanguageData);
    if (!set->WriteToFile()) {
        DeleteElement(set);
        return;
    }
    if (BrowserView* browser = control.Browser())
        browser->AddPath(set->Directory() / View(set->StringID()), DesignerLanguageData::className, true);
    control.Send(D_MARK_CHANGED);
    Tell(*set, QelEvent(D_SELECT));
    if (set && set != control.CurrentData())
        DeleteElement(set);
}

void EditGeometry(DesignerControl& control, const QelEvent&)
{
    QelWindow* window = GeometryContainerOf(control.CurrentObject());
    if (!window)
        return;
    if (QelGeometryEditor* open = QelGeometryEditor::Of(*window)) {
        open->SetFocus(true);
        return;
    }
    QelGlobals::windowManager->Add(new QelGeometryEditor(*window));
}

} // namespace qel::designer
