/*
 * Checks what a storage puts on disk and what it makes of files it is given. The fixture's
 * temporary directory is the current directory, so plain names such as "data.vdf" land in it. Put
 * and Get work on an open storage, while Saved opens the file anew, and comparing the two tells a
 * change that is merely held from one that was saved. Unsaved bytes lie in a nameless scratch
 * file, and a save goes through a KTMP copy beside the target, which takes the target's place on
 * Commit. Failures are provoked by an IoFault that lives just around the call under test.
 */
#include "foundation/core/globals.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/search_path.hpp"
#include "foundation/storage/temporary_file.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "host/system/io_fault.hpp"
#include "support/another_user.hpp"
#include "support/scratch_storage.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr const QelIChar* dataName = QEL_ITEXT("data.vdf");
constexpr const QelIChar* note = QEL_ITEXT("note");
// The version bytes come right after the text that Header pads to 64 bytes.
constexpr std::size_t majorVersionAt = 64;
constexpr std::size_t minorVersionAt = 65;

// Builds the fixed start of a data file, 72 bytes in all: 64 of padded text, two version bytes,
// two constant bytes and the directory's offset in four bytes, low byte first. Header(72)
// therefore puts the directory straight after the header, and Header(75) leaves room for three
// bytes of objects between them. Only the lowest byte of the offset can be given, so the expected
// files have to stay short.
std::string Header(char directoryOffset)
{
    std::string header = wideBuild ? "Orvo Data File Version 5.1U\x1A" : "Orvo Data File Version 5.1\x1A";
    header.resize(64);
    return header + '\5' + (wideBuild ? '\6' : '\1') + "\xAF\x05" + directoryOffset + "\0\0\0"s;
}

// A record holds a counted name, a counted class name, a number, an offset, a length and a mark
// that is 1 for a directory. The root has no class and no bytes, so its offset is all ones and its
// length 0. Its size is 2 + 1 + 2 + 2 + 4 + 4 + 2 = 17 bytes.
const std::string rootRecord = "\1\0~\0\0\0\0\xFF\xFF\xFF\xFF\0\0\0\0\1\0"s;
// Children follow their parent's record until a name count of zero. An object's record is followed
// by such an empty list as well, which is why two of these stand together where a directory's last
// child ends.
const std::string endOfChildren = "\0\0"s;

// Answers with what Close returns, because that is where a write that failed is reported. The path
// must be one that can be opened for replacing.
int Put(QelStorage& storage, const QelIChar* path, const std::string& bytes, QelEntryTag tag = {})
{
    std::unique_ptr<QelFile> file = storage.Open(path, FILE_REPLACE, tag);
    file->WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    return storage.Close(std::move(file));
}

// The marker lets a test tell an object that is not there from one that is empty.
std::string Get(QelStorage& storage, const QelIChar* path)
{
    const std::unique_ptr<QelFile> file = storage.Open(path, FILE_READ);
    if (!file)
        return "(missing)";
    std::string bytes(file->Length(), '\0');
    file->ReadBytes(bytes.data(), file->Length());
    return bytes;
}

// Goes through a second storage, so the answer comes from the file on disk and not from what a
// storage under test still holds.
std::string Saved(const QelIChar* name, const QelIChar* path = note)
{
    QelStorage storage(name, FILE_READ);
    return Get(storage, path);
}

/// The sizes of the files that this process holds open in the directory, whose names are gone.
std::vector<long> NamelessFileSizes(const test::TemporaryDirectory& directory)
{
    std::vector<long> sizes;
    // Linux shows an open file that was unlinked as a link to its old path with " (deleted)"
    // added. Calling stat on the link reaches the open file itself, so its size can be read
    // although the name is gone. A link that cannot be read sets the error code and is passed
    // over.
    for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        const std::string target = std::filesystem::read_symlink(link, failure).string();
        struct stat status {};
        if (!failure && target.starts_with(directory.Path("KTMP")) && target.ends_with(" (deleted)") &&
            stat(link.path().c_str(), &status) == 0)
            sizes.push_back(status.st_size);
    }
    return sizes;
}

