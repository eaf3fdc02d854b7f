// The application's requests, which name their subject in the event's text.

#include "windows/core/window_manager.hpp"

#include "foundation/i18n/i18n.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "windows/core/help_stub.hpp"

namespace qel {
namespace {

/// Reads an entry of the file system's current directory. Null when its class is unknown or it cannot be read.
QelWindowObject* ReadEntry(QelObjectPersistence& persistence, const QelFindInfo& entry)
{
    const QelObjectConstructor read = entry.stringID ? persistence.GetObjectConstructor(0, entry.stringID) : nullptr;
    if (!read)
        return nullptr;

    persistence.PushLevel(entry.stringID, entry.numberID, LevelType::Child);
    std::unique_ptr<QelElement> element(read(entry.name.c_str(), persistence));
    const bool failed = persistence.PopLevel().Error() != ERROR_NONE;

    const auto* object = ClassCast<QelWindowObject>(element.get());
    if (failed || !object || object->Error() != ERROR_NONE)
        return nullptr;
    return ClassCast<QelWindowObject>(element.release());
}

/// Reads from the first file system that has the name in that directory of its root.
QelWindowObject* ReadStoredWindow(QelObjectPersistence& persistence, const QelIString& directory, const QelIChar* name)
{
    for (QelFileSystem* fileSystem : persistence.FileSystems()) {
        const DirectoryScope scope(*fileSystem);
        QelFindInfo entry;
        if (fileSystem->ChDir(('~' + directory).c_str()) != 0 || fileSystem->FindFirst(entry, name) != 0)
            continue;
        QelWindowObject* window = ReadEntry(persistence, entry);
        fileSystem->FindClose(entry);
        return window;
    }
    return nullptr;
}

} // namespace

QelEventType QelWindowManager::ApplicationEvent(const QelEvent& event)
{
    switch (event.type) {
    case A_OPEN_DOCUMENT:
    case A_PRINT_DOCUMENT: return SendToFront(event);
    case A_OPEN_WINDOW: OpenWindow(event.text); break;
    case A_CLOSE_WINDOW: return CloseWindowsNamed(event.text);
    case A_MINIMIZE_WINDOWS: MinimizeWindows(true); break;
    case A_RESTORE_WINDOWS: MinimizeWindows(false); break;
    case A_RESET_I18N:
        if (event.text)
            I18nReset(event.text);
        BroadcastEvent(QelEvent(N_RESET_I18N), allDepths);
        break;
    case A_DISPLAY_HELP:
        if (event.text && helpSystem)
            helpSystem->DisplayHelp(event.text);
        break;
    default: return S_ERROR;
    }
    return event.type;
}

/// The path is "directory~name", or the bare name of a window that is on the screen.
void QelWindowManager::OpenWindow(const QelIChar* path)
{
    if (IsEmpty(path))
        return;

    const std::size_t separator = View(path).find('~');
    const bool hasDirectory = separator != QelIStringView::npos;
    const QelIChar* name = hasDirectory ? path + separator + 1 : path;
    if (QelWindowObject* shown = GetObject(name); shown && !shown->Parent())
        shown->SetFocus(true);
    else if (hasDirectory && objectPersistence)
        Add(ReadStoredWindow(*objectPersistence, QelIString(path, separator), name));
}

QelEventType QelWindowManager::CloseWindowsNamed(const QelIChar* name)
{
    // Closing a window restacks the others, so they are picked beforehand.
    std::vector<WeakPointer<QelWindow>> windows;
    for (QelWindowObject* object : *this) {
        if (name && View(object->StringID()) == name)
            windows.emplace_back(ClassCast<QelWindow>(object));
    }

    QelEventType answer = A_CLOSE_WINDOW;
    for (const WeakPointer<QelWindow>& window : windows) {
        if (const QelEventType outcome = window ? CloseWindow(*window) : S_CLOSE; outcome != S_CLOSE)
            answer = outcome;
    }
    return answer;
}

void QelWindowManager::MinimizeWindows(bool minimize)
{
    for (QelWindowObject* object : *this) {
        if (auto* window = ClassCast<QelWindow>(object))
            window->SetMinimized(minimize);
    }
}

} // namespace qel
