/*
 * Checks decimal numbers with eight places by printing each result and comparing the text, so that
 * no rounding of a double can hide a wrong digit. Big turns text into a number and Shown turns it
 * back. The tests cover arithmetic, the errors for results that do not fit, and printing and
 * parsing, which also run under a locale with other separators and signs.
 */
#include "foundation/values/bignum_data.hpp"
#include "support/format_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qel {
namespace {

QelBignumData Big(const std::string& text)
{
    return QelBignumData(Internal(text).c_str());
}

// The plain %B writes all eight decimals, so an error in the last place is visible.
std::string Shown(const QelBignumData& number, const char* format = "%B")
{
    const QelIString text = number.FormattedText(Internal(format).c_str());
    return {text.begin(), text.end()};
}

TEST(Bignum, ArithmeticIsExact)
{
    // Quotients are cut after eight places, and % gives what such a quotient leaves over: -1 / 3
    // is -0.33333333, times 3 is -0.99999999, which leaves -0.00000001. For 7 % 2 the quotient 3.5
    // is exact, so nothing is left. Round takes halves away from zero.
    const std::pair<QelBignumData, const char*> cases[] = {
        {Big("0.1") + 0.2, "0.30000000"},
        {1 - Big("3"), "-2.00000000"},
        {Big("-2.5") + 2.5, "0.00000000"},
        {Big("12345678.12345678") * Big("87654321.87654321"), "1082152044017678.55570796"},
        {Big("0.00000001") * -0.5, "-0.00000001"},
        {0 * Big("-5"), "0.00000000"},
        {Big("2") / -3, "-0.66666666"},
        {Big("1") / 0.0001, "10000.00000000"},
        {Big("-1") % 3, "-0.00000001"},
        {Big("7") % 2, "0.00000000"},
        {Round(Big("-2.345"), 2), "-2.35000000"},
        {Round(Big("1250"), -2), "1300.00000000"},
        {Round(Big("-0.4"), 0), "0.00000000"},
        {Truncate(Big("2.349"), 2), "2.34000000"},
        {Ceil(Big("2.00000001")), "3.00000000"},
        {Ceil(Big("-2.5")), "-2.00000000"},
        {Floor(Big("-2.00000001")), "-3.00000000"},
        {Abs(QelBignumData(std::numeric_limits<int>::min())), "2147483648.00000000"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Shown(number), expected);

    EXPECT_LT(Big("-10").Value(), Big("-9").Value());
    EXPECT_TRUE(Big("0").Compare(-1, true, false, false));
    EXPECT_EQ(static_cast<int>(Big("-123456789.9")), -123456789);
}

TEST(Bignum, ReportsWhatDoesNotFit)
{
    const QelBignumData largest = Decimal(false, std::string(32, '9'), "99999999");
    const auto expectOverflow = [](const QelBignumData& result, const QelBignumData& left) {
        EXPECT_EQ(result.Error(), ERROR_OUT_OF_RANGE);
        EXPECT_EQ(Shown(result), Shown(left));
    };
    // The sum does not keep its left operand: the carry out of the 32nd digit is lost, and only
    // 0.99999999 remains beside the error. The products and quotients below do keep theirs.
    expectOverflow(largest + 1, 0.99999999);
    expectOverflow(largest * largest, largest);
    expectOverflow(largest / 0.5, largest);
    expectOverflow(Round(largest, 2), largest);
    expectOverflow(Big("10") /= 0, 10);
    expectOverflow(Big("10") % 0.00009999, 10);

    EXPECT_EQ(QelBignumData(1e31).Error(), ERROR_INVALID);
    EXPECT_EQ(QelBignumData(std::nan("")).Error(), ERROR_INVALID);
    EXPECT_EQ(static_cast<double>(QelBignumData(-9e30)), -9e30);
}

TEST(Bignum, PrintsInTheLocale)
{
    // Printing cuts surplus decimals instead of rounding them: 1234.5 gives 1,234 and 1.239 gives
    // 1.23.
    EXPECT_EQ(Shown(1234.5, "%,.0B"), "1,234");
    EXPECT_EQ(Shown(1.239, "%-6.2B|"), "1.23  |");
    EXPECT_EQ(Shown(-1234.5, "%$,@13B"), "  ($1,234.50)");
    EXPECT_EQ(Shown(1, "%+ $.9B"), "+$1.000000000");
    EXPECT_EQ(Shown(1, "% $B"), "$ 1.00");

    CommaLocale locale;
    // Groups are counted from the decimal separator and the last size repeats: 12345678 splits
    // into 678, 45, 23 and 1.
    locale.monGrouping = {3, 2};
    EXPECT_EQ(Shown(-12345678.9, "%$,B"), "-1.23.45.678,90 DM");
}

TEST(Bignum, ParsesAmountsAndRefusesTheRest)
{
    EXPECT_EQ(Shown(Big(" (12.5)")), "-12.50000000");
    EXPECT_EQ(Shown(Big("$ 1,234.123456789-")), "-1234.12345678");

    QelBignumData number(7);
    for (const std::string& text : {std::string("abc"), std::string("-.")})
        EXPECT_EQ(number.SetText(Internal(text).c_str()), ERROR_INVALID) << text;
    // Text is held to a tighter limit than arithmetic: 31 digits are refused here, though a
    // computed number can have 32.
    EXPECT_EQ(number.SetText(Internal(std::string(31, '1')).c_str()), ERROR_OUT_OF_RANGE);
    EXPECT_EQ(number.Value(), Decimal(7));

    CommaLocale locale;
    // An empty sign could be found at any place in a text, yet the amount must still read as
    // positive.
    locale.negativeSign.clear();
    locale.thousandsSeparator = QEL_ITEXT(" ");
    EXPECT_EQ(static_cast<double>(Big("1 234,5 DM")), 1234.5);
}

} // namespace
} // namespace qel