class StorageSave : public testing::Test {
protected:
    // Opens with FILE_APPEND, which makes the file when there is none and otherwise keeps what it
    // holds. A failed ASSERT leaves just this function, so the calling test goes on to its own
    // checks.
    static void SaveNote(const QelIChar* name, const std::string& text)
    {
        QelStorage storage(name, FILE_APPEND);
        ASSERT_EQ(Put(storage, note, text), 0);
        ASSERT_EQ(storage.Save(), 0);
    }

    int ErrorOnOpening(const std::string& bytes)
    {
        directory.Write("probe.vdf", bytes);
        return QelStorage(QEL_ITEXT("probe"), FILE_READ).Error();
    }

    test::TemporaryDirectory directory;
};

TEST_F(StorageSave, TheFileHasItsDocumentedBytesAndNoScratchFileIsLeft)
{
    {
        QelStorage storage(QEL_ITEXT("data"), FILE_REPLACE);
        // The scratch file has no name: a program that is killed leaves nothing behind.
        EXPECT_THAT(directory.Names(), ElementsAre());
        EXPECT_THAT(NamelessFileSizes(directory), ElementsAre(0));
        ASSERT_EQ(storage.Save(), 0);
        // The header, the root record and the end of its empty list: 72 + 17 + 2 = 91.
        EXPECT_EQ(directory.Read("data.vdf").size(), 91U);
        EXPECT_EQ(directory.Read("data.vdf"), Header(72) + rootRecord + endOfChildren);

        storage.MkDir(QEL_ITEXT("D"), {QEL_ITEXT("K"), 3});
        Put(storage, QEL_ITEXT("b"), "overwritten");
        Put(storage, QEL_ITEXT("b"), "BB");
        Put(storage, QEL_ITEXT("D~a"), "A");
        // Replaced bytes stay in the scratch file until the next save: "overwritten", "BB" and "A"
        // take 11 + 2 + 1 = 14 bytes. Saving leaves the scratch file empty again.
        EXPECT_THAT(NamelessFileSizes(directory), ElementsAre(14));
        ASSERT_EQ(storage.Save(), 0);
        EXPECT_THAT(directory.Names(), ElementsAre("data.vdf"));
        EXPECT_THAT(NamelessFileSizes(directory), ElementsAre(0));
    }
    EXPECT_THAT(directory.Names(), ElementsAre("data.vdf"));
    // The save drops the replaced bytes and packs the rest in directory order, not in the order of
    // writing: "A" of D~a at 72 (\x48), "BB" at 73 (\x49), and the directory after them at 72 + 3
    // = 75.
    EXPECT_EQ(directory.Read("data.vdf"), Header(75) + "ABB" + rootRecord +                   //
                                              "\1\0D\1\0K\3\0\xFF\xFF\xFF\xFF\0\0\0\0\1\0"s + //
                                              "\1\0a\0\0\0\0\x48\0\0\0\1\0\0\0\0\0"s + endOfChildren + endOfChildren +
                                              "\1\0b\0\0\0\0\x49\0\0\0\2\0\0\0\0\0"s + endOfChildren + endOfChildren);
}

// A name that the system gave without the extension is saved with it beside the file that the name reaches, whatever
// looks like its directories.
TEST_F(StorageSave, ANameWithoutItsExtensionIsSavedBesideWhatItNames)
{
    const std::string cyrillic = "\xD0\x94\xD0\xB8\xD1\x80";
    // A dot in a directory's name does not count as an extension, but a dot that ends the file's
    // name does, so "ends." is saved as it stands. The remaining rows take names beyond ASCII,
    // some of them not valid UTF-8, through both locales; their bytes must come out unchanged.
    const struct {
        const char* locale;
        std::string given;
        std::string saved;
    } cases[] = {
        {"C.UTF-8", "plain", "plain.vdf"},
        {"C.UTF-8", "kept.vdf", "kept.vdf"},
        {"C.UTF-8", "dotted.d/name", "dotted.d/name.vdf"},
        {"C.UTF-8", "ends.", "ends."},
        {"C.UTF-8", directory.Path("whole"), "whole.vdf"},
        {"C.UTF-8", cyrillic + "/a", cyrillic + "/a.vdf"},
        {"C", cyrillic + "/b", cyrillic + "/b.vdf"},
        {"C.UTF-8", "\xF0\x9F\x98\x80/a", "\xF0\x9F\x98\x80/a.vdf"},
        {"C.UTF-8", directory.Path("\xF0\x9F\x98\x80/whole"), "\xF0\x9F\x98\x80/whole.vdf"},
        {"C.UTF-8", "caf\xE9/a", "caf\xE9/a.vdf"},
        {"C.UTF-8", "caf\xE9/" + cyrillic, "caf\xE9/" + cyrillic + ".vdf"},
        {"C", "caf\xE9/b", "caf\xE9/b.vdf"},
    };
    // Two of these directories differ by one byte from directories that the cases use (\x81 for
    // \x80, \xE8 for \xE9). A name altered on its way would be saved there, so they have to be
    // empty at the end.
    for (const std::string& made : {std::string("dotted.d"), cyrillic, std::string("\xF0\x9F\x98\x80"),
                                    std::string("\xF0\x9F\x98\x81"), std::string("caf\xE9"), std::string("caf\xE8")})
        std::filesystem::create_directories(directory.Path(made));
    for (const auto& [localeName, given, saved] : cases) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        SaveNote(InternalName(given).c_str(), given);
        EXPECT_TRUE(std::filesystem::exists(directory.Path(saved))) << given;
    }
    EXPECT_THAT(directory.Names("\xF0\x9F\x98\x81"), ElementsAre());
    EXPECT_THAT(directory.Names("caf\xE8"), ElementsAre());
}

