/*
 * Exercises the tree inside a storage: walking paths, searching, opening and closing objects, and
 * moving or removing entries. Each test starts at the root of a small tree that the fixture
 * builds, and several expectations depend on the order in which its entries arrived. An object's
 * new bytes count from Close on, so the tests look at the tree before and after closing, or change
 * it in between. Refused calls are checked by their answer, often by the storage's error, and by
 * the tree being as it was.
 */
#include "foundation/storage/directory_element.hpp"
#include "support/scratch_storage.hpp"

#include <gmock/gmock.h>

#include <cstring>

namespace qel {
namespace {

using testing::ElementsAre;

// The directory QelA holds Sub, en and de, in that order. Sub has no class, while en and de share
// the class Text and differ in their number, so a tag can pick out either one.
class StorageTree : public testing::Test, public test::ScratchStorage {
protected:
    StorageTree()
    {
        storage.MkDir(QEL_ITEXT("QelA"), {QEL_ITEXT("Kind"), 7});
        storage.MkDir(QEL_ITEXT("QelA~Sub"));
        SetBytes(QEL_ITEXT("QelA~en"), "english", {QEL_ITEXT("Text"), 1});
        SetBytes(QEL_ITEXT("QelA~de"), "german", {QEL_ITEXT("Text"), 2});
    }

    // A search answers 0 for as long as it finds something, and info carries its position from
    // call to call. The pattern and the tag must be the same in each call.
    static std::vector<QelIString> List(QelStorage& from, const QelIChar* pattern, QelEntryTag tag = {})
    {
        std::vector<QelIString> names;
        QelFindInfo info;
        for (int end = from.FindFirst(info, pattern, tag); !end; end = from.FindNext(info, pattern, tag))
            names.push_back(info.name);
        return names;
    }
};

TEST_F(StorageTree, PathsAreWalkedFromTheRootOrTheCurrentDirectory)
{
    // Each step starts where the one before it ended, so the order matters. In the last one the
    // empty name between the two separators ends the path, and the walk stops at QelA without
    // entering Sub.
    const std::pair<const QelIChar*, const QelIChar*> steps[] = {
        {QEL_ITEXT("QelA~Sub~"), QEL_ITEXT("~QelA~Sub")},
        {QEL_ITEXT("..~."), QEL_ITEXT("~QelA")},
        {QEL_ITEXT("~"), QEL_ITEXT("~")},
        {QEL_ITEXT("~Q*~S?b"), QEL_ITEXT("~QelA~Sub")},
        {QEL_ITEXT("~QelA~~Sub"), QEL_ITEXT("~QelA")},
    };
    for (const auto& [path, reached] : steps) {
        EXPECT_EQ(storage.ChDir(path), 0);
        EXPECT_EQ(storage.GetCWD(), reached);
    }

    // The root has no parent. The next two misses happen in QelA: Sub exists but lacks the class
    // asked for, and "sub" fails because case counts. None of them moves the current directory.
    EXPECT_EQ(storage.ChDir(QEL_ITEXT("~..")), -1);
    EXPECT_EQ(storage.Error(), ERROR_NOT_FOUND);
    EXPECT_EQ(storage.ChDir(QEL_ITEXT("Sub"), {QEL_ITEXT("Kind")}), -1);
    EXPECT_EQ(storage.Error(), ERROR_MISMATCH);
    EXPECT_EQ(storage.ChDir(QEL_ITEXT("sub")), -1);
    EXPECT_EQ(storage.GetCWD(), QEL_ITEXT("~QelA"));
}

TEST_F(StorageTree, SearchesGoByPatternAndTagInOrderOfArrival)
{
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~*")), ElementsAre(QEL_ITEXT("Sub"), QEL_ITEXT("en"), QEL_ITEXT("de")));
    EXPECT_THAT(List(storage, QEL_ITEXT("~Qel*~e?")), ElementsAre(QEL_ITEXT("en")));
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~*"), {QEL_ITEXT("Text"), 2}), ElementsAre(QEL_ITEXT("de")));
    // Running out of matches is the normal end of a search and leaves no error behind.
    EXPECT_EQ(storage.Error(), ERROR_NONE);

    QelFindInfo info;
    ASSERT_EQ(storage.FindFirst(info, QEL_ITEXT("QelA~en")), 0);
    EXPECT_EQ(info.length, 7);
    // Going on with a path other than the one the search began with is an error, unlike a search
    // that has simply ended.
    EXPECT_EQ(storage.FindNext(info, QEL_ITEXT("*")), -1);
    EXPECT_EQ(storage.Error(), ERROR_FILE_READ);

    // While this is held, "*" is an ordinary character, and no entry has that name.
    const auto literal = storage.LiteralNames();
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~*")), ElementsAre());
}

TEST_F(StorageTree, ASearchSurvivesTheRemovalOfWhatItFound)
{
    storage.ChDir(QEL_ITEXT("QelA"));
    QelFindInfo info;
    // The entry just found is gone when FindNext is called, so the search cannot depend on it to
    // find its place.
    for (int end = storage.FindFirst(info, QEL_ITEXT("*")); !end; end = storage.FindNext(info, QEL_ITEXT("*")))
        EXPECT_EQ(storage.RmDir(info.name.c_str()), 0);
    EXPECT_THAT(List(storage, QEL_ITEXT("*")), ElementsAre());
}

TEST_F(StorageTree, OpenModesKeepReplaceOrMakeAnObject)
{
    EXPECT_FALSE(storage.Open(QEL_ITEXT("QelA"), FILE_REPLACE));
    EXPECT_FALSE(storage.Open(QEL_ITEXT("missing"), FILE_READ));
    EXPECT_FALSE(storage.Open(QEL_ITEXT("~No~where"), FILE_APPEND));

    std::unique_ptr<QelFile> file = storage.Open(QEL_ITEXT("QelA~en"), FILE_APPEND);
    // A position beyond the end stops at the end, here 7, and two back from there is 5. The three
    // bytes then replace "sh" and add one: "engli" + "SH!".
    file->Seek(99);
    file->Seek(-2, SeekFrom::Current);
    file->WriteBytes("SH!", 3);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "english");
    EXPECT_EQ(storage.Close(std::move(file)), 0);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "engliSH!");

