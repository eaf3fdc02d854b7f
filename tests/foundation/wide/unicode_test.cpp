/*
 * Checks the tables of 16-bit characters for case, character classes and digit values. Case pairs
 * are compared with the C library over the whole range, while classes and digits are checked by
 * samples, including characters that just miss a class.
 */
#include "foundation/wide/unicode.hpp"

#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

namespace qel {
namespace {

TEST(Unicode, CasePairsGoBothWaysAndAgreeWithTheCLibrary)
{
    // The tables are compared with this locale and not with the one the process runs in, and the
    // test cannot go on without it.
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_TRUE(unicode);

    int pairs = 0;
    // An int counter can pass 0xFFFF and end the loop, where a char16_t would wrap to 0.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto lower = static_cast<char16_t>(code);
        const char16_t upper = WideToUpper(lower);
        if (upper == lower)
            continue;
        ++pairs;
        SCOPED_TRACE(code);
        EXPECT_EQ(WideToLower(upper), lower);
        EXPECT_TRUE(WideIsLower(lower) && !WideIsUpper(lower) && WideIsUpper(upper) && !WideIsLower(upper));
        // Unicode has since given the capital of the reversed e another partner.
        EXPECT_EQ(upper, lower == u'ɘ' ? u'Ǝ' : towupper_l(lower, unicode));
    }
    // Fixes the size of the table, since a pair lost from it would merely be skipped above.
    EXPECT_EQ(pairs, 660);
    freelocale(unicode);
}

TEST(Unicode, CharactersFallIntoTheirClasses)
{
    const struct {
        bool (*test)(char16_t);
        std::u16string_view members, others;
    } classes[] = {
        {IsControl, u"\x1F\x80\u200C\u206F", u" \x7F\u200B"},
        {IsSpace, u"\t\r\xA0\u200B\uFEFF", u"\x85\u200C"},
        {IsPunct, u"!¿、\uFF63", u"#+×a"},
        {WideIsCombining, u"\u0300\u0E31\uFE23", u"\u0346e"},
        {IsLower, u"aßÿяﬀ", u"AŸ÷"},
        {IsUpper, u"AİŸЯ", u"aß×"},
        {IsAlnum, u"zΩ５", u"_漢"},
        {IsXDigit, u"09aF", u"g５²"},
        {IsGraph, u"!漢", u" \u3000\n"},
    };
    for (const auto& each : classes) {
        for (const char16_t member : each.members)
            EXPECT_TRUE(each.test(member)) << int{member};
        for (const char16_t other : each.others)
            EXPECT_FALSE(each.test(other)) << int{other};
    }
    // Both letters have a case but no partner in the table, so they come back unchanged.
    EXPECT_EQ(ToUpper(u'ß'), u'ß');
    EXPECT_EQ(ToLower(u'İ'), u'İ');
    EXPECT_EQ(StringCompareNoCase(u"Привет ÿ", u"пРИВЕТ Ÿ"), 0);
}

TEST(Unicode, DigitsHaveValues)
{
    // Some characters stand for more than nine, so a caller cannot take the value for a single
    // decimal digit. No digit gives -1.
    const std::pair<char16_t, int> cases[] = {{u'7', 7},  {u'¹', 1},     {u'⅕', 3},      {u'٩', 9},
                                              {u'五', 5}, {u'千', 1000}, {u'萬', 10000}, {u'A', -1}};
    for (const auto& [digit, value] : cases)
        EXPECT_EQ(WideDigitValue(digit), value);

    int row = 0;
    WideDigitValue(u'５', &row);
    EXPECT_EQ(row, 41);
    // A character that is no digit sets the row too, to 42, one past the row of the fullwidth
    // digits.
    WideDigitValue(u'x', &row);
    EXPECT_EQ(row, 42);
}

} // namespace
} // namespace qel