TEST_F(StorageSave, BackupsStayInTheOriginalPlaceWhenTheDirectoryChanges)
{
    host::MakeDirectory("elsewhere");
    {
        QelStorage storage(dataName, FILE_APPEND);
        // Save(2) keeps two backups. After "third" they are "second" and "first"; after "fourth"
        // they are "third" and "second", and "first" is gone. The directory changes after the
        // first save, so the later ones must still find the place that the relative name meant at
        // the start.
        for (const char* version : {"first", "second", "third", "fourth"}) {
            Put(storage, note, version);
            ASSERT_EQ(storage.Save(2), 0);
            host::ChangeDirectory(directory.Path("elsewhere"));
        }
        EXPECT_EQ(View(storage.Name()), dataName);
    }
    EXPECT_THAT(directory.Names(), ElementsAre("data.bk1", "data.bk2", "data.vdf", "elsewhere"));
    EXPECT_THAT(directory.Names("elsewhere"), ElementsAre());
    // The process is still in "elsewhere", so the saved files are one level up.
    EXPECT_EQ(Saved(QEL_ITEXT("../data.vdf")), "fourth");
    EXPECT_EQ(Saved(QEL_ITEXT("../data.bk1")), "third");
    EXPECT_EQ(Saved(QEL_ITEXT("../data.bk2")), "second");
}

TEST_F(StorageSave, AFileFromTheSearchPathIsSavedWhereItWasFound)
{
    host::MakeDirectory("lib.d");
    SaveNote(QEL_ITEXT("lib.d/data"), "old");
    QelPath path(QEL_ITEXT("lib.d/program"));
    // The global now points at a local object, so this guard is declared after the path and ends
    // before it.
    const ScopedValue searchPath(QelGlobals::searchPath, &path);

    SaveNote(dataName, "new");
    EXPECT_THAT(directory.Names(), ElementsAre("lib.d"));
    EXPECT_EQ(Saved(QEL_ITEXT("lib.d/data.vdf")), "new");
}

// The data file is only read, so one that may be read but not written opens, even where nothing may be made beside
// it. Its save fails and leaves it as it was; the changes are kept, and Save As takes them elsewhere.
TEST_F(StorageSave, AFileThatMayNotBeWrittenOpensAndItsChangesAreSavedElsewhere)
{
    host::MakeDirectory("shelf");
    const struct {
        const QelIChar* name;
        const char* path;
        const char* protectedDirectory; ///< null where the file lies among the user's own
        const QelIChar* copy;
    } cases[] = {{QEL_ITEXT("kept.vdf"), "kept.vdf", nullptr, QEL_ITEXT("copy.vdf")},
                 {QEL_ITEXT("shelf/kept.vdf"), "shelf/kept.vdf", "shelf", QEL_ITEXT("other copy.vdf")}};
    for (const auto& [name, path, protectedDirectory, copy] : cases) {
        SCOPED_TRACE(path);
        SaveNote(name, "old");
        const std::string bytes = directory.Read(path);
        std::vector<std::string> readable{directory.Path(path)};
        if (protectedDirectory)
            readable.push_back(directory.Path(protectedDirectory));
        // The old file must be saved and its bytes read before this takes hold. The storage is
        // declared later and is therefore gone before the protection ends.
        const test::AnotherUsersFiles others(directory.Path(), readable);

        QelStorage storage(name, FILE_READ_WRITE);
        ASSERT_EQ(storage.Error(), ERROR_NONE);
        EXPECT_EQ(Get(storage, note), "old");
        ASSERT_EQ(Put(storage, note, "new"), 0);
        EXPECT_EQ(storage.Save(), ERROR_FILE_OPEN);
        EXPECT_EQ(directory.Read(path), bytes);
        EXPECT_EQ(Get(storage, note), "new");
        ASSERT_EQ(storage.SaveAs(copy), 0);
        EXPECT_EQ(Saved(copy), "new");
    }
}

