// Stored objects, long lists and long texts: a `Save` against a plain write, and 20,000 of a thing against 2,000.

#include "bench/headless_program.hpp"

#include "containers/lists/tree_item.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/lists/vt_list.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "designer/protocol/designer_storage.hpp"
#include "designer/protocol/storage_path.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/codegen/code_generator.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/globals.hpp"
#include "foundation/core/list.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/storage.hpp"
#include "foundation/text/text.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace qel::bench {
namespace {

using With = HeadlessProgram::With;

constexpr int fewThings = 2'000;
constexpr int manyThings = 20'000;
/// How much longer 20,000 may take than 2,000.
constexpr double scaleTarget = 15;

std::string Numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

void SaveTenThousandObjects(benchmark::State& state)
{
    constexpr int objects = 10'000;
    constexpr int objectSize = 200;
    HeadlessProgram program;
    const std::string bytes(objectSize, 'b');
    Ratio ratio(state, 4, Timing::Wall);
    for (auto _ : state) {
        {
            QelStorage storage(QEL_ITEXT("objects.vdf"), FILE_REPLACE);
            storage.MkDir(QEL_ITEXT("Objects"));
            for (int number = 0; number < objects; ++number) {
                std::unique_ptr<QelFile> file = storage.Open(Numbered("Objects~o", number).c_str(), FILE_REPLACE);
                file->WriteBytes(bytes.data(), objectSize);
                storage.Close(std::move(file));
            }
            ratio.Work([&] {
                if (storage.Save() != 0)
                    state.SkipWithError("The save failed.");
            });
        }
        const std::string all(static_cast<std::size_t>(objects) * objectSize, 'b');
        ratio.Yardstick([&] {
            const int descriptor = open("plain.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (write(descriptor, all.data(), all.size()) != static_cast<ssize_t>(all.size()) || fsync(descriptor) != 0)
                state.SkipWithError("The plain write failed.");
            close(descriptor);
        });
    }
}
BENCHMARK(SaveTenThousandObjects)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A save of a small file beside 20,000 files of other names, against the same save in an empty directory. The
/// copies that saves cut short left beside the file are cleared away at each save, which should cost what those
/// copies cost, not what the directory holds.
void SaveBesideManyFiles(benchmark::State& state)
{
    constexpr double target = 1.5;
    HeadlessProgram program;
    for (const char* place : {"empty", "crowded"})
        host::MakeDirectory(place);
    // Names that the save would have to convert, were it to look at them.
    for (int number = 0; number < manyThings; ++number)
        close(open(Numbered("crowded/\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE ", number).c_str(),
                   O_WRONLY | O_CREAT, 0644));
    const auto save = [&](const QelIChar* name) {
        QelStorage storage(name, FILE_REPLACE);
        std::unique_ptr<QelFile> file = storage.Open(QEL_ITEXT("note"), FILE_REPLACE);
        file->WriteBytes("a note", 6);
        storage.Close(std::move(file));
        return Seconds([&] {
            if (storage.Save() != 0)
                state.SkipWithError("The save failed.");
        });
    };
    // The first sync into each directory writes out what making its files left for the disk.
    save(QEL_ITEXT("crowded/note.vdf"));
    save(QEL_ITEXT("empty/note.vdf"));
    Ratio ratio(state, target);
    for (auto _ : state) {
        const double work = save(QEL_ITEXT("crowded/note.vdf"));
        ratio.Add(work, save(QEL_ITEXT("empty/note.vdf")));
    }
}
BENCHMARK(SaveBesideManyFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Times the work for 20,000 things against the same work for 2,000.
template <class Work>
void AgainstFewer(benchmark::State& state, Work&& work)
{
    Ratio ratio(state, scaleTarget, Timing::Processor, Heap::Trimmed);
    for (auto _ : state) {
        ratio.Work([&] { work(manyThings); });
        ratio.Yardstick([&] { work(fewThings); });
    }
}

/// Times `many` against `few` where the work times a part of itself and answers its seconds.
template <class TimedWork>
void PartAgainstFewer(benchmark::State& state, int few, int many, TimedWork&& work, double target = scaleTarget)
{
    Ratio ratio(state, target);
    for (auto _ : state) {
        const double seconds = work(many);
        ratio.Add(seconds, work(few));
    }
}

/// A small window with a field in it, "w<number>".
QelWindow* NumberedWindow(int number)
{
    auto* window = new QelWindow(1, 1, 30, 6);
    window->SetStringID(Numbered("w", number).c_str());
    window->Add(new QelString(1, 1, 20, Numbered("field ", number).c_str()));
    return window;
}

/// A designer file of that many windows, and its name.
std::string WriteWindows(int count)
{
    std::string name = Numbered("windows", count) + ".vdf";
    QelStorage storage(name.c_str(), FILE_REPLACE);
    QelObjectPersistence persistence(&storage);
    for (int number = 0; number < count; ++number) {
        const std::unique_ptr<QelWindow> window(NumberedWindow(number));
        window->Write(persistence);
    }
    storage.Save();
    return name;
}

void ObjectsWritten(benchmark::State& state)
{
    HeadlessProgram program;
    AgainstFewer(state, WriteWindows);
}
BENCHMARK(ObjectsWritten)->UseManualTime()->Unit(benchmark::kMillisecond);

void ObjectsRead(benchmark::State& state)
{
    HeadlessProgram program;
    WriteWindows(fewThings);
    WriteWindows(manyThings);
    AgainstFewer(state, [&](int count) {
        QelStorage storage(Numbered("windows", count).append(".vdf").c_str(), FILE_READ);
        QelObjectPersistence persistence(&storage);
        for (int number = 0; number < count; ++number) {
            const QelWindow window(Numbered("w", number).c_str(), persistence);
            if (window.Error() != ERROR_NONE)
                state.SkipWithError("A window does not read.");
        }
    });
}
BENCHMARK(ObjectsRead)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Opens the file's folder of windows in the designer's browser, and selects the last.
void ObjectsBrowsed(benchmark::State& state)
{
    const test::TemporaryDirectory directory;
    {
        // The program writes into a directory of its own, which goes with it.
        HeadlessProgram writer;
        for (const int count : {fewThings, manyThings})
            std::filesystem::copy_file(WriteWindows(count), directory.Path(Numbered("windows", count) + ".vdf"));
    }
    const auto browse = [&](int count) {
        HeadlessProgram program(With::Designer, {directory.Path(Numbered("windows", count) + ".vdf")});
        auto& browser = static_cast<designer::QelBrowser&>(*designer::designerControl->Browser());
        const designer::StoragePath last = {QEL_ITEXT("QelWindow"), Numbered("w", count - 1)};
        const double seconds = Seconds(
            [&] {
                browser.SelectPath(last);
                program.Settle();
            },
            Timing::Processor, Heap::Trimmed);
        if (!browser.FindItem(last))
            state.SkipWithError("The browser does not show the last window.");
        return seconds;
    };
    Ratio ratio(state, scaleTarget);
    for (auto _ : state) {
        const double work = browse(manyThings);
        ratio.Add(work, browse(fewThings));
    }
}
BENCHMARK(ObjectsBrowsed)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Generates the program's sources for a file of that many windows, each with a field that calls a function of its
/// own, so that every window and every function has a line in the tables.
void CodeGenerated(benchmark::State& state)
{
    // Each window is of a class of its own, numbered from the first that a program may use.
    constexpr int firstClassID = 3500;
    HeadlessProgram program;
    QelStorage resources((host::ProgramDirectory() + "/velform.vdf").c_str(), FILE_READ);
    const auto generate = [&](int count) {
        designer::QelDesignerStorage file;
        file.MkDir(QEL_ITEXT("~QelWindow"));
        for (int number = 0; number < count; ++number) {
            const std::string window = "~QelWindow~" + Numbered("w", number);
            file.MkDir(window.c_str(),
                       {Numbered("Form", number).c_str(), static_cast<QelNumberID>(firstClassID + number)});
            file.MkDir((window + "~F").c_str(), {QEL_ITEXT("QelString"), ID_STRING});
            file.CloseEntry(file.OpenEntry(designer::StoragePath::Parse((window + "~F~userFunction").c_str()),
                                           FILE_REPLACE, {Numbered("Act", number).c_str()}));
        }
        designer::DesignerApplicationData settings("bench.app", nullptr, "bench.vdf");
        settings.Set(designer::setting::windows, "w0");
        return Seconds(
            [&] {
                if (designer::CodeGenerator(settings, file, resources).GenerateCode() !=
                    designer::CodeGenerator::Result::Done)
                    state.SkipWithError("The code was not generated.");
            },
            Timing::Processor, Heap::Trimmed);
    };
    Ratio ratio(state, scaleTarget);
    for (auto _ : state) {
        const double work = generate(manyThings);
        ratio.Add(work, generate(fewThings));
    }
}
BENCHMARK(CodeGenerated)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Shows the object in a window, and takes the window away again.
void ShowAndClose(HeadlessProgram& program, QelWindowObject* object)
{
    auto* window = new QelWindow(1, 1, 40, 16);
    window->Add(object);
    QelGlobals::windowManager->Add(window);
    program.Settle();
    QelGlobals::windowManager->Subtract(window);
    delete window;
    program.Settle();
}

/// Shows the window, times what is done to it until the screen has settled, and closes it: seconds.
template <class Action>
double TimedWhileShown(HeadlessProgram& program, QelWindow* window, Action&& action)
{
    QelGlobals::windowManager->Add(window);
    program.Settle();
    const double seconds = Seconds(
        [&] {
            action();
            program.Settle();
        },
        Timing::Processor, Heap::Trimmed);
    QelGlobals::windowManager->Subtract(window);
    delete window;
    program.Settle();
    return seconds;
}

void ListItems(benchmark::State& state)
{
    HeadlessProgram program;
    AgainstFewer(state, [&](int count) {
        auto* list = new QelVtList(1, 1, 30, 12);
        for (int number = 0; number < count; ++number)
            list->Add(new QelString(0, 0, 0, std::to_string(number).c_str()));
        list->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
        ShowAndClose(program, list);
    });
}
BENCHMARK(ListItems)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A shown list that keeps its items sorted, filled in no order with its automatic update off. Only the filling is
/// timed: a list in that order is read back and destroyed in an order that the memory does not follow.
void SortedListItems(benchmark::State& state)
{
    // A prime that shares no factor with either count visits every number once, out of order.
    constexpr int stride = 7'919;
    HeadlessProgram program;
    PartAgainstFewer(state, fewThings, manyThings, [&](int count) {
        auto* window = new QelWindow(1, 1, 40, 16);
        auto* list = new QelVtList(1, 1, 30, 12);
        list->SetAutoSort(true);
        list->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
        window->Add(list);
        return TimedWhileShown(program, window, [&] {
            list->SetAutomaticUpdate(false);
            for (int number = 0; number < count; ++number)
                list->Add(new QelString(0, 0, 0, Numbered("item ", number * stride % count).c_str()));
            list->SetAutomaticUpdate(true);
        });
    });
}
BENCHMARK(SortedListItems)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A long sorted list as a rolling log keeps it: the oldest element goes and a newest comes, 20,000 times. A round
/// on a list of 20,000 should cost hardly more than one on a list of 2,000.
void RollingSortedList(benchmark::State& state)
{
    constexpr int rounds = 20'000;
    constexpr double roundTarget = 2;
    // Names of one length, so that they sort as their numbers do.
    const auto named = [](int number) {
        std::string name = std::to_string(number);
        name.insert(0, 8 - name.size(), '0');
        auto* element = new QelElement;
        element->SetStringID(name.c_str());
        return element;
    };
    const QelCompareFunction byName = [](QelElement* a, QelElement* b) {
        return StringCompare(a->StringID(), b->StringID());
    };
    PartAgainstFewer(
        state, fewThings, manyThings,
        [&](int count) {
            QelList log(byName);
            for (int number = 0; number < count; ++number)
                log.Add(named(number));
            return Seconds(
                [&] {
                    for (int round = 0; round < rounds; ++round) {
                        DeleteElement(log.First());
                        log.Add(named(count + round));
                    }
                },
                Timing::Processor, Heap::Trimmed);
        },
        roundTarget);
}
BENCHMARK(RollingSortedList)->UseManualTime()->Unit(benchmark::kMillisecond);

void TreeItems(benchmark::State& state)
{
    HeadlessProgram program;
    AgainstFewer(state, [&](int count) {
        auto* tree = new QelTreeList(1, 1, 30, 12);
        for (int number = 0; number < count; ++number)
            tree->Add(new QelTreeItem(nullptr, nullptr, std::to_string(number).c_str()));
        tree->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
        ShowAndClose(program, tree);
    });
}
BENCHMARK(TreeItems)->UseManualTime()->Unit(benchmark::kMillisecond);

void LinesOfText(benchmark::State& state)
{
    HeadlessProgram program;
    AgainstFewer(state, [&](int count) {
        std::string text;
        for (int number = 0; number < count; ++number)
            text += "line " + std::to_string(number) + " of a text that fills a field\n";
        ShowAndClose(program, new QelText(1, 1, 36, 12, text.c_str()));
    });
}
BENCHMARK(LinesOfText)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Takes the fields of a shown window away one by one, the first each time. They fill the screen in rows of little
/// fields, and where there are more than room for, they lie over one another.
void ChildrenSubtracted(benchmark::State& state)
{
    constexpr int fewChildren = 1'000;
    constexpr int manyChildren = 10'000;
    constexpr int fieldWidth = 3;
    constexpr int columns = 40;
    constexpr int rows = 26;
    HeadlessProgram program;
    PartAgainstFewer(state, fewChildren, manyChildren, [&](int count) {
        auto* window = new QelWindow(0, 0, columns * fieldWidth, rows);
        for (int number = 0; number < count; ++number) {
            window->Add(new QelString(number % columns * fieldWidth, number / columns % rows, fieldWidth,
                                      std::to_string(number % 100).c_str()));
        }
        return TimedWhileShown(program, window, [&] {
            while (QelWindowObject* child = window->First()) {
                window->Subtract(child);
                DeleteElement(child);
            }
        });
    });
}
BENCHMARK(ChildrenSubtracted)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel::bench