    // An object of another class is not replaced, but gets a namesake.
    storage.Close(storage.Open(QEL_ITEXT("QelA~en"), FILE_REPLACE, {QEL_ITEXT("Other"), 9}));
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "engliSH!");
    // A null class matches any class, so the number alone picks the new, empty namesake.
    EXPECT_EQ(storage.Open(QEL_ITEXT("QelA~en"), FILE_READ, {nullptr, 9})->Length(), 0);
    EXPECT_EQ(storage.Open(QEL_ITEXT("QelA~de"), FILE_REPLACE)->Length(), 0);
}

TEST_F(StorageTree, AWriteThatFailsLeavesWhatWasStored)
{
    const QelIString tooLong(QelFile::maxStringLength + 1, 'x');
    // The first string is written without trouble, yet one failed write makes Close discard
    // everything, in a replacement as well as in a change in place.
    for (const QelFileMode mode : {FILE_REPLACE, FILE_READ_WRITE}) {
        std::unique_ptr<QelFile> file = storage.Open(QEL_ITEXT("QelA~en"), mode);
        file->WriteString(QEL_ITEXT("new"));
        EXPECT_EQ(file->WriteString(tooLong.c_str()), 0);
        EXPECT_EQ(storage.Close(std::move(file)), ERROR_FAILED) << mode;
        EXPECT_EQ(storage.Error(), ERROR_FILE_WRITE);
        EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "english") << mode;
    }

    // A replacement takes the old object's place when it is closed, and not before.
    std::unique_ptr<QelFile> file = storage.Open(QEL_ITEXT("QelA~en"), FILE_REPLACE);
    file->WriteBytes("fresh", 5);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "english");
    EXPECT_EQ(storage.Close(std::move(file)), 0);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "fresh");
    // The replaced object gave up its place in the order: en now comes after de.
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~*")), ElementsAre(QEL_ITEXT("Sub"), QEL_ITEXT("de"), QEL_ITEXT("en")));
}

