/*
 * Builds the process-wide objects step by step, runs the event loop over them and deletes them
 * again. The constructor sets the global pointers as it goes and returns early when the display
 * does not start. Control then passes events from the event manager to the window manager until a
 * reply ends the loop. Deletion has an order of its own, which the destructor keeps.
 */
#include "application/application.hpp"

#include "application/help_tips.hpp"
#include "dialogs/error_system.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/files/search_path.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/i18n.hpp"
#include "foundation/i18n/language_data.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/storage.hpp"
#include "platform/devices/cursor.hpp"
#include "platform/devices/keyboard.hpp"
#include "platform/devices/mouse.hpp"
#include "platform/display/screen_display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <cstdio>

namespace qel {
namespace {

constexpr QelDataConstructorEntry i18nClasses[] = {
    ConstructorRow<QelLanguageData>(),
    ConstructorRow<QelLocaleData>(),
    ConstructorRow<QelCodeSetData>(),
    {ID_END, nullptr, nullptr},
};

/// The pointer stays set while the object goes, as its destructor may still reach it that way.
template <class Class>
void Release(Class*& global)
{
    delete global;
    global = nullptr;
}

bool StartDisplay(int argumentCount, const char* const* arguments)
{
    auto* screen = new QelScreenDisplay(argumentCount, arguments);
    // Both globals name the same object, so the destructor deletes it through display and merely
    // clears coordinateConverter. They are set before the result is known, so a screen that did
    // not start is released as well.
    QelGlobals::display = screen;
    QelGlobals::coordinateConverter = screen;
    return screen->installed;
}

QelPath* NewSearchPath(const char* dataDirectory)
{
    const QelIString program = OsProgramPath();
    QelIString data = InternalName(dataDirectory);
    // A relative name is joined to the program's directory, not to the working directory, so the
    // result does not depend on where the user starts the program.
    if (!data.starts_with('/')) {
        const QelIString directory = OsNameMadeOf(program.c_str(), DirectoryPart(program.c_str()));
        data = OsNameMadeOf(directory.c_str(), AppendPath(directory.c_str(), data.c_str()));
    }

    auto* path = new QelPath(program.c_str());
    path->Add(new QelPathElement(data.c_str(), "data"));
    return path;
}

/// Without the file, the built-in texts, locales and code set stay in use.
void LoadI18nFile()
{
    auto storage = std::make_unique<QelStorage>(i18nFileName, FILE_READ);
    if (storage->Error() != ERROR_NONE)
        return;

    // The storage must outlive this function, as the persistence is built on it. Until this
    // release, the unique_ptr deletes it on the early return.
    QelGlobals::i18nStorage = storage.release();
    QelGlobals::dataPersistence = new QelDataPersistence(QelGlobals::i18nStorage, i18nClasses);
    I18nReset();
}

void AddDevices(QelEventManager& events)
{
    events.Add(new QelKeyboard(D_ON));
    events.Add(new QelMouse(D_ON, DM_WAIT));
    events.Add(new QelCursor(D_ON, DC_CARET_WIDE));
    events.Add(new QelHelpTips(D_ON, QEL_TIP_BOTH));
}

} // namespace

QelApplication::QelApplication(int argumentCount, const char* const* arguments, const char* dataDirectory)
{
    dataManager = new QelDataManager;
    I18nInitialize();
    if (!StartDisplay(argumentCount, arguments)) {
        status = ERROR_CONSTRUCTION;
        std::fputs("Couldn't initialize the screen display.\n", stdout);
        return;
    }

    searchPath = NewSearchPath(dataDirectory);
    LoadI18nFile();
    // Only now is the code set known.
    KeepArguments(argumentCount, arguments);

    eventManager = new QelEventManager;
    AddDevices(*eventManager);
    windowManager = new QelWindowManager;
    errorSystem = new QelErrorSystem;
    application = this;
}

QelApplication::~QelApplication()
{
    // The order matters: dataPersistence goes before the i18nStorage it was built on, and the
    // display outlasts the windows and the devices.
    Release(errorSystem);
    Release(objectPersistence);
    Release(dataPersistence);
    Release(searchPath);
    Release(i18nStorage);
    Release(windowManager);
    Release(eventManager);
    ReleaseStatics(true);
    Release(dataManager);
    coordinateConverter = nullptr;
    Release(display);
    application = nullptr;
}

void QelApplication::KeepArguments(int count, const char* const* arguments)
{
    // Two passes are needed. While argumentTexts grows it may move its strings, which can
    // invalidate pointers taken from c_str(), so these are collected only when it is complete.
    // With a count of 2, argumentPointers holds two texts and a null, and argv[2] is that null.
    for (int index = 0; index < count; ++index)
        argumentTexts.push_back(QelCodeSetData::Current().ConvertFromOS(arguments[index]));
    for (const QelIString& text : argumentTexts)
        argumentPointers.push_back(text.c_str());
    argumentPointers.push_back(nullptr);

    argc = count;
    argv = argumentPointers.data();
}

QelEventType QelApplication::Control(int flags)
{
    // Without a window the loop is not entered, and no event is fetched.
    if (!windowManager || !windowManager->First())
        return S_NO_OBJECT;

    for (QelEvent event;;) {
        eventManager->Get(event, flags);
        const QelEventType reply = windowManager->Event(event);
        if (reply == S_EXIT || reply == S_NO_OBJECT)
            return reply;
    }
}

void MainHook() {}

} // namespace qel
