// The probe is a program of the usual build, and so are the files that it saves.
#ifndef QEL_WIDE

#include "foundation/storage/storage.hpp"
#include "support/child_process.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace qel::test {
namespace {

using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

constexpr int kills = 200;

ChildProcess Probe(const Words& arguments)
{
    Words command{SAVE_PROBE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command);
}

/// Runs a save of that generation of objects to the end, and answers how long the save itself took.
Clock::duration SaveWhole(int generation)
{
    ChildProcess probe = Probe({"save", "data.vdf", std::to_string(generation)});
    EXPECT_EQ(probe.ReadLine(), "saving");
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(probe.ReadLine(), "saved");
    const Clock::duration taken = Clock::now() - start;
    EXPECT_EQ(probe.Finish(), 0);
    return taken;
}

/// Every object of the file reads to its end.
bool OpensWhole(const QelIChar* name)
{
    QelStorage storage(name, FILE_READ);
    if (storage.Error() != ERROR_NONE || storage.ChDir(QEL_ITEXT("~objects")) != 0)
        return false;
    int objects = 0;
    QelFindInfo info;
    for (int found = storage.FindFirst(info, QEL_ITEXT("*")); found == 0;
         found = storage.FindNext(info, QEL_ITEXT("*"))) {
        const std::unique_ptr<QelFile> file = storage.Open(info.name.c_str(), FILE_READ);
        std::string bytes(file ? file->Length() : 0, '\0');
        if (!file || file->ReadBytes(bytes.data(), file->Length()) != file->Length())
            return false;
        ++objects;
    }
    return objects > 0;
}

TEST(InterruptedSave, LeavesTheOldFileOrTheNewOneWhole)
{
    const TemporaryDirectory directory;
    SaveWhole(1);
    const std::string old = directory.Read("data.vdf");
    const Clock::duration duration = SaveWhole(2);
    const std::string saved = directory.Read("data.vdf");
    ASSERT_NE(old, saved);
    ASSERT_TRUE(OpensWhole(QEL_ITEXT("data.vdf")));

    // From the moment the save begins until a little after it would have ended.
    std::mt19937 random(13);
    std::uniform_int_distribution<Clock::rep> moment(0, duration.count() * 5 / 4);
    int keptOld = 0;
    int keptNew = 0;
    for (int kill = 0; kill < kills && !testing::Test::HasFailure(); ++kill) {
        directory.Write("data.vdf", old);
        ChildProcess probe = Probe({"save", "data.vdf", "2"});
        ASSERT_EQ(probe.ReadLine(), "saving");
        std::this_thread::sleep_for(Clock::duration(moment(random)));
        probe.Signal(SIGKILL);
        probe.Finish();

        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::string bytes = directory.Read("data.vdf");
        EXPECT_TRUE(bytes == old || bytes == saved);
        EXPECT_TRUE(OpensWhole(QEL_ITEXT("data.vdf")));
        (bytes == old ? keptOld : keptNew) += 1;
        // The scratch file goes with the process; only the copy that the save was writing may stay, and the next
        // save clears it away.
        std::vector<std::string> left = directory.Names();
        std::erase(left, "data.vdf");
        EXPECT_LE(left.size(), 1U);
    }
    std::cout << "save of " << std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()
              << " ms; the old file stayed " << keptOld << " times, the new one " << keptNew << " times\n";
    // Both outcomes came about, or the moments missed the save.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(keptNew, 0);
}

/// The scratch copy that a save is writing now, once it holds bytes; empty when there is none.
std::string CopyBeingWritten(const TemporaryDirectory& directory)
{
    for (const std::string& name : directory.Names()) {
        std::error_code gone;
        if (name.starts_with("KTMP") && std::filesystem::file_size(directory.Path(name), gone) > 0 && !gone)
            return name;
    }
    return {};
}

TEST(InterruptedSave, AnotherSaveLeavesTheCopyOfOneThatIsStillGoing)
{
    const TemporaryDirectory directory;
    SaveWhole(2);
    const std::string saved = directory.Read("data.vdf");
    SaveWhole(1);

    // Until the save is caught in the middle, with its copy under its scratch name.
    for (int attempt = 0; attempt < 20; ++attempt) {
        ChildProcess probe = Probe({"save", "data.vdf", "2"});
        ASSERT_EQ(probe.ReadLine(), "saving");
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(patienceSeconds);
        std::string copy;
        while ((copy = CopyBeingWritten(directory)).empty() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        probe.Signal(SIGSTOP);
        if (copy.empty() || !std::filesystem::exists(directory.Path(copy))) {
            probe.Signal(SIGCONT);
            EXPECT_EQ(probe.Finish(), 0);
            continue;
        }

        {
            QelStorage other(QEL_ITEXT("other.vdf"), FILE_REPLACE);
            ASSERT_EQ(other.Save(), 0);
        }
        EXPECT_TRUE(std::filesystem::exists(directory.Path(copy)));
        probe.Signal(SIGCONT);
        EXPECT_EQ(probe.ReadLine(), "saved");
        EXPECT_EQ(probe.Finish(), 0);
        EXPECT_TRUE(directory.Read("data.vdf") == saved);
        EXPECT_THAT(directory.Names(), ElementsAre("data.vdf", "other.vdf"));
        return;
    }
    FAIL() << "no save was caught in the middle";
}

TEST(InterruptedSave, TwoProgramsInOneDirectoryKeepTheirScratchDataApart)
{
    const TemporaryDirectory directory;
    ChildProcess first = Probe({"keep", "first"});
    ASSERT_EQ(first.ReadLine(), "kept");
    ChildProcess second = Probe({"keep", "second"});
    ASSERT_EQ(second.ReadLine(), "kept");
    // Their scratch files have no names, so that neither can take or remove the other's.
    EXPECT_THAT(directory.Names(), ElementsAre());
    directory.Write("go", "");

    EXPECT_EQ(first.ReadLine(), "first");
    EXPECT_EQ(second.ReadLine(), "second");
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_THAT(directory.Names(), ElementsAre("go"));
}

TEST(InterruptedSave, AProgramThatIsKilledLeavesNoScratchFile)
{
    const TemporaryDirectory directory;
    ChildProcess probe = Probe({"keep", "unsaved"});
    ASSERT_EQ(probe.ReadLine(), "kept");
    probe.Signal(SIGKILL);
    EXPECT_EQ(probe.Finish(), -1);
    EXPECT_THAT(directory.Names(), ElementsAre());
}

} // namespace
} // namespace qel::test

#endif
