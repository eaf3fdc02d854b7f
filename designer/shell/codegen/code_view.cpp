/*
 * Runs the window that shows templates and generated source while the settings are edited in the
 * sheet. Event offers every code to Show first and dispatches what is left. Storing, discarding
 * and closing all go through EndEditing, which takes the settings out of the sheet and the
 * designer's current data but does not delete them. The destructor does that, so generated text
 * can still be shown after editing has ended.
 */
#include "designer/shell/codegen/code_view.hpp"

#include "designer/protocol/host.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/codegen/code_generator.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/button.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {

DesignerCodeView::DesignerCodeView(DesignerApplicationData& settings)
    : ResourceWindow(names::codeViewWindow), settings(&settings)
{
    if (!RestorePosition())
        PlaceBesideSheet();
    // Show finds its codes in these parts, so they must be filled before the codes below are sent.
    for (const names::SourceFile* source : names::sourceFiles)
        parts.push_back({*source, ChildOf(*this, source->textField)});
    for (const names::SourceFile* source : {&names::incFile, &names::hppFile, &names::cppFile})
        Send(source->showTemplate.code);
}

/// The settings are typed into the sheet, and the view shows at once what they make: both must be in sight. It lies
/// right of the sheet and below the main window, where it fits there.
void DesignerCodeView::PlaceBesideSheet()
{
    // The centred place is the fallback when there is no sheet or too little width. With the
    // sheet's right edge at 299, a view 700 wide needs 1000 columns and moves on a display 1024
    // wide; one 800 wide stays centred. If only the height is short, it moves sideways and keeps
    // its centred top.
    QelWindowManager::Center(this);
    const ResourceWindow* sheet = ResourceWindow::Find(names::propertySheet);
    if (!sheet)
        return;
    const QelRegion place = Region();
    const int left = sheet->Region().right + 1;
    const int top = designerControl->Region().bottom + 1;
    const bool fitsBelow = top + place.Height() <= display->height;
    if (left + place.Width() <= display->width)
        SetRegion(place.Moved(left - place.left, fitsBelow ? top - place.top : 0));
}

DesignerCodeView::~DesignerCodeView()
{
    // EndEditing uses designerControl unchecked, hence the test. It must come before the deletion
    // because it still calls the settings.
    if (designerControl)
        EndEditing(S_DEINITIALIZE);
    DeleteElement(settings);
}

QelEventType DesignerCodeView::Event(const QelEvent& event)
{
    if (Show(event.type))
        return event.type;

    switch (event.type) {
    case D_CODE_VIEW_GENERATE: return Generate();
    case D_CHECK_UNCHANGED: return settings ? settings->Event(event) : event.type;
    case D_STORE_OBJECT: return Store(event.type);
    case D_DISCARD_CHANGES: return EndEditing(event.type);
    // Unlike D_CODE_VIEW_CLOSE, this answers 0 and queues no close request.
    case N_CLOSE: EndEditing(event.type); return 0;
    case D_CODE_VIEW_CLOSE: return Close(event.type);
    default: return ResourceWindow::Event(event);
    }
}

bool DesignerCodeView::Show(QelEventType code)
{
    const auto part = std::ranges::find_if(parts, [&](const Part& candidate) {
        return code == candidate.source.showTemplate.code || code == candidate.source.showGenerated.code;
    });
    if (part == parts.end())
        return false;

    const bool generated = code == part->source.showGenerated.code;
    ChildOf(*this, part->source.showTemplate.button).SetSelected(!generated);
    ChildOf(*this, part->source.showGenerated.button).SetSelected(generated);

    // Generating needs both settings and an open file. Without them the text stays null, yet the
    // buttons have already changed and the code counts as handled.
    QelDesignerPersistence* file = OpenFilePersistence();
    OwnedText text;
    if (!generated)
        text = ReadTemplate(*resourceStorage, part->source);
    else if (settings && file)
        text = CodeGenerator(*settings, file->Storage(), *resourceStorage).Generate(part->source);
    // What cannot be made leaves the text that is there.
    if (text)
        part->text.SetText(text);
    return true;
}

QelEventType DesignerCodeView::Generate()
{
    if (QelDesignerPersistence* file = OpenFilePersistence(); file && settings)
        settings->ComputeWindowClasses(file->Storage());
    if (designerControl)
        designerControl->Send(D_GENERATE_CODE);
    return D_CODE_VIEW_GENERATE;
}

QelEventType DesignerCodeView::Store(QelEventType code)
{
    if (QelDesignerPersistence* file = OpenFilePersistence(); file && settings) {
        settings->Write(*file);
        designerControl->Send(D_MARK_CHANGED);
    }
    return EndEditing(code);
}

QelEventType DesignerCodeView::EndEditing(QelEventType code)
{
    designerControl->WindowList().RemoveWindowEntry(*this);
    if (!settings)
        return code;

    // This can run twice on the same settings, for example on D_STORE_OBJECT and again in the
    // destructor.
    settings->SetCodeView(nullptr);
    if (SheetView* sheet = SheetShowing(*settings))
        sheet->Clear();
    // Other data may be current by now, and that must stay.
    if (designerHost->CurrentData() == settings)
        designerHost->SetCurrentData(nullptr);
    return code;
}

QelEventType DesignerCodeView::Close(QelEventType code)
{
    EndEditing(code);
    // The request waits at the queue's end, so the window is not closed while its own Event is
    // still running.
    QelEvent request(A_CLOSE_WINDOW);
    request.text = StringID();
    eventManager->Put(request, Q_END);
    return code;
}

} // namespace qel::designer
