#include "designer/shell/editors/editor_commands.hpp"

#include "designer/protocol/requests.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {

namespace {

/// Lists a data object that was just stored in the browser, and shows it in the sheet.
void ShowNewData(DesignerControl& control, QelData* made, const StoragePath& path)
{
    const WeakPointer<QelData> data(made);
    if (BrowserView* browser = control.Browser())
        browser->AddPath(path, data->ClassName(), true);
    control.Send(D_MARK_CHANGED);
    Tell(*data, QelEvent(D_SELECT));
    // The sheet may have refused to let go of what it showed.
    if (data && data != control.CurrentData())
        DeleteElement(data);
}

} // namespace

void NewHelpTopic(DesignerControl& control, const QelEvent&)
{
    if (!control.RequireFile())
        return;
    auto* topic = new DesignerHelpData;
    if (topic->PrepareEntry())
        ShowNewData(control, topic, topic->Path());
    else
        DeleteElement(topic);
}

void NewMessageSet(DesignerControl& control, const QelEvent&)
{
    if (!control.RequireFile())
        return;
    auto* set = new DesignerLanguageData;
    if (set->WriteToFile())
        ShowNewData(control, set, set->Directory() / View(set->StringID()));
    else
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
