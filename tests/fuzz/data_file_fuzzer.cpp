#include "fuzz_input.hpp"
#include "host/console/headless_console.hpp"
#include "qel.hpp"

#include <utility>

using namespace qel;

namespace {

/// A program on a screen that nobody sees, made once for every input. Its own window keeps the window manager
/// open for the windows of the file.
struct Program {
    static constexpr const char* arguments[] = {"fuzzer"};

    Program() { QelGlobals::windowManager->Add(desk); }

    host::HeadlessConsole console;
    host::ConsoleOverride consoleOverride{console};
    QelApplication application{1, arguments};
    QelWindow* desk = new QelWindow(0, 0, 10, 2);
};

/// Each entry at the top of the file as its class directory and its name.
std::vector<std::pair<QelIString, QelIString>> StoredObjects(QelStorage& storage)
{
    std::vector<std::pair<QelIString, QelIString>> objects;
    std::vector<QelIString> classes;
    QelFindInfo entry;
    for (int found = storage.FindFirst(entry, "*"); found == 0; found = storage.FindNext(entry, "*")) {
        if (entry.IsDirectory())
            classes.push_back(entry.name);
    }
    storage.FindClose(entry);

    for (const QelIString& className : classes) {
        if (storage.ChDir(("~" + className).c_str()) != 0)
            continue;
        for (int found = storage.FindFirst(entry, "*"); found == 0; found = storage.FindNext(entry, "*"))
            objects.emplace_back(className, entry.name);
        storage.FindClose(entry);
        storage.ChDir("~");
    }
    return objects;
}

/// Lets the program come to rest, as it would between two strokes of its user.
void Settle()
{
    QelEvent event;
    for (int count = 0; count < 1000; ++count) {
        QelGlobals::eventManager->StayAwake();
        QelGlobals::eventManager->Get(event);
        QelGlobals::windowManager->Event(event);
        if (event.type == S_NO_EVENT)
            return;
    }
}

void CloseWindowsOtherThan(const QelWindow& desk)
{
    while (QelWindowObject* window = QelGlobals::windowManager->First()) {
        if (window == &desk && !(window = window->Next()))
            break;
        QelGlobals::windowManager->Subtract(window);
        DeleteElement(window);
    }
    Settle();
}

/// Reads the object through the built-in tables: a window is shown, a data object only read.
void ReadObject(QelObjectPersistence& persistence, const QelIString& className, const QelIString& name)
{
    if (persistence.GetObjectConstructor(0, className.c_str())) {
        QelEvent request(A_OPEN_WINDOW);
        const QelIString path = className + "~" + name;
        request.text = path.c_str();
        QelGlobals::windowManager->Event(request);
        Settle();
    } else if (const QelDataConstructor read = persistence.GetDataConstructor(0, className.c_str())) {
        DeleteElement(read(name.c_str(), persistence));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Program program;
    const fuzz::InputFile file({data, size}, ".vdf");
    QelStorage storage(file.Path(), FILE_READ);
    if (storage.Error() != ERROR_NONE)
        return 0;

    QelObjectPersistence persistence(&storage, builtInDataClasses, builtInObjectClasses);
    const ScopedValue<QelObjectPersistence*> objects(QelGlobals::objectPersistence, &persistence);
    const ScopedValue<QelDataPersistence*> stored(QelGlobals::dataPersistence, &persistence);
    for (const auto& [className, name] : StoredObjects(storage))
        ReadObject(persistence, className, name);
    CloseWindowsOtherThan(*program.desk);
    return 0;
}
