/*
 * Feeds definition text to ParseDefinition through string streams and compares the maps, lead
 * bytes, warnings and errors that come back. Parsed does the whole parse in its constructor and
 * keeps the results for the tests to read. A parse that fails leaves no definition, so Pairs is
 * for text that parses.
 */
#include "mapbuilder/definition.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace qel::mapbuilder {
namespace {

struct Parsed {
    explicit Parsed(const std::string& text, Columns columns = {})
    {
        std::istringstream input(text);
        definition = ParseDefinition(input, columns, warnings, errors);
    }

    /// Every {Unicode, local} pair of the Unicode map.
    std::vector<std::pair<int, int>> Pairs() const
    {
        // value() throws when the parse failed, so a bad text ends the test here instead of
        // reading an empty optional.
        const CodeMap& map = definition.value().unicodeToLocal;
        std::vector<std::pair<int, int>> pairs;
        for (int key = 0; key < CodeMap::size; ++key) {
            if (map.Has(key))
                pairs.emplace_back(key, map.entries[key]);
        }
        return pairs;
    }

    std::ostringstream warnings;
    std::ostringstream errors;
    std::optional<Definition> definition;
};

using Pairs = std::vector<std::pair<int, int>>;

TEST(Definition, MapsOnlyTheLinesThatSaySomething)
{
    const std::string longComment = "# " + std::string(2000, 'x') + "\n";
    // 0102 is octal, which is 0x42. The last line has no line end, takes \xA0 as a separator and
    // keeps the low 16 bits: 0x10007 becomes 7 and 70000 becomes 4464. Lines with fewer than two
    // numbers map nothing, and neither does 1 1 before the first keyword.
    const Parsed parsed("1 1\nLEADIN\r\n0x81 0x9F\r\n\r\nMAPPING\n0x41 0102 # capital\n# 2 2\n3 # 3\n* 4\n5 *\n6\n" +
                        longComment +
                        "\t0x10007\xA0"
                        "70000 more");
    EXPECT_EQ(parsed.errors.str(), "");
    EXPECT_EQ(parsed.Pairs(), (Pairs{{7, 70000 & 0xFFFF}, {0x41, 0x42}}));
    EXPECT_EQ(parsed.definition->localToUnicode.entries[0x42], 0x41);
}

TEST(Definition, ColumnsComeInAnyOrderButBytePairsComeFirst)
{
    const Parsed parsed("LEADIN\n1 2\n0x81 0x9F 0\nREPLACE\n0x3F x 0x25A1\nMAP\n0x82 * 0xE9\n",
                        {.unicode = 3, .local = 1});
    EXPECT_EQ(parsed.Pairs(), (Pairs{{0xE9, 0x82}}));
    EXPECT_TRUE(std::ranges::equal(parsed.definition->leadBytes.Pairs(), std::vector<QelBytePair>{{0x81, 0x9F}}));
    EXPECT_EQ(parsed.definition->unicodeToLocal.replacement, 0x3F);
    EXPECT_EQ(parsed.definition->localToUnicode.replacement, 0x25A1);
}

TEST(Definition, AShiftLineAlsoMaps)
{
    const Parsed parsed("SHIFT\n0x0E 0x0F\n");
    EXPECT_EQ(parsed.Pairs(), (Pairs{{0x0E, 0x0F}}));
    EXPECT_TRUE(parsed.definition->leadBytes.IsShift());
}

TEST(Definition, LaterLinesWinAndWarnUntilToldNotTo)
{
    // A local code of 0 does not count as used, so 0xAB 0xCD brings no warning but 0xAB 3 does.
    // Then 4 0xCD warns about the local code. After NO_WARNINGS, 4 3 reuses both of its codes
    // silently.
    const Parsed parsed("LEADIN\n1 1\nMAP\n0xAB 0\n0xAB 0xCD\n0xAB 3\n4 0xCD\nNO_WARNINGS\n4 3\n");
    EXPECT_EQ(parsed.warnings.str(),
              "Warning, Unicode 0xab value already used\nWarning, hardware 0xcd value already used\n");
    EXPECT_EQ(parsed.Pairs(), (Pairs{{4, 3}, {0xAB, 3}}));
}

TEST(Definition, ReportsEveryError)
{
    std::string tooManyRanges = "LEADIN\n";
    for (int i = 0; i < 21; ++i)
        tooManyRanges += "1 2\n";

    // The unknown word Map also keeps 1 2 from counting as a lead range, hence the second message.
    const std::pair<std::string, std::string> cases[] = {
        {"LEADIN\nMap\n1 2\n", "Unrecognized (Map) keyword\nSHIFT or LEADIN must be defined\n"},
        {"MAP\r\nLead\r\n", "Unrecognized (Lead) keyword\nSHIFT or LEADIN must be defined\n"},
        {"SHIFT\n1 2\nLEADIN\n3 4\n", "Error, LEADIN defined after a SHIFT\n"},
        {"SHIFT\n1 2\n3 4\n", "Error, SHIFT defined after a LEADIN or SHIFT\n"},
        {"LEADIN\n1 2\nSHIFT\n3 4\n", "Error, SHIFT defined after a LEADIN or SHIFT\n"},
        {tooManyRanges, "Error, more than 20 LEADIN ranges\n"},
    };
    for (const auto& [text, message] : cases) {
        const Parsed parsed(text);
        EXPECT_EQ(parsed.errors.str(), message);
        EXPECT_FALSE(parsed.definition) << text;
    }
}

TEST(Definition, RandomTextFailsOnlyWithAMessage)
{
    const std::string pieces[] = {"\nLEADIN\n",
                                  "\nSHIFT\n",
                                  "\nMAP\n",
                                  "\nREPLACE\n",
                                  "\n",
                                  "\n",
                                  " ",
                                  " ",
                                  "\r",
                                  "#",
                                  "*",
                                  "-",
                                  "0x",
                                  "65535",
                                  "99999999999999999999",
                                  "\xFF",
                                  std::string(1, '\0')};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto anyColumn = [&] { return static_cast<int>(1 + random() % 3); };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 80; ++i)
            text += pieces[random() % std::size(pieces)];
        const Parsed parsed(text, {anyColumn(), anyColumn()});
        EXPECT_EQ(parsed.definition.has_value(), parsed.errors.str().empty());
    }
}

} // namespace
} // namespace qel::mapbuilder
