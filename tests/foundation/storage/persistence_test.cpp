/*
 * Checks where persisted objects land in a storage and how errors travel. A Level pushes a class,
 * opens a file and pops again when it is destroyed, so the lifetimes of Level objects make the
 * nesting: a named one stays open as a parent, a temporary is finished within its statement. The
 * tests then look at the storage by path, or read back through the persistence. They also cover
 * merged persistences, the depth limit and the tables of classes and user objects.
 */
#include "foundation/values/scroll_data.hpp"
#include "host/system/io_fault.hpp"
#include "support/scratch_storage.hpp"

namespace qel {
namespace {

constexpr const QelIChar* box = QEL_ITEXT("Box");
constexpr QelClassID boxID = 4000;

/// One object in progress, as a persistent class would have it.
struct Level {
    // PushLevel has to come before OpenFile, and the order of the members ensures it, since they
    // are initialised as declared: persistence first, then error.
    Level(QelDataPersistence& persistence, LevelType type, const QelIChar* name, QelFileMode mode,
          const QelIChar* className = box)
        : persistence(persistence.PushLevel(className, boxID, type)), error(persistence.OpenFile(name, mode))
    {
        // One byte marks the stream as written, so that a test can find it by its path.
        if (QelFile* file = persistence.CurrentFile(); file && mode == FILE_REPLACE)
            file->WriteUInt8('!');
    }
    ~Level() { persistence.PopLevel(); }