// Had the save replaced the link and not the file behind it, the real file would still say "old".
// The "~" in its name also shows that the separator of paths inside a storage means nothing
// special in a file name.
TEST_F(StorageSave, ALinkAndThePermissionsSurvive)
{
    SaveNote(QEL_ITEXT("real~1.vdf"), "old");
    ASSERT_EQ(chmod("real~1.vdf", 0640), 0);
    ASSERT_EQ(symlink("real~1.vdf", "data.vdf"), 0);

    SaveNote(dataName, "new");
    EXPECT_EQ(Saved(QEL_ITEXT("real~1.vdf")), "new");
    // A file put in the old one's place does not have its mode by itself. 0640 differs from the
    // 0644 that a new file commonly gets, so a mode that was not carried over would usually show.
    struct stat status {};
    ASSERT_EQ(lstat("real~1.vdf", &status), 0);
    EXPECT_EQ(status.st_mode & ALLPERMS, 0640U);
}

TEST_F(StorageSave, TheNameChangesOnlyWithASuccessfulSaveAs)
{
    QelStorage storage;
    Put(storage, note, "text");
    EXPECT_EQ(storage.Save(), -1);
    EXPECT_EQ(storage.Error(), ERROR_FILE_OPEN);

    ASSERT_EQ(storage.SaveAs(QEL_ITEXT("./data")), 0);
    // A directory already has the name that "folder" gets with its extension, so nothing can be
    // saved there.
    host::MakeDirectory("folder.vdf");
    EXPECT_EQ(storage.SaveAs(QEL_ITEXT("folder")), ERROR_FILE_OPEN);
    EXPECT_EQ(storage.SaveAs(QEL_ITEXT("missing/data")), ERROR_FILE_OPEN);
    EXPECT_EQ(View(storage.Name()), QEL_ITEXT("./data.vdf"));
    EXPECT_EQ(View(storage.StringID()), dataName);

    Put(storage, note, "later");
    // This sets the storage's error, which must not be taken for a lost write and block the save.
    storage.ChDir(QEL_ITEXT("a routine miss"));
    EXPECT_EQ(storage.Save(), 0);
    EXPECT_EQ(Saved(dataName), "later");
}

