/*
 * Checks how the designer's file keeps its entries: which names are valid, that rewriting and
 * renaming preserve order, that paths are taken literally, and how derived class names lead to a
 * framework class. The fixture writes buttons through the persistence and lists the entries
 * straight from the storage, so both layers are seen at work on one file.
 */
#include "designer/protocol/designer_persistence.hpp"

#include "application/built_in_classes.hpp"
#include "designer/protocol/codes.hpp"
#include "support/temporary_directory.hpp"
#include "windows/button/button.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

struct DesignerFile : testing::Test {
    std::vector<QelIString> Names(const StoragePath& path)
    {
        std::vector<QelIString> names;
        for (const StoredEntry& entry : storage.Entries(path))
            names.push_back(entry.name);
        return names;
    }

    bool WriteButton(const char* name, const StoragePath& path)
    {
        QelButton button(0, 0, 10, 1, name);
        button.SetStringID(name);
        return persistence.WriteObject(button, path);
    }

    // The order of these members matters: the directory must exist before the file is created in
    // it, and the persistence refers to the storage.
    test::TemporaryDirectory directory;
    QelDesignerStorage storage{"a.vdf", FILE_REPLACE};
    QelDesignerPersistence persistence{storage, builtInDataClasses, builtInObjectClasses};
    const StoragePath window{"QelWindow", "Main"};
};

TEST(TypedName, CannotLeadAnywhereElseInTheFile)
{
    for (const char* name : {"", ".", "..", "objectData", "a~b", "a*", "?"})
        EXPECT_FALSE(IsValidName(name)) << name;
    // The longest valid name has 63 characters.
    EXPECT_FALSE(IsValidName(QelIString(64, 'a')));
    EXPECT_TRUE(IsValidName(QelIString(63, 'a')));
}

TEST_F(DesignerFile, AnObjectKeepsItsPlaceWhenItIsWrittenAnewOrRenamed)
{
    // The second "B" and "A" overwrite their entries where they stand, so the order stays A, B, C.
    for (const char* name : {"A", "B", "C", "B", "A"})
        ASSERT_TRUE(WriteButton(name, window));
    EXPECT_THAT(Names(window), ElementsAre("A", "B", "C"));

    EXPECT_TRUE(storage.MoveEntry(window / "A", window / "Z"));
    // A name that is taken is refused, so "C" isn't lost to the move.
    EXPECT_FALSE(storage.MoveEntry(window / "B", window / "C"));
    EXPECT_THAT(Names(window), ElementsAre("Z", "B", "C"));
    EXPECT_STREQ(persistence.ReadObject(window / "B")->Text(), "B");
}

TEST_F(DesignerFile, APathIsNeverAPatternAndNeverClimbs)
{
    ASSERT_TRUE(WriteButton("A", window));
    for (const char* name : {"*", "..", ""}) {
        EXPECT_FALSE(storage.RemoveEntry(window / name)) << name;
        EXPECT_FALSE(persistence.ReadObject(window / name)) << name;
    }
    EXPECT_FALSE(WriteButton("B", window / ".."));
    EXPECT_THAT(Names({"QelWindow"}), ElementsAre("Main"));
    EXPECT_THAT(Names(window), ElementsAre("A"));
}

TEST_F(DesignerFile, DerivedNamesAreStoredAndFollowedToAFrameworkClass)
{
    EXPECT_TRUE(persistence.WriteDerivedClasses());
    EXPECT_THAT(Names({}), ElementsAre());

    // "B" leads through "A" to QelWindow, while "X" and "Y" lead to each other and "C" leads into
    // that circle.
    for (const auto& [derived, base] : {std::pair{"A", "QelWindow"}, {"B", "A"}, {"X", "Y"}, {"Y", "X"}, {"C", "X"}})
        persistence.AddDerivedClass(derived, base);
    // A second reader on the same storage proves that the names come from the file and not from
    // the first one's memory.
    QelDesignerPersistence reader(storage, builtInDataClasses, builtInObjectClasses);
    EXPECT_EQ(reader.BaseClassName("B"), "QelWindow");
    EXPECT_EQ(reader.BaseClassID("B"), ID_WINDOW);
    EXPECT_EQ(reader.BaseClassName("QelButton"), "QelButton");
    EXPECT_EQ(reader.BaseClassID("X"), ID_DERIVED_CLASS);
    // A circle ends at the first name that comes round again.
    EXPECT_EQ(reader.BaseClassName("X"), "X");
    EXPECT_EQ(reader.BaseClassName("C"), "X");
    EXPECT_FALSE(reader.GetObjectConstructor(0, "X"));
}

} // namespace
} // namespace qel::designer
