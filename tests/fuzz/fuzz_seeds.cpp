#include "designer/shell/image/bmp.hpp"
#include "host/console/headless_console.hpp"
#include "qel.hpp"

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

// Writes the seeds of the fuzz targets whose inputs no program of the build makes: fuzz_seeds <directory>.
// Each target has a folder of its own below it.

using namespace qel;

namespace {

void WriteSeed(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A picture of every colour, in a width whose rows need padding.
void WritePicture(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    QelImageRecord record(9, 2);
    std::span<QelColor> pixels = record.EditPixels();
    for (std::size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = static_cast<QelColor>(index % 16);
    designer::WriteBmp(path.c_str(), record);
}

/// A data file of framework windows, which the built-in tables read whole.
void WriteWindows(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    QelStorage storage(path.c_str(), FILE_REPLACE);
    QelObjectPersistence persistence(&storage);

    QelDialogWindow dialog(2, 2, 50, 12);
    dialog.SetStringID("Form");
    dialog.AddStandardFrame("Form");
    dialog.Add(new QelPrompt(1, 1, 10, "Name"));
    dialog.Add(new QelString(12, 1, 20, "text", 40));
    dialog.Add(new QelInteger(12, 2, 10, 42));
    dialog.Add(new QelButton(12, 4, 10, 1, "OK"));
    auto* list = new QelVtList(1, 6, 20, 4);
    list->Add(new QelString(0, 0, 18, "first", 20));
    dialog.Add(list);
    dialog.Write(persistence);
    storage.Save();
}

/// Formats, each line one of a list, and a text to read with them.
struct FormatSeed {
    const char* name;
    std::string_view formats;
    std::string_view text;
};

constexpr FormatSeed formatSeeds[] = {
    {"integer", "%d\n%x\n", "12345"},
    {"real", "%.2f\n%e\n", "-1234.5678"},
    {"money", "%$,.2f\n", "$1,234,567.89"},
    {"date", "%m/%d/%Y\n%d %b %Y\n", "02/29/2024"},
    {"time", "%H:%M:%S\n%I:%M %p\n", "23:59:59"},
    {"text", "%5d|%05d|%#x|%s|%c|%[a-z]", "42 text"},
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const std::filesystem::path seeds = argv[1];
    host::HeadlessConsole console;
    const host::ConsoleOverride consoleOverride(console);
    const QelApplication application(1, argv);
    WriteWindows(seeds / "data_file" / "windows.vdf");
    WritePicture(seeds / "bmp" / "colours.bmp");

    // The fuzz target takes the text after a NUL.
    for (const FormatSeed& seed : formatSeeds)
        WriteSeed(seeds / "format" / seed.name, std::string(seed.formats) + '\0' + std::string(seed.text));
    return 0;
}
