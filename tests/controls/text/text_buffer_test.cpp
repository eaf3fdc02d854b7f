#include "controls/text/text_buffer.hpp"

#include <gtest/gtest.h>

#include <random>

namespace qel {
namespace {

/// Every character is 10 pixels wide, and a line takes that many of them.
TextMetrics Columns(int count)
{
    TextMetrics metrics{.wrapWidth = 10 * count + 1};
    metrics.characterWidths.fill(10);
    return metrics;
}

std::string Lines(const TextBuffer& buffer)
{
    std::string result;
    for (int line = 0; line < buffer.LineCount(); ++line)
        result.append(buffer.Line(line)) += '|';
    return result;
}

TEST(TextBuffer, BreaksLinesAtWords)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", 5, "|"},
        {"one two three", 7, "one two |three|"},
        {"one    two", 4, "one    |two|"},
        {"a unbreakable b", 5, "a |unbre|akabl|e b|"},
        {"a\rb\nc\r\n\r\nd\n", 5, "a|b|c||d||"},
        {"no room\nat all", 0, "no room|at all|"},
    };
    for (const auto& [text, columns, lines] : cases)
        EXPECT_EQ(Lines(TextBuffer(text, Columns(columns))), lines);
}

TEST(TextBuffer, AnIndexCountsALineBreakTwiceAndAWrapNever)
{
    const TextBuffer buffer("ab cd\ne", Columns(3));
    EXPECT_EQ(buffer.StoredText(0, buffer.Length()), "ab cd\r\ne");
    EXPECT_EQ(buffer.PositionOf(buffer.OffsetOfIndex(3)), (TextPosition{1, 0}));
    EXPECT_EQ(buffer.PositionOf(buffer.OffsetOfIndex(7)), (TextPosition{2, 0}));
    EXPECT_EQ(buffer.OffsetOfIndex(-1), 0);
    EXPECT_EQ(buffer.OffsetOfIndex(99), buffer.Length());
}

TEST(TextBuffer, EditsLeaveTheLinesThatLoadingGives)
{
    constexpr const char* pieces[] = {"", "", "a", " ", "\n", "word ", "two\nlines", "a_very_long_word", "   "};
    std::mt19937 random(1);
    TextBuffer buffer("", Columns(8));
    std::string model;
    for (int step = 0; step < 2000; ++step) {
        const int from = static_cast<int>(random() % (model.size() + 1));
        const int to = std::min(from + static_cast<int>(random() % 11), buffer.Length());
        const char* piece = pieces[random() % std::size(pieces)];
        buffer.Replace(from, to, piece);
        model.replace(from, to - from, piece);
        ASSERT_EQ(buffer.Characters(), model);
        ASSERT_EQ(Lines(buffer), Lines(TextBuffer(model, Columns(8)))) << step;
    }
}

} // namespace
} // namespace qel
