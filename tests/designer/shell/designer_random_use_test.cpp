/*
 * Drives the designer with seeded random gestures inside a fenced directory, then checks that
 * nothing beside that directory changed and that the work can still be saved, reopened and read.
 * The fixture lays out the directories and holds the fence; one test probes the fence alone, the
 * other runs the gestures and then both checks. The gestures may end the program, so the code
 * restarts it before it uses the designer again.
 */
#include "designer/shell/files/file_commands.hpp"
#include "host/system/directories.hpp"
#include "host/system/directory_fence.hpp"
#include "host/system/file.hpp"
#include "support/designer_test.hpp"
#include "support/random_user.hpp"

#include <filesystem>

namespace qel::test {
namespace {

constexpr int gestures = 600;
constexpr int gesturesPerWindow = 250;
constexpr const char* workName = "work";
constexpr const char* neighbourName = "neighbour.vdf";
constexpr const char* neighbourBytes = "what lies beside the designer's directory";

/// Each entry at the top of the file as its class directory and its name.
std::vector<designer::StoragePath> StoredObjects(QelStorage& storage)
{
    // The class names are gathered first because the second search reuses the same entry. A class
    // "QelWindow" gives the pattern "~QelWindow~*"; a search result other than 0 ends the loop, so
    // an empty file gives an empty list.
    std::vector<QelIString> classes;
    QelFindInfo entry;
    for (int found = storage.FindFirst(entry, "~*"); found == 0; found = storage.FindNext(entry, "~*")) {
        if (entry.IsDirectory())
            classes.push_back(entry.name);
    }
    std::vector<designer::StoragePath> objects;
    for (const QelIString& className : classes) {
        const QelIString pattern = "~" + className + "~*";
        for (int found = storage.FindFirst(entry, pattern.c_str()); found == 0;
             found = storage.FindNext(entry, pattern.c_str()))
            objects.push_back({QelIStringView(className), QelIStringView(entry.name)});
    }
    return objects;
}

/// The whole designer in a directory of its own, which it cannot leave: its file dialog cannot climb out of it, and
/// nothing outside it is written. Beside that directory lies one file, which must stay as it is.
struct DesignerRandomUse : DesignerTest, testing::WithParamInterface<unsigned> {
    // The fence is a member and so stands before this body runs. The directory is set up here with
    // the standard library, and relative paths then start in the work directory.
    DesignerRandomUse()
    {
        std::filesystem::create_directory(directory.Path(workName));
        directory.Write(neighbourName, neighbourBytes);
        std::filesystem::current_path(directory.Path(workName));
    }

    void ExpectNothingOutsideChanged() const
    {
        // The vectors are compared in order and in full, so one extra file beside the work
        // directory fails the check.
        EXPECT_EQ(directory.Names(), (std::vector<std::string>{neighbourName, workName}));
        EXPECT_EQ(directory.Read(neighbourName), neighbourBytes);
    }

    /// Saves the work under a new name, opens it again and reads every object in it.
    void ExpectTheWorkToKeep()
    {
        if (ProgramEnded() || !designer::designerControl)
            Restart();
        const std::string checked = directory.Path(std::string(workName) + "/checked.vdf");
        SaveAs(checked);
        // Without a successful save, the restart below would not test this work, so the check
        // stops here.
        ASSERT_EQ(Main().Files().FullName(), checked);
        Restart({checked.c_str()});
        ASSERT_EQ(Main().Files().FullName(), checked);

        designer::QelDesignerPersistence& persistence = *Main().FilePersistence();
        for (const designer::StoragePath& path : StoredObjects(Storage())) {
            SCOPED_TRACE(path.Text());
            const QelIString& className = path.Names().front();
            // An entry whose class has no constructor here is passed over, not counted as lost.
            if (persistence.GetObjectConstructor(0, className.c_str())) {
                const std::unique_ptr<QelWindowObject> object = persistence.ReadObject(path);
                ASSERT_TRUE(object);
                EXPECT_EQ(object->Error(), ERROR_NONE);
            }
        }
    }

    StillWallClock clock;
    /// Screenshots may go where they are asked for.
    host::DirectoryFence fence{{directory.Path(workName), std::getenv("ORVO_SCREENSHOTS") ?: workName}};
};

using DesignerFence = DesignerRandomUse;

// The alias gives this test a suite of its own, so it runs once and without a seed; it must not
// call GetParam.
TEST_F(DesignerFence, LetsTheDesignerReadOutsideItsDirectoryButChangeNothingThere)
{
    EXPECT_FALSE(host::ChangeDirectory(".."));
    EXPECT_FALSE(host::File::Open(directory.Path("made.vdf"), host::OpenMode::Create));
    EXPECT_FALSE(host::RemoveFile(directory.Path(neighbourName)));
    EXPECT_FALSE(host::RenameFile(directory.Path(neighbourName), "taken.vdf"));
    EXPECT_TRUE(host::File::Open(directory.Path(neighbourName), host::OpenMode::Read));
    EXPECT_TRUE(host::MakeDirectory("inside"));
    EXPECT_TRUE(host::ChangeDirectory("inside"));
    // The same ".." that was refused above is allowed here, because from "inside" it leads back to
    // the work directory.
    EXPECT_TRUE(host::ChangeDirectory(".."));
    EXPECT_TRUE(host::RemoveDirectory("inside"));
    ExpectNothingOutsideChanged();
}

TEST_P(DesignerRandomUse, KeepsTheWorkAndStaysInItsDirectory)
{
    int sinceWindow = 0;
    // The callback does nothing while a modal loop runs. Otherwise it revives an ended program, or
    // counts towards a new window: 600 counted calls would open one at the 250th and one at the
    // 500th.
    UseAtRandom(GetParam(), RandomGestures(gestures), [&](bool modal) {
        if (modal)
            return;
        if (ProgramEnded() || !designer::designerControl) {
            Restart();
            return;
        }
        if (++sinceWindow >= gesturesPerWindow) {
            sinceWindow = 0;
            Command(designer::D_NEW_WINDOW);
        }
    });
    // Checked before and after the save and restart, which tells a stray write of the gestures
    // from one of the storing.
    ExpectNothingOutsideChanged();
    ExpectTheWorkToKeep();
    ExpectNothingOutsideChanged();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DesignerRandomUse, testing::ValuesIn(RandomSeeds({1, 2, 4})),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
