/*
 * Holds the text helpers to written-out results and the wildcard matcher to the C library's
 * fnmatch on generated pairs. The tests share no state, so their order does not matter.
 */
#include "foundation/text/text.hpp"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <random>

namespace qel {
namespace {

TEST(Text, ComparesNullAsEmptyAndFoldsAccentedLetters)
{
    EXPECT_EQ(StringCompare(nullptr, QEL_ITEXT("")), 0);
    EXPECT_EQ(StringCompare(QEL_ITEXT("a"), nullptr), 'a');
    EXPECT_GT(StringCompare(QEL_ITEXT("\xE9"), QEL_ITEXT("z")), 0);
    EXPECT_EQ(StringCompareNoCase(QEL_ITEXT("\xC4XY"), QEL_ITEXT("\xE4xy")), 0);
    // In Latin-1 these codes are the multiplication and division signs. They lie 0x20 apart, as a
    // letter and its other case do, yet must not be folded together.
    EXPECT_NE(StringCompareNoCase(QEL_ITEXT("\xD7"), QEL_ITEXT("\xF7")), 0);
    EXPECT_EQ(StringCompareNoCaseN(QEL_ITEXT("abcX"), QEL_ITEXT("ABCY"), 3), 0);
    EXPECT_LT(StringCompareN(QEL_ITEXT("ab"), QEL_ITEXT("abc"), 3), 0);
}

TEST(Text, WildcardsAgreeWithFnmatch)
{
    // The fixed seed repeats the same pairs on every run. Lengths of 0 to 6 bring in empty texts
    // and patterns too.
    std::mt19937 random(1);
    const auto make = [&](std::string_view alphabet) {
        std::string text(random() % 7, ' ');
        for (char& character : text)
            character = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string text = make("ab.*");
        const std::string pattern = make("ab.*?");
        const int difference = WildcardCompare(QelIString(text.begin(), text.end()).c_str(),
                                               QelIString(pattern.begin(), pattern.end()).c_str());
        ASSERT_EQ(difference == 0, fnmatch(pattern.c_str(), text.c_str(), 0) == 0) << text << " against " << pattern;
    }
}

TEST(Text, ManyStarsDoNotTakeForEver)
{
    // The text holds no b, so a matcher that retried every split among the stars would hardly ever
    // finish.
    EXPECT_NE(WildcardCompare(QelIString(500, 'a').c_str(), QEL_ITEXT("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b")), 0);
}

TEST(Text, WritesIntegersInAnyRadix)
{
    EXPECT_EQ(IntegerToText(-42, 10, 4), QEL_ITEXT("-0042"));
    EXPECT_EQ(IntegerToText(INT32_MIN), QEL_ITEXT("-2147483648"));
    EXPECT_EQ(IntegerToText(0, 2), QEL_ITEXT("0"));
    EXPECT_EQ(IntegerToText(-1, 8), QEL_ITEXT("37777777777"));
    // Radix 16 shows the bit pattern without a sign: fffffffe is widened to ten digits with f, not
    // 0.
    EXPECT_EQ(IntegerToText(-2, 16, 10), QEL_ITEXT("fffffffffe"));
}

TEST(Text, ConvertsLineEnds)
{
    // One line end of each kind. CrToCrLf must leave alone a CR that an LF already follows.
    const QelIChar* mixed = QEL_ITEXT("a\r\nb\rc\n");
    EXPECT_EQ(CrLfToLf(mixed), QEL_ITEXT("a\nb\rc\n"));
    EXPECT_EQ(CrLfToCr(mixed), QEL_ITEXT("a\rb\rc\n"));
    EXPECT_EQ(CrToCrLf(mixed), QEL_ITEXT("a\r\nb\r\nc\n"));
    EXPECT_EQ(LfToCrLf(mixed), QEL_ITEXT("a\r\nb\rc\r\n"));
}

} // namespace
} // namespace qel
