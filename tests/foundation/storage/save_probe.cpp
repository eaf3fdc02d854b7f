// A program that the storage tests run in a process of its own, so that they can cut it short.
//
//   save_probe save <file> <generation>   fills the file with that generation's objects, says "saving", saves and
//                                         says "saved"
//   save_probe keep <text>                keeps the text in "backup.vdf" without saving it, says "kept", and once a
//                                         file "go" appears, says what it finds there again

#include "foundation/storage/storage.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace qel;

constexpr int objectCount = 400;
constexpr std::size_t objectSize = 5000;
constexpr const QelIChar* keptPath = QEL_ITEXT("~UNDO~copy");

void Say(const char* word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

void Put(QelStorage& storage, const QelIChar* path, const std::string& bytes)
{
    std::unique_ptr<QelFile> file = storage.Open(path, FILE_REPLACE);
    file->WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    storage.Close(std::move(file));
}

std::string Get(QelStorage& storage, const QelIChar* path)
{
    const std::unique_ptr<QelFile> file = storage.Open(path, FILE_READ);
    std::string bytes(file ? file->Length() : 0, '\0');
    if (file)
        file->ReadBytes(bytes.data(), file->Length());
    return bytes;
}

/// Every object changes, and each generation has objects of its own.
int Save(const char* name, int generation)
{
    QelStorage storage(name, FILE_APPEND);
    storage.RmDir(QEL_ITEXT("~objects"), true);
    storage.MkDir(QEL_ITEXT("~objects"));
    for (int number = 0; number < objectCount; ++number) {
        const std::string path = "~objects~g" + std::to_string(generation) + "n" + std::to_string(number);
        Put(storage, path.c_str(), std::string(objectSize, static_cast<char>('a' + (number + generation) % 26)));
    }
    Say("saving");
    const int result = storage.Save();
    Say("saved");
    return result;
}

int Keep(const std::string& text)
{
    QelStorage storage(QEL_ITEXT("backup.vdf"), FILE_REPLACE);
    storage.MkDir(QEL_ITEXT("~UNDO"));
    Put(storage, keptPath, text);
    Say("kept");
    while (!std::filesystem::exists("go"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Say(Get(storage, keptPath).c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "save" && argc == 4)
        return Save(argv[2], std::stoi(argv[3]));
    if (command == "keep" && argc == 3)
        return Keep(argv[2]);
    std::fprintf(stderr, "usage: save_probe save <file> <generation> | keep <text>\n");
    return 2;
}