// Lets the save fail at call 0, then at call 1 and so on, until a round passes in which the fault
// was never reached. A struck save may still succeed, but then the new file has to be complete.
TEST_F(StorageSave, AFailureAtAnyCallLeavesTheOldFileOrTheWholeNewOne)
{
    const std::string large(300'000, 'x');
    int failures = 0;
    for (int calls = 0, struck = true; struck; ++calls) {
        SCOPED_TRACE(calls);
        const test::TemporaryDirectory place;
        QelStorage storage(dataName, FILE_REPLACE);
        Put(storage, QEL_ITEXT("large"), large);
        // Three saves leave the file and both backups in place, so the save under test has all of
        // them to move. Their contents are equal, which is why data.bk1 can be compared with the
        // same bytes in each round.
        for (int version = 0; version < 3; ++version)
            ASSERT_EQ(storage.Save(2), 0);
        const std::string before = place.Read("data.vdf");
        Put(storage, note, "new");

        int answer = 0;
        {
            // The fault is confined to this block because the checks below read files themselves,
            // and whether it struck has to be asked while it exists.
            const host::IoFault fault(calls);
            answer = storage.Save(2);
            struck = fault.Struck();
        }
        if (answer != 0) {
            ++failures;
            EXPECT_TRUE(place.Read("data.vdf") == before);
            EXPECT_FALSE(host::NameIsTaken("KTMP0.$$$"));
            ASSERT_EQ(storage.Save(2), 0);
        }
        EXPECT_EQ(Saved(dataName), "new");
        EXPECT_TRUE(Saved(dataName, QEL_ITEXT("large")) == large);
        EXPECT_TRUE(place.Read("data.bk1") == before);

        // The storage must remain usable after the failure: a later change and a later save work
        // as before.
        Put(storage, QEL_ITEXT("more"), "more");
        ASSERT_EQ(storage.Save(), 0);
        EXPECT_EQ(Saved(dataName) + Saved(dataName, QEL_ITEXT("more")), "newmore");
    }
    // Without this the test would pass even if the fault never struck, since the loop would then
    // end after one round.
    EXPECT_GT(failures, 10);
}

// An object changed in place has no old bytes to fall back on once its write fails, so the storage
// refuses to save until that object is rewritten or removed. Storing another object does not lift
// the refusal. The first round ends it by rewriting, the second by removing.
TEST_F(StorageSave, ALostWriteBlocksSavingUntilItIsMadeGood)
{
    SaveNote(dataName, "old");
    QelStorage storage(dataName, FILE_READ_WRITE);
    for (const bool rewrite : {true, false}) {
        const std::string before = directory.Read("data.vdf");
        // Kept in the place of the bytes that it had; one opened to be replaced would keep those (see below).
        std::unique_ptr<QelFile> file = storage.Open(note, FILE_APPEND);
        file->WriteBytes("lost", 4);
        {
            const host::IoFault fault(0);
            EXPECT_NE(storage.Close(std::move(file)), 0);
        }
        EXPECT_EQ(Put(storage, QEL_ITEXT("other"), "kept"), 0);
        EXPECT_EQ(storage.Save(), -1);
        EXPECT_EQ(directory.Read("data.vdf"), before);

        EXPECT_EQ(rewrite ? Put(storage, note, "new") : storage.Remove(note), 0);
        EXPECT_EQ(storage.Save(), 0);
        EXPECT_EQ(Saved(dataName), rewrite ? "new" : "(missing)");
        EXPECT_EQ(Saved(dataName, QEL_ITEXT("other")), "kept");
    }
}

// Here the failed write belonged to a replacement, which had not yet taken the old object's place.
// Nothing is lost from the storage, so saving is not blocked.
TEST_F(StorageSave, AReplacementThatCannotBeKeptLeavesTheOldObject)
{
    SaveNote(dataName, "old");
    QelStorage storage(dataName, FILE_READ_WRITE);
    {
        const host::IoFault fault(0);
        EXPECT_EQ(Put(storage, note, "lost"), ERROR_FAILED);
        EXPECT_EQ(storage.Error(), ERROR_FILE_WRITE);
    }
    EXPECT_EQ(Get(storage, note), "old");
    EXPECT_EQ(Put(storage, QEL_ITEXT("other"), "kept"), 0);
    EXPECT_EQ(storage.Save(), 0);
    EXPECT_EQ(Saved(dataName), "old");
    EXPECT_EQ(Saved(dataName, QEL_ITEXT("other")), "kept");
}

TEST_F(StorageSave, ASaveClearsAwayTheCopiesThatSavesCutShortLeftButNoneInUse)
{
    // A copy that another save is writing, beside another file of the same directory.
    const std::unique_ptr<TemporaryFile> live = TemporaryFile::Replacing(directory.Path("other.vdf"));
    ASSERT_TRUE(live);
    EXPECT_EQ(live->Path(), directory.Path("KTMP0.$$$"));
    for (const char* name : {"KTMP1.$$$", "KTMP2.$$$", "KTMP4.$$$"})
        directory.Write(name, "left by a save that was killed");
    for (const char* name : {"KTMP.$$$", "KTMPx.$$$", "KTMP3.$$$.vdf"})
        directory.Write(name, "not a scratch file");
    // A directory cannot be a scratch file and is left alone, but it does not end the search:
    // KTMP4 beyond it is still cleared, while KTMP0 stays because its copy is open.
    std::filesystem::create_directory(directory.Path("KTMP3.$$$"));

    SaveNote(dataName, "saved");
    EXPECT_THAT(directory.Names(),
                ElementsAre("KTMP.$$$", "KTMP0.$$$", "KTMP3.$$$", "KTMP3.$$$.vdf", "KTMPx.$$$", "data.vdf"));
    live->File().WriteBytes("whole", 5);
    EXPECT_TRUE(live->Commit());
    EXPECT_EQ(directory.Read("other.vdf"), "whole");
    EXPECT_EQ(Saved(dataName), "saved");
}

/// Every name in the directory and below it, with a "/" after a directory's.
std::vector<std::string> Tree(const std::string& root)
{
    std::vector<std::string> names;
    // Paths are made relative as text, so a link is listed under its own name even when it leads
    // nowhere. Sorting is needed because directories are read in no fixed order.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        names.push_back(entry.is_directory() && !entry.is_symlink() ? name + "/" : name);
    }
    std::ranges::sort(names);
    return names;
}

