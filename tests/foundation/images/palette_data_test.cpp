/*
 * Checks tables that map a part of an object and its state to a palette. Rows are searched from
 * the front, so SetPalette keeps particular rows ahead of general ones, and a last row for any
 * part in any state closes the table. A static table is shared until the first change, and a
 * damaged stored one is replaced by an empty table.
 */
#include "foundation/images/palette_data.hpp"
#include "support/format_support.hpp"
#include "support/scratch_storage.hpp"

#include <gmock/gmock.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr QelPaletteStruct redText{.foreground = RED};
constexpr QelPaletteEntry classTable[] = {
    {PALETTE_TEXT | PALETTE_OUTLINE, STATE_FOCUSED | STATE_ACTIVE, SolidPalette(WHITE, BLUE)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
};

std::vector<QelPaletteEntry> RowsOf(const QelPaletteData& data)
{
    return {data.Rows().begin(), data.Rows().end()};
}

TEST(PaletteData, KeepsParticularRowsAheadOfGeneralOnes)
{
    const QelPaletteEntry background{PALETTE_BACKGROUND, STATE_ANY, redText};
    const QelPaletteEntry enabledText{PALETTE_TEXT, STATE_ENABLED, redText};
    const QelPaletteEntry enabledBackground{PALETTE_BACKGROUND, STATE_ENABLED, redText};
    const QelPaletteEntry anyActive{PALETTE_ANY, STATE_ACTIVE, redText};
    QelPaletteData data;
    const UpdateCounter updates(data);
    for (const QelPaletteEntry& row : {background, anyActive, enabledText, enabledBackground})
        data.SetPalette(row.objectType, row.state, row.palette);

    // Without this order background would match first and hide enabledBackground, and anyActive
    // could do the same to enabledText. The last element is the closing row, which holds no
    // palette yet.
    EXPECT_THAT(RowsOf(data), ElementsAre(enabledBackground, background, enabledText, anyActive, QelPaletteEntry()));
    EXPECT_EQ(updates.count, 4);
    EXPECT_EQ(data.GetPalette(PALETTE_TEXT, STATE_ENABLED), redText);
    EXPECT_EQ(data.GetPalette(PALETTE_TEXT, STATE_NORMAL), unsetPalette);

    // Setting unsetPalette removes a row; where there is none, as for the outline, nothing is
    // added.
    data.SetPalette(PALETTE_BACKGROUND, STATE_ENABLED, unsetPalette);
    data.SetPalette(PALETTE_OUTLINE, STATE_ANY, unsetPalette);
    EXPECT_THAT(RowsOf(data), ElementsAre(background, enabledText, anyActive, QelPaletteEntry()));
}

TEST(PaletteData, SharesAStaticTableUntilItChanges)
{
    QelPaletteData data(classTable, true);
    EXPECT_EQ(QelPaletteData(data).PaletteTable(), classTable);

    // This key is that of the closing row, so its palette changes and no row is added.
    data.SetPalette(PALETTE_ANY, STATE_ANY, redText);
    EXPECT_FALSE(data.StaticData());
    EXPECT_THAT(RowsOf(data), ElementsAre(classTable[0], QelPaletteEntry{PALETTE_ANY, STATE_ANY, redText}));
    data.Clear();
    EXPECT_THAT(RowsOf(data), ElementsAre(QelPaletteEntry()));
}

TEST(PaletteData, ARowMatchesAnyOfItsPartsInAllOfItsStates)
{
    EXPECT_EQ(MatchPalette(classTable, PALETTE_TEXT, STATE_NORMAL | STATE_FOCUSED), &classTable[0]);
    // One of a row's parts is enough, but all its states are needed: STATE_ACTIVE is missing here,
    // so the general row answers.
    EXPECT_EQ(MatchPalette(classTable, PALETTE_TEXT, STATE_FOCUSED), &classTable[1]);
    // A table without any palette set gives null, not a row.
    EXPECT_EQ(MatchPalette(QelPaletteData().PaletteTable(), PALETTE_ANY, STATE_NORMAL), nullptr);
}

TEST(PaletteData, IsStoredAsRowsAndRefusesDamagedOnes)
{
    test::ScratchStorage scratch;
    QelPaletteData data(classTable, true);
    EXPECT_THAT(RowsOf(*scratch.RoundTrip(data)), ElementsAreArray(classTable));
    // A row takes 11 bytes: two for the parts, four for the states and five for the palette.
    const std::string firstRow = "\x09\0\3\0\0\0\x0F\1\0\2\1"s;
    EXPECT_EQ(scratch.Bytes(data.StringID()), "\2\0\0\0"s + firstRow + "\xFF\xFF\0\0\0\0\0\7\0\2\1"s);

    // A count of 1 is refused although its row is complete, since that row does not close the
    // table. The others are no rows at all and two counts far beyond the data.
    for (const std::string& count : {"\0\0\0\0"s, "\1\0\0\0"s, "\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s}) {
        scratch.SetBytes(data.StringID(), count + firstRow);
        const QelPaletteData damaged(data.StringID(), scratch.persistence);
        EXPECT_EQ(damaged.Error(), ERROR_FILE_READ);
        EXPECT_THAT(RowsOf(damaged), ElementsAre(QelPaletteEntry()));
    }
}

} // namespace
} // namespace qel