    QelDataPersistence& persistence;
    // The result of this one OpenFile, apart from the error that the persistence keeps.
    int error;
};

// The path may be a pattern, such as * for anything in the current directory; an empty tag accepts
// an entry of any class.
bool Holds(QelStorage& storage, const QelIChar* path, QelEntryTag tag = {})
{
    QelFindInfo info;
    return storage.FindFirst(info, path, tag) == 0;
}

class Persistence : public testing::Test, public test::ScratchStorage {
protected:
    // The braces build the result in place, so no copy of a Level exists that would pop a second
    // time.
    Level Write(LevelType type, const QelIChar* name) { return {persistence, type, name, FILE_REPLACE}; }
    Level Read(LevelType type, const QelIChar* name) { return {persistence, type, name, FILE_READ}; }
};

TEST_F(Persistence, ADataObjectComesBackAndMakesItsClassKnown)
{
    QelScrollData scroll(1, 90, 20, 2, 10);
    scroll.SetStringID(QEL_ITEXT("range"));
    EXPECT_EQ(RoundTrip(scroll)->Scroll(), scroll.Scroll());
    // Reading or writing an object registers its class, with no call to AddDataConstructor here.
    EXPECT_EQ(persistence.GetDataConstructor(ID_SCROLL_DATA, nullptr), &QelScrollData::Read);

    SetBytes(QEL_ITEXT("range"), "cut");
    EXPECT_EQ(QelScrollData(QEL_ITEXT("range"), persistence).Error(), ERROR_FILE_READ);
    EXPECT_EQ(QelScrollData(QEL_ITEXT("missing"), persistence).Error(), ERROR_FILE_OPEN);
    // The failed reads above must not stand in the way of a later one.
    EXPECT_EQ(RoundTrip(scroll)->Current(), 20);
}

TEST_F(Persistence, NestedObjectsLieInTheirParentsDirectoryWhichARewriteReplaces)
{
    {
        const Level top = Write(LevelType::TopLevel, QEL_ITEXT("Main"));
        // Destroyed before top, so levels are popped from the inside out.
        const Level child = Write(LevelType::Child, QEL_ITEXT("Edit"));
        Write(LevelType::Stream, QEL_ITEXT("value"));
        // A class stream has no name of its own and lies beside the objects of the class, as
        // ~Box~objectData.
        Write(LevelType::ClassStream, nullptr);
    }
    EXPECT_EQ(persistence.Error(), ERROR_NONE);
    EXPECT_EQ(storage.GetCWD(), QEL_ITEXT("~"));
    for (const QelIChar* path : {QEL_ITEXT("~Box~Main~objectData"), QEL_ITEXT("~Box~Main~Edit~objectData"),
                                 QEL_ITEXT("~Box~Main~Edit~value"), QEL_ITEXT("~Box~objectData")})
        EXPECT_EQ(Bytes(path), "!");
    EXPECT_TRUE(Holds(storage, QEL_ITEXT("~Box~Main~Edit"), {box, boxID}));

    // Writing an object anew replaces its whole directory, and the child goes with it.
    Write(LevelType::TopLevel, QEL_ITEXT("Main"));
    EXPECT_FALSE(Holds(storage, QEL_ITEXT("~Box~Main~Edit")));
}

TEST_F(Persistence, ASuffixedStreamLeavesItsSiblings)
{
    for (const QelIChar* language : {QEL_ITEXT("en"), QEL_ITEXT("de")}) {
        // While a suffix is pushed, a write replaces just the stream with that suffix, so the
        // second language does not remove the first.
        persistence.PushName(language);
        Write(LevelType::TopLevel, QEL_ITEXT("Words"));
        Write(LevelType::Stream, QEL_ITEXT("Colors"));
        persistence.PopName();
    }
    for (const QelIChar* path :
         {QEL_ITEXT("~Box~Words~objectData.en"), QEL_ITEXT("~Box~Words~objectData.de"), QEL_ITEXT("~Colors.en")})
        EXPECT_EQ(Bytes(path), "!");
}

TEST_F(Persistence, NamesAreNeitherPatternsNorPaths)
{
    for (const LevelType type : {LevelType::TopLevel, LevelType::Child, LevelType::Stream}) {
        // Each turn goes one directory deeper, as the current directory is left at place, so names
        // from the turn before are not in the way.
        storage.MkDir(QEL_ITEXT("place"));
        storage.ChDir(QEL_ITEXT("place"));
        Write(type, QEL_ITEXT("AB"));
        // As a pattern A? would match AB, so this read has to miss; the write after it makes an
        // entry of its own and leaves AB as it is.
        EXPECT_EQ(Read(type, QEL_ITEXT("A?")).error, ERROR_FILE_OPEN);
        EXPECT_EQ(Write(type, QEL_ITEXT("A?")).error, ERROR_NONE);
        for (const QelIChar* name : {QEL_ITEXT("."), QEL_ITEXT(".."), QEL_ITEXT("~Box"), QEL_ITEXT("AB~x")})
            EXPECT_EQ(Write(type, name).error, ERROR_FILE_OPEN);
        EXPECT_EQ(Read(type, QEL_ITEXT("AB")).error, ERROR_NONE);
    }
}

TEST_F(Persistence, AMissLeavesNoTraceAndAChildOfAnotherClassIsOne)
{
    Write(LevelType::TopLevel, QEL_ITEXT("Main"));
    Write(LevelType::Child, QEL_ITEXT("Edit"));
    // Starts away from the root, so that a miss which forgot to restore the directory would show.
    storage.ChDir(QEL_ITEXT("~Box"));
    for (const LevelType type : {LevelType::TopLevel, LevelType::Child, LevelType::Stream}) {
        EXPECT_EQ(Read(type, QEL_ITEXT("missing")).error, ERROR_FILE_OPEN);
        EXPECT_EQ(storage.GetCWD(), QEL_ITEXT("~Box"));
    }
    EXPECT_FALSE(Holds(storage, QEL_ITEXT("missing")));

    const QelIChar* other = QEL_ITEXT("Other");
    storage.ChDir(QEL_ITEXT("~"));
    // The entry exists but carries the tag of Box, so a read as Other misses it, while a write as
    // Other replaces it, tag included.
    EXPECT_EQ(Level(persistence, LevelType::Child, QEL_ITEXT("Edit"), FILE_READ, other).error, ERROR_FILE_OPEN);
    EXPECT_EQ(Level(persistence, LevelType::Child, QEL_ITEXT("Edit"), FILE_REPLACE, other).error, ERROR_NONE);
    EXPECT_TRUE(Holds(storage, QEL_ITEXT("~Edit"), {other}));

    // With no file system left there is nowhere to write.
    persistence.SubtractFileSystems();
    EXPECT_EQ(Write(LevelType::Stream, box).error, ERROR_FILE_OPEN);
}

TEST_F(Persistence, AnObjectJoinsItsClassAndItsPartsFollowIt)
{
    QelStorage second;
    // The class directory exists in the second storage alone, so Main goes there although the
    // other storage was added first, and its child and stream follow it.
    second.MkDir(box);
    QelDataPersistence other(&second);
    persistence.Merge(other);
    EXPECT_TRUE(other.FileSystems().empty());
    {
        const Level top = Write(LevelType::TopLevel, QEL_ITEXT("Main"));
        Write(LevelType::Child, QEL_ITEXT("Edit"));
        Write(LevelType::Stream, QEL_ITEXT("value"));
    }
    EXPECT_FALSE(Holds(storage, QEL_ITEXT("*")));
    EXPECT_TRUE(Holds(second, QEL_ITEXT("~Box~Main~Edit")));

    const Level top = Read(LevelType::TopLevel, QEL_ITEXT("Main"));
    EXPECT_EQ(Read(LevelType::Stream, QEL_ITEXT("value")).error, ERROR_NONE);
}

TEST_F(Persistence, AFailedWriteStaysUntilTheOutermostObjectEnds)
{
    {
        const Level top = Write(LevelType::TopLevel, QEL_ITEXT("Main"));
        const host::IoFault fault(0);
        Write(LevelType::Child, QEL_ITEXT("lost"));
        // A later write that goes well must not wipe out the error of the lost one.
        Write(LevelType::Child, QEL_ITEXT("fine"));
    }
    EXPECT_EQ(persistence.Error(), ERROR_FILE_WRITE);

    // A new outermost object opens normally in spite of the earlier failure.
    const Level top = Write(LevelType::TopLevel, QEL_ITEXT("Main"));
    EXPECT_EQ(top.error, ERROR_NONE);
    // objectData is the stream of Main itself, so a child of that name is refused and cannot
    // replace it.
    EXPECT_EQ(Write(LevelType::Child, QEL_ITEXT("objectData")).error, ERROR_FILE_OPEN);
    EXPECT_TRUE(Holds(storage, QEL_ITEXT("~Box~Main~objectData")));
}

TEST_F(Persistence, BaseClassesJoinALevelAndNestingIsLimited)
{
    // The second push comes before any file is opened, so the base class joins the level: the
    // class stays Box and the depth 1, yet it still needs a pop of its own.
    persistence.PushLevel(box, boxID, LevelType::Child).PushLevel(QEL_ITEXT("Base"), 1, LevelType::Stream);
    EXPECT_EQ(persistence.CurrentClassID(), boxID);
    EXPECT_EQ(persistence.PopLevel().Depth(), 1);
    EXPECT_EQ(persistence.PopLevel().CurrentClassID(), ID_END);

    // Levels beyond 40 fail to open but still count, so each needs its pop before the directory is
    // back at the root.
    for (int depth = 1; depth <= 45; ++depth) {
        persistence.PushLevel(box, boxID, LevelType::Child);
        EXPECT_EQ(persistence.OpenFile(box, FILE_REPLACE), depth <= 40 ? ERROR_NONE : ERROR_FILE_OPEN);
    }
    while (persistence.Depth() > 0)
        persistence.PopLevel();
    EXPECT_EQ(persistence.Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(storage.GetCWD(), QEL_ITEXT("~"));
}

TEST_F(Persistence, TheFirstRowOfANameHoldsAndTablesMerge)
{
    int first = 0;
    int second = 0;
    // Rows up to the one with ID_END count; the user objects end at a null name.
    const QelDataConstructorEntry classes[] = {{boxID, box, QelScrollData::Read}, {ID_END, nullptr, nullptr}};
    const QelUserObjectEntry objects[] = {{QEL_ITEXT("a"), &second}, {QEL_ITEXT("b"), &second}, {nullptr, nullptr}};
    QelObjectPersistence other(nullptr, classes, nullptr, nullptr, nullptr, objects);
    persistence.AddUserObject(QEL_ITEXT("a"), &first);
    persistence.Merge(other);

    EXPECT_EQ(persistence.GetUserObject(QEL_ITEXT("a")), &first);
    // The merged row for a was not taken, as that name was already known, so the second object is
    // found under b alone.
    EXPECT_EQ(View(persistence.UserObjectName(&second)), QEL_ITEXT("b"));
    // Adding a known class name returns the existing row, with its old ID, and ignores the new
    // values.
    EXPECT_EQ(persistence.AddDataConstructor(box, 1, nullptr).classID, boxID);
    EXPECT_EQ(View(persistence.ConstructorClassName(boxID)), box);
    EXPECT_TRUE(persistence.SubtractDataConstructor(0, box));
    EXPECT_EQ(persistence.GetDataConstructor(boxID, box), nullptr);
}

} // namespace
} // namespace qel
