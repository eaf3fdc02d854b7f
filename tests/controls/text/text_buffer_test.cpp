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
    TextMetrics unwrapped = Columns(8);
    unwrapped.wrapWidth.reset();
    for (const TextMetrics& metrics : {Columns(8), unwrapped}) {
        std::mt19937 random(1);
        TextBuffer buffer("", metrics);
        std::string model;
        for (int step = 0; step < 2000; ++step) {
            const int from = static_cast<int>(random() % (model.size() + 1));
            const int to = std::min(from + static_cast<int>(random() % 11), buffer.Length());
            const char* piece = pieces[random() % std::size(pieces)];
            buffer.Replace(from, to, piece);
            model.replace(from, to - from, piece);
            ASSERT_EQ(buffer.Characters(), model);
            const TextBuffer loaded(model, metrics);
            ASSERT_EQ(Lines(buffer), Lines(loaded)) << step;
            ASSERT_EQ(buffer.WidestLine(), loaded.WidestLine()) << step;
            ASSERT_EQ(buffer.StoredLength(), loaded.StoredLength(0, loaded.Length())) << step;
        }
    }
}

// A word too long for its line goes on at the start of the next, and the line before it waits for the whole word: a
// change at the start of that next line may let the line before take what is left of the word.
TEST(TextBuffer, AnEditWhereALongWordGoesOnReachesTheLineBeforeTheWord)
{
    TextMetrics metrics = Columns(3);
    metrics.characterWidths['W'] = 30;
    const std::tuple<const char*, int, int, const char*> edits[] = {
        {"a bW", 3, 4, "\n"},
        {"a bW c", 3, 4, " "},
        {"a bW", 3, 4, " x"},
    };
    for (const auto& [text, from, to, piece] : edits) {
        TextBuffer buffer(text, metrics);
        std::string model = text;
        buffer.Replace(from, to, piece);
        model.replace(from, to - from, piece);
        EXPECT_EQ(Lines(buffer), Lines(TextBuffer(model, metrics))) << text;
    }
}

// Typing in a paragraph of many lines lays out, and redraws, only the lines about the change.
TEST(TextBuffer, AnEditInALongParagraphChangesOnlyTheLinesAboutIt)
{
    // Words of many lengths, so that a change of one line's breaks dies out in the lines below.
    std::string paragraph;
    for (int word = 0; word < 2000; ++word)
        paragraph += std::string(1 + word * 7 % 9, 'w') + ' ';
    const int middle = static_cast<int>(paragraph.size()) / 2 + 2;
    const std::tuple<int, int, const char*> edits[] = {
        {middle, middle, "x"},
        {middle, middle, " "},
        {middle, middle + 1, ""},
        {middle - 2, middle - 1, ""},
        {middle, middle, "\n"},
        {middle, middle, "a_very_long_word "},
        {0, 0, "x"},
        {static_cast<int>(paragraph.size()), static_cast<int>(paragraph.size()), "x"},
    };
    const TextBuffer original(paragraph, Columns(22));
    for (const auto& [from, to, piece] : edits) {
        TextBuffer buffer(paragraph, Columns(22));
        const TextBuffer::Edit edit = buffer.Replace(from, to, piece);
        std::string model = paragraph;
        model.replace(from, to - from, piece);
        EXPECT_TRUE(Lines(buffer) == Lines(TextBuffer(model, Columns(22)))) << from << piece;
        EXPECT_LE(edit.lastLine - edit.firstLine, 4) << from << piece;
        for (int line = 0; line < edit.firstLine; line += edit.firstLine / 8 + 1)
            ASSERT_EQ(buffer.Line(line), original.Line(line)) << from << piece;
    }
}

} // namespace
} // namespace qel
