#include "designer/shell/control/session.hpp"

#include "application/built_in_classes.hpp"
#include "designer/protocol/cool_button.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/help_tips.hpp"
#include "designer/shell/editors/geometry_visualizer.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/image/color_palette.hpp"
#include "dialogs/help_system.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/search_path.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

/// The designer's own classes that its windows are made of.
constexpr QelObjectConstructorEntry resourceClasses[] = {
    ConstructorRow<CoolButton>(),
    ConstructorRow<ColorPalette>(),
    ConstructorRow<GeometryVisualizer>(),
};

QelColor AllocateDesignerColor()
{
    const int color = QelGlobals::display->ColorAllocate(anyFreeColor, 192, 220, 192);
    if (color != colorNotAllocated)
        return static_cast<QelColor>(color);

    QelMessageWindow("Warning", QEL_EXCLAMATION_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK,
                     "Your machine might not have enough colors available for the designer to operate correctly")
        .Control();
    return GREEN;
}

void ReplaceHelpTips(QelEventManager& events)
{
    if (QelDevice* tips = events.GetDeviceByName(QelHelpTips::className)) {
        events.Subtract(tips);
        DeleteElement(tips);
    }
    designerHelpTips = new DesignerHelpTips;
    events.Add(designerHelpTips);
}

/// Lets the data manager find what the storage holds.
void ShareData(QelStorage& storage)
{
    if (!QelGlobals::dataPersistence)
        QelGlobals::dataPersistence = new QelDataPersistence;
    QelDataPersistence addition(&storage, builtInDataClasses);
    QelGlobals::dataPersistence->Merge(addition);
}

} // namespace

DesignerSession::DesignerSession(QelApplication& application) : application(application)
{
    designerColor = AllocateDesignerColor();
    if (!OpenResources()) {
        ReportError("Could not open the required file velform.vdf.\n"
                    "Please make sure this file is in the QEL_PATH or path.");
        return;
    }
    ReplaceHelpTips(*QelGlobals::eventManager);

    auto* control = new DesignerControl;
    QelGlobals::windowManager->Add(control);
    QelGlobals::windowManager->SetMainWindow(*control);
    OpenFirstFile();
    control->SetFocus(true);
}

bool DesignerSession::OpenResources()
{
    QelGlobals::searchPath->AddEnvironmentPath("PATH");
    windowStorage = std::make_unique<QelDesignerStorage>(names::resourceFile, FILE_READ);
    if (windowStorage->Error() != ERROR_NONE)
        return false;
    resourceStorage = windowStorage.get();

    help = std::make_unique<QelHelpSystem>(resourceStorage);
    QelGlobals::helpSystem = help.get();
    dataStorage = std::make_unique<QelStorage>(names::resourceFile, FILE_READ);
    ShareData(*dataStorage);

    persistence = std::make_unique<QelObjectPersistence>(resourceStorage, builtInDataClasses, builtInObjectClasses);
    for (const auto& [classID, className, read] : resourceClasses)
        persistence->AddObjectConstructor(className, classID, read);
    resourcePersistence = persistence.get();
    return true;
}

void DesignerSession::OpenFirstFile()
{
    FileCommands& files = designerControl->Files();
    for (int index = 1; index < application.argc; ++index) {
        const QelIString name = OsAbsolutePath(application.argv[index]);
        if (files.OpenFile(name.c_str(), true) == FileResult::Done)
            return;
    }
    files.OpenFile(FileCommands::unnamed, false);
}

DesignerSession::~DesignerSession()
{
    help.reset();
    QelGlobals::helpSystem = nullptr;

    // The main window goes last, since the others may still turn to it as they go.
    for (QelWindowObject* window : *QelGlobals::windowManager) {
        if (window != designerControl && !window->Parent()) {
            QelGlobals::windowManager->Subtract(window);
            DeleteElement(window);
        }
    }
    QelGlobals::windowManager->Subtract(designerControl);
    DeleteElement(designerControl);

    if (dataStorage)
        QelGlobals::dataPersistence->SubtractFileSystem(dataStorage.get());
    designerHelpTips = nullptr;
    resourcePersistence = nullptr;
    resourceStorage = nullptr;
}

void DesignerSession::Run()
{
    // A button that is being designed may send `S_EXIT`, which asks nobody: that becomes the request that does.
    while (application.Control() == S_EXIT && designerControl && !designerControl->Finished())
        QelGlobals::eventManager->Put(QelEvent(L_EXIT), Q_END);
}

int DesignerMain(QelApplication& application)
{
    MainHook();
    DesignerSession(application).Run();
    return 0;
}

} // namespace qel::designer
