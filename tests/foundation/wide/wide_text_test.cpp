/*
 * Checks the functions for zero-terminated 16-bit text: copying, comparing, searching, cutting
 * tokens and reading numbers. The number tests also check where reading stops, because a caller
 * goes on from there. Buffers filled with dots show exactly which units a copy has written.
 */
#include "foundation/wide/wide_number.hpp"
#include "foundation/wide/wide_string.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

using namespace std::string_literals;

TEST(WideString, CopiesAndJoinsWithinTheCount)
{
    std::u16string buffer = u"........";
    // A short source is filled up with zeros to the count. A source that reaches the count, as
    // below, gets no terminator.
    WideStrCopyN(buffer.data(), u"ab", 4);
    EXPECT_EQ(buffer, u"ab\0\0...."s);
    WideStrCopyN(buffer.data(), u"uvwxyz", 4);
    EXPECT_EQ(buffer, u"uvwx....");
    WideStrCat(WideStrCatN(WideStrCopy(buffer.data(), u"α"), u"βγδ", 2), u"ω");
    EXPECT_EQ(buffer, u"αβγω\0..."s);
}

TEST(WideString, ComparesSignedUnits)
{
    EXPECT_EQ(WideStrCompare(u"abc", u"abc"), 0);
    EXPECT_EQ(WideStrCompare(u"ab", u"abc"), -'c');
    EXPECT_EQ(WideStrCompareN(u"abc", u"abd", 2), 0);
    // Units compare as signed 16-bit numbers, so 0xFF21 is negative and sorts before 'A'.
    EXPECT_GT(WideStrCompare(u"A", u"\uFF21"), 0);
    // 0x9000 counts as -0x7000, which makes the difference 0xE000, too large for a signed 16-bit
    // result.
    EXPECT_GT(WideStrCompare(u"\u7000", u"\u9000"), 0) << "the difference must not wrap, or there is no order";
}

TEST(WideString, Searches)
{
    const char16_t* text = u"aabcab";
    EXPECT_EQ(WideStrChr(text, 'b'), text + 2);
    EXPECT_EQ(WideStrRChr(text, 'a'), text + 4);
    EXPECT_EQ(WideStrRChr(text, 0), text + 6);
    EXPECT_EQ(WideStrChr(text, 'x'), nullptr);
    EXPECT_EQ(WideStrStr(text, u"ab"), text + 1);
    EXPECT_EQ(WideStrStr(text, u""), text);
    EXPECT_EQ(WideStrPBrk(text, u"xc"), text + 3);
    EXPECT_EQ(WideStrPBrk(text, u"x"), nullptr);
    EXPECT_EQ(WideStrSetLastIndex(text, u"bxa"), 4U);
    // When nothing is found the result is the length of the text, not -1.
    EXPECT_EQ(WideStrSetLastIndex(text, u"x"), 6U);
}

TEST(WideString, CutsTokens)
{
    // Separators before a token are skipped, so ",;" gives no empty token. In "a,," the second
    // comma is skipped too, and the empty rest counts as a token, while "a," leaves nothing after
    // its token.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u",a,;b", u"[a][b]"}, {u"a,", u"[a]"}, {u"a,,", u"[a][]"}, {u"", u""}};
    // Takes a copy of each case, because cutting writes terminators into the text. Passing null
    // goes on after the token before.
    for (auto [text, expected] : cases) {
        std::u16string tokens;
        for (char16_t* token = WideStrTok(text.data(), u",;"); token; token = WideStrTok(nullptr, u",;"))
            tokens += u"["s + token + u"]";
        EXPECT_EQ(tokens, expected);
    }
}

TEST(WideNumber, ReadsIntegers)
{
    // Radix 0 goes by the prefix, so "0178" is octal and stops before the 8. A prefix without
    // digits takes nothing. Too large a number stops at the limit of its type but its digits are
    // still taken. In 三百 the second character multiplies: 3 * 100.
    const struct {
        const char16_t* text;
        int radix;
        std::int32_t asSigned;
        std::uint32_t asUnsigned;
        int taken;
    } cases[] = {
        {u"\u3000 -0x1A", 0, -26, 0xFFFFFFE6, 7},
        {u"0x", 16, 0, 0, 0},
        {u"0178", 0, 15, 15, 3},
        {u"+zZ!", 36, 1295, 1295, 3},
        {u"４２a", 10, 42, 42, 2},
        {u"三百", 10, 300, 300, 2},
        {u"-2147483648", 10, INT32_MIN, 0x80000000, 11},
        {u"4294967294", 10, INT32_MAX, 0xFFFFFFFE, 10},
        {u"-99999999999999999999 ", 10, INT32_MIN, UINT32_MAX, 21},
        {u"4294968萬", 10, INT32_MAX, UINT32_MAX, 8},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const char16_t* end = nullptr;
        EXPECT_EQ(WideStrToLong(each.text, &end, each.radix), each.asSigned);
        EXPECT_EQ(end - each.text, each.taken);
        EXPECT_EQ(WideStrToULong(each.text, nullptr, each.radix), each.asUnsigned);
    }
}

TEST(WideNumber, ReadsTheNearestDouble)
{
    // 9007199254740993 lies midway between two doubles and goes to the even one below, while a
    // tiny fraction more must tip it upwards. An exponent without digits is left unread, and so
    // are hexadecimal digits and "inf".
    const struct {
        const char16_t* text;
        double value;
        int taken;
    } cases[] = {
        {u"\t0.1", 0.1, 4},
        {u"-.5E+3x", -500, 6},
        {u"5.e-", 5, 2},
        {u"9007199254740993", 9007199254740992.0, 16},
        {u"9007199254740993.0000000001", 9007199254740994.0, 27},
        {u"4.9e-324", 4.9e-324, 8},
        {u"1e0000000002", 100, 12},
        {u"-1e99999999999", -HUGE_VAL, 14},
        {u"1e-400", 0, 6},
        {u"0x10", 0, 1},
        {u"-.e5", 0, 0},
        {u"inf", 0, 0},
        {u"\u00A01", 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const char16_t* end = nullptr;
        // Compares exactly, since a result one step away from the nearest double would be wrong.
        EXPECT_EQ(WideStrToDouble(each.text, &end), each.value);
        EXPECT_EQ(end - each.text, each.taken);
    }
}

} // namespace
} // namespace qel