TEST_F(StorageTree, AReplacementThatMeetsAnotherChangeLosesNoObjectInSilence)
{
    const auto replace = [&](const QelIChar* path, const char* bytes) {
        std::unique_ptr<QelFile> file = storage.Open(path, FILE_REPLACE);
        file->WriteBytes(bytes, static_cast<int>(std::strlen(bytes)));
        return file;
    };

    // The object renamed meanwhile keeps its bytes under its new name; the new one takes the old name.
    std::unique_ptr<QelFile> file = replace(QEL_ITEXT("QelA~en"), "fresh");
    ASSERT_EQ(storage.Rename(QEL_ITEXT("QelA~en"), QEL_ITEXT("QelA~Sub~moved")), 0);
    EXPECT_EQ(storage.Close(std::move(file)), 0);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~Sub~moved")), "english");
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~en")), "fresh");
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~Sub~*")), ElementsAre(QEL_ITEXT("moved")));

    // Of two replacements of one object, the one closed first stays, and the other is told.
    std::unique_ptr<QelFile> first = replace(QEL_ITEXT("QelA~de"), "first");
    std::unique_ptr<QelFile> second = replace(QEL_ITEXT("QelA~de"), "second");
    EXPECT_EQ(storage.Close(std::move(first)), 0);
    // The object that this one was to replace is gone, and its name now belongs to the first
    // replacement. Taking the name would lose those bytes, so Close fails.
    EXPECT_EQ(storage.Close(std::move(second)), ERROR_FAILED);
    EXPECT_EQ(storage.Error(), ERROR_NOT_FOUND);
    EXPECT_EQ(Bytes(QEL_ITEXT("QelA~de")), "first");

    // One removed while its replacement is open stays removed.
    file = replace(QEL_ITEXT("QelA~de"), "late");
    ASSERT_EQ(storage.Remove(QEL_ITEXT("QelA~de")), 0);
    EXPECT_EQ(storage.Close(std::move(file)), 0);
    EXPECT_THAT(List(storage, QEL_ITEXT("QelA~*")), ElementsAre(QEL_ITEXT("Sub"), QEL_ITEXT("en")));
}

TEST_F(StorageTree, AnObjectRemovedWhileOpenStaysRemoved)
{
    std::unique_ptr<QelFile> file = storage.Open(QEL_ITEXT("QelA~en"), FILE_READ_WRITE);
    file->WriteInt(1);
    EXPECT_EQ(storage.RmDir(QEL_ITEXT("QelA"), true), 0);
    EXPECT_EQ(storage.Close(std::move(file)), 0);
    EXPECT_THAT(List(storage, QEL_ITEXT("*")), ElementsAre());
}

TEST_F(StorageTree, RenameMovesAnEntryAndSetsItsTag)
{
    // A null class leaves the class as it is and changes just the number. The search below finds
    // "top" under Text and 5, which shows that both hold.
    EXPECT_EQ(storage.Rename(QEL_ITEXT("QelA~en"), QEL_ITEXT("~top"), {nullptr, 5}), 0);
    // Renaming an entry to its own name sets its tag and keeps its place before "top".
    EXPECT_EQ(storage.Rename(QEL_ITEXT("QelA"), QEL_ITEXT("QelA"), {QEL_ITEXT("Text"), 5}), 0);
    EXPECT_THAT(List(storage, QEL_ITEXT("*"), {QEL_ITEXT("Text"), 5}),
                ElementsAre(QEL_ITEXT("QelA"), QEL_ITEXT("top")));
    EXPECT_EQ(Bytes(QEL_ITEXT("top")), "english");
    EXPECT_FALSE(storage.Open(QEL_ITEXT("QelA~en"), FILE_READ));
}