// The copies that the storage's saves, the generated sources, the designer's configuration and pelk16's stores are
// written through: where each is made for the names that they give, what it replaces, and what it clears away.
TEST_F(StorageSave, ACopyIsMadeBesideTheFileThatItReplacesAndClearsAwayWhatSavesLeftThere)
{
    const std::string left = "left by a save that was killed";
    const struct Row {
        std::string given;
        std::function<void()> before;
        /// The copy's name, or empty when none is made.
        std::string copy;
        /// The tree once the copy, holding "new", has taken the file's place.
        std::vector<std::string> after;
    } rows[] = {
        {"data.vdf", [] {}, "KTMP0.$$$", {"data.vdf"}},
        {"data.vdf", [&] { directory.Write("data.vdf", "old"); }, "KTMP0.$$$", {"data.vdf"}},
        {"sub/data.vdf",
         [&] { directory.Write("sub/other", ""); },
         "sub/KTMP0.$$$",
         {"sub/", "sub/data.vdf", "sub/other"}},
        {directory.Path("sub/data.vdf"),
         [&] { directory.Write("sub/data.vdf", "old"); },
         directory.Path("sub/KTMP0.$$$"),
         {"sub/", "sub/data.vdf"}},
        {"link.vdf",
         [&] {
             directory.Write("sub/real.vdf", "old");
             std::filesystem::create_symlink("sub/real.vdf", "link.vdf");
         },
         "sub/KTMP0.$$$",
         {"link.vdf", "sub/", "sub/real.vdf"}},
        {"link.vdf", [] { std::filesystem::create_symlink("missing/real.vdf", "link.vdf"); }, "", {"link.vdf"}},
        {"missing/data.vdf", [] {}, "", {}},
        {"data.vdf", [] { std::filesystem::create_directory("data.vdf"); }, "", {"data.vdf/"}},
        {"data.vdf", [&] { directory.Write("KTMP0.$$$", left); }, "KTMP0.$$$", {"data.vdf"}},
        {"data.vdf",
         [&] {
             for (const char* name : {"KTMP0.$$$", "KTMP1.$$$", "KTMP2.$$$"})
                 directory.Write(name, left);
         },
         "KTMP0.$$$",
         {"data.vdf"}},
        {"data.vdf",
         [&] {
             std::filesystem::create_directory("KTMP0.$$$");
             directory.Write("KTMP1.$$$", left);
         },
         "KTMP1.$$$",
         {"KTMP0.$$$/", "data.vdf"}},
        {"data.vdf",
         [&] {
             for (const char* name : {"KTMP.$$$", "KTMPx.$$$", "KTMP0.$$$.vdf", "kTMP0.$$$"})
                 directory.Write(name, "not a scratch file");
         },
         "KTMP0.$$$",
         {"KTMP.$$$", "KTMP0.$$$.vdf", "KTMPx.$$$", "data.vdf", "kTMP0.$$$"}},
        {"sub/data.vdf",
         [&] {
             directory.Write("KTMP0.$$$", left);
             directory.Write("sub/KTMP0.$$$", left);
         },
         "sub/KTMP0.$$$",
         {"KTMP0.$$$", "sub/", "sub/data.vdf"}},
        {"caf\xE9.vdf", [] {}, "KTMP0.$$$", {"caf\xE9.vdf"}},
        // Copies are found along the run of scratch names from the first, which a free name ends.
        {"data.vdf", [&] { directory.Write("KTMP2.$$$", left); }, "KTMP0.$$$", {"KTMP2.$$$", "data.vdf"}},
    };
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    // Each row starts from an empty directory, and its own preparation has to run before the copy
    // is made, since making it is what clears leftovers away. Where no copy can be made, the tree
    // must be just as the preparation left it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
            std::filesystem::remove_all(entry.path());
        row.before();
        const std::unique_ptr<TemporaryFile> copy = TemporaryFile::Replacing(row.given);
        EXPECT_EQ(copy ? copy->Path() : "", row.copy);
        if (copy) {
            copy->File().WriteBytes("new", 3);
            EXPECT_TRUE(copy->Commit());
            // Read takes names relative to the directory, so an absolute one is shortened first.
            const std::filesystem::path given(row.given);
            EXPECT_EQ(directory.Read(given.is_absolute() ? given.lexically_relative(directory.Path()) : given), "new");
        }
        EXPECT_EQ(Tree(directory.Path()), row.after);
    }
}