TEST_F(StorageTree, ChangesThatWouldLoseEntriesAreRefused)
{
    // The first three paths give no name for a new entry, and the last is taken by a directory.
    for (const QelIChar* path : {QEL_ITEXT(""), QEL_ITEXT("QelA~"), QEL_ITEXT(".."), QEL_ITEXT("QelA~Sub")}) {
        EXPECT_EQ(storage.MkDir(path), -1);
        EXPECT_FALSE(storage.Open(path, FILE_REPLACE));
        EXPECT_EQ(storage.Rename(QEL_ITEXT("QelA~en"), path), ERROR_NOT_FOUND);
    }
    // A directory moved into its own subtree would be cut off from the root.
    EXPECT_EQ(storage.Rename(QEL_ITEXT("QelA"), QEL_ITEXT("QelA~Sub~Inner")), ERROR_NOT_FOUND);
    EXPECT_EQ(storage.Remove(QEL_ITEXT("QelA~Sub")), ERROR_NOT_FOUND);
    EXPECT_EQ(storage.RmDir(QEL_ITEXT("QelA")), -1);
    EXPECT_EQ(storage.RmDir(QEL_ITEXT("~"), true), -1);
    storage.ChDir(QEL_ITEXT("QelA~Sub"));
    // Removal is refused for a directory that contains the current one, even when its contents may
    // go with it.
    EXPECT_EQ(storage.RmDir(QEL_ITEXT("~QelA"), true), -1);
    EXPECT_EQ(storage.RmDir(QEL_ITEXT(".")), -1);
    EXPECT_EQ(List(storage, QEL_ITEXT("~QelA~*")).size(), 3U);
}

// The limit on making directories has to agree with the limit on reading them; otherwise a storage
// could be saved that no longer opens.
TEST_F(StorageTree, TheDeepestTreeThatCanBeMadeOpensAgain)
{
    int depth = 0;
    while (storage.MkDir(QEL_ITEXT("d")) == 0 && storage.ChDir(QEL_ITEXT("d")) == 0)
        ++depth;
    EXPECT_EQ(depth, QelDirectoryElement::maxDepth);
    // QelA itself would just fit at the deepest level, but Sub inside it would lie one level too
    // deep, so a move has to consider the whole subtree.
    EXPECT_NE(storage.Rename(QEL_ITEXT("~QelA"), QEL_ITEXT("..~QelA")), 0);
    ASSERT_EQ(storage.Save(), 0);
    EXPECT_EQ(QelStorage(storage.Name(), FILE_READ).Error(), ERROR_NONE);
}

TEST_F(StorageTree, AReadOnlyStorageNeverChanges)
{
    ASSERT_EQ(storage.Save(), 0);
    QelStorage reader(storage.Name(), FILE_READ);
    reader.ChDir(QEL_ITEXT("QelA"));

    EXPECT_NE(reader.MkDir(QEL_ITEXT("new")), 0);
    EXPECT_NE(reader.RmDir(QEL_ITEXT("Sub")), 0);
    EXPECT_NE(reader.Remove(QEL_ITEXT("en")), 0);
    EXPECT_NE(reader.Rename(QEL_ITEXT("en"), QEL_ITEXT("fr")), 0);
    // Replacing in a read-only storage gives a file that carries the error, not a null pointer.
    EXPECT_EQ(reader.Open(QEL_ITEXT("en"), FILE_REPLACE)->Error(), ERROR_NOT_FOUND);
    // This open succeeds, and the refusal comes only when the changed file is closed.
    std::unique_ptr<QelFile> file = reader.Open(QEL_ITEXT("en"), FILE_READ_WRITE);
    file->WriteReal(1);
    EXPECT_NE(reader.Close(std::move(file)), 0);
    EXPECT_EQ(reader.Save(), ERROR_READ_ONLY);

    EXPECT_THAT(List(reader, QEL_ITEXT("*")), ElementsAre(QEL_ITEXT("Sub"), QEL_ITEXT("en"), QEL_ITEXT("de")));
    EXPECT_EQ(reader.Open(QEL_ITEXT("en"), FILE_READ)->Length(), 7);
}

} // namespace
} // namespace qel