// The lengths start at 0, so an empty file is refused too, and they end one byte short of the
// whole, which cuts the last end mark in half.
TEST_F(StorageSave, AFileCutAtAnyLengthIsRefused)
{
    SaveNote(dataName, "text");
    const std::string whole = directory.Read("data.vdf");
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(ErrorOnOpening(whole.substr(0, length)), ERROR_FILE_FORMAT) << length;
    EXPECT_EQ(ErrorOnOpening(whole), ERROR_NONE);
}

TEST_F(StorageSave, OnlyWhatMattersInAFileIsChecked)
{
    // The text at the start and the minor version may differ; a different major version is
    // refused.
    const std::string empty = Header(72) + rootRecord + endOfChildren;
    const auto with = [&](std::size_t offset, char byte) { return std::string(empty).replace(offset, 1, 1, byte); };
    EXPECT_EQ(ErrorOnOpening(with(0, 'X')), ERROR_NONE);
    EXPECT_EQ(ErrorOnOpening(with(minorVersionAt, 9)), ERROR_NONE);
    EXPECT_EQ(ErrorOnOpening(with(majorVersionAt, 4)), ERROR_FILE_FORMAT);

    // The object claims to start at 72 and to be 0x7FFFFFFF bytes long. The sum, 2147483719, does
    // not fit a signed 32-bit integer, so a check that simply added the two in that type could
    // miss it.
    const std::string outside = "\1\0a\0\0\0\0\x48\0\0\0\xFF\xFF\xFF\x7F\0\0"s + endOfChildren;
    EXPECT_EQ(ErrorOnOpening(Header(72) + rootRecord + outside + endOfChildren), ERROR_FILE_FORMAT);

    // Each record says that it is a directory and the next one lies inside it, 100,000 levels
    // deep. Reading them by recursion without a limit could exhaust the stack.
    std::string runaway = Header(72);
    for (int depth = 0; depth < 100'000; ++depth)
        runaway += rootRecord;
    EXPECT_EQ(ErrorOnOpening(runaway), ERROR_FILE_FORMAT);
}

TEST_F(StorageSave, AFileThatDidNotOpenIsNeverReplaced)
{
    EXPECT_EQ(QelStorage(dataName, FILE_READ_WRITE).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(QelStorage(QEL_ITEXT("missing/data"), FILE_APPEND).Error(), ERROR_FILE_OPEN);

    directory.Write("data.vdf", "something else");
    QelStorage foreign(dataName, FILE_APPEND);
    EXPECT_EQ(foreign.Error(), ERROR_FILE_FORMAT);
    // A storage whose file was not understood counts as read-only, so saving it cannot overwrite
    // the foreign file.
    EXPECT_EQ(foreign.Save(), ERROR_READ_ONLY);

    // FILE_APPEND makes a file that is missing. One that exists but cannot be opened must not be
    // mistaken for that and replaced by an empty storage.
    const host::IoFault fault(0);
    EXPECT_EQ(QelStorage(dataName, FILE_APPEND).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(directory.Read("data.vdf"), "something else");
}

} // namespace
} // namespace qel
