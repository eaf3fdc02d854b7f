/*
 * Checks Sprintf against snprintf where the two agree, and against literal results where its rules
 * differ. Both helpers go through Printed, which converts the format to internal text and the
 * result back to bytes. The locale test changes the fields of one live CommaLocale, and each later
 * call must follow them.
 */
#include "foundation/format/conversions.hpp"
#include "foundation/format/format.hpp"
#include "foundation/values/integer_data.hpp"
#include "support/format_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace qel {
namespace {

template <class... Arguments>
std::string Printed(const char* format, const Arguments&... arguments)
{
    const QelIString text = Sprintf(Internal(format).c_str(), arguments...);
    return {text.begin(), text.end()};
}

template <class... Arguments>
void ExpectAsTheCLibrary(const char* format, Arguments... arguments)
{
    // The longest result here, 1e300 under "%f", takes 308 characters.
    char expected[400];
    std::snprintf(expected, sizeof expected, format, arguments...);
    EXPECT_EQ(Printed(format, arguments...), expected) << format;
}

TEST(Print, AgreesWithTheCLibrary)
{
    ExpectAsTheCLibrary("%5d|%05d|%#x|%e|%g", 42, -42, 255, 12345.678, 0.00001);
    // A negative width from an argument aligns left, a negative precision counts as none, and zero
    // with precision 0 prints no digits: "0007  |1   |0||x|100%".
    ExpectAsTheCLibrary("%-6.4d|%*d|%.*d|%.0d|%c|100%%", 7, -4, 1, -1, 0, 0, 'x');
    for (const int value : {0, 8, -42, 70000, std::numeric_limits<int>::min()}) {
        for (const char* format : {"%i", "%+8d", "%-8d|", "%u", "%#o", "%#08o", "%#010X", "%hd", "%hx"})
            ExpectAsTheCLibrary(format, value);
    }

    std::vector<double> reals = {0, 1.5, 0.0001, 999999.7, 9.9999999, 0.0000006, 1e300, 5e-324};
    std::mt19937 random(1);
    for (int power = -12; power <= 12; ++power)
        reals.push_back(std::uniform_real_distribution(-10.0, 10.0)(random) * std::pow(10.0, power));
    for (const double value : reals) {
        for (const char* format : {"%f", "%012.3f", "%+.16e", "%-14E|", "%g", "%.10G", "%#.4g"})
            ExpectAsTheCLibrary(format, value);
    }
}

TEST(Print, HasRulesOfItsOwn)
{
    // Exact ties round away from zero, where the C library usually gives "2" and "0.12".
    EXPECT_EQ(Printed("%.0f %.2f %#.0f", 2.5, 0.125, 2.0), "3 0.13 2.");
    // Digits stop after 24 significant ones and zeros fill the rest.
    EXPECT_EQ(Printed("%.26f", 0.1), "0.10000000000000000555111500");
    // The precision counts the sign too; C would print "-0007".
    EXPECT_EQ(Printed("%.4d", -7), "-007");
    EXPECT_EQ(Printed("%@d %$d %$@.2f", -5, 1234, -1.5), "(5) $1234 ($1.50)");
    EXPECT_EQ(Printed("%5%|%-3y|%"), "    %|y  |");
    EXPECT_EQ(Printed("%.3s|%04s", nullptr, QEL_ITEXT("ab")), "(nu|00ab");
    EXPECT_EQ(Printed("%9f %9f", std::nan(""), -HUGE_VAL), "NaN -Inf");
    EXPECT_EQ(Printed("%p", static_cast<const void*>(nullptr)), "0x0");

    std::int16_t count = 0;
    EXPECT_EQ(Printed("abc%hn!", &count), "abc!");
    EXPECT_EQ(count, 3);
}

TEST(Print, SurvivesAFormatThatDoesNotFitItsArguments)
{
    // A conversion whose argument is missing or of the wrong kind prints nothing; even an integer
    // is not converted for "%f".
    EXPECT_EQ(Printed("[%s|%d|%f|%n|%Zd|%s]", 1, QEL_ITEXT("text"), 2, 3, 4), "[|||||]");
    EXPECT_EQ(QelIntegerData(7).FormattedText(QEL_ITEXT("%f%s%n.")), QEL_ITEXT("."));
    EXPECT_EQ(Printed("%99999999999d", 1).size(), maxFieldWidth);
}

TEST(Print, FollowsTheLocale)
{
    CommaLocale locale;
    EXPECT_EQ(Printed("%g|%$.2f", 1.5, -3.0), "1,5|-3,00 DM");

    locale.negCurrencyPrecedes = 1;
    // Indexed by negativeSignPrecedes; the last position prints no sign at all.
    const char* byPosition[] = {"(DM 5)", "-DM 5", "DM 5-", "DM -5", "DM 5-", "DM 5"};
    for (int position = 0; position < std::ssize(byPosition); ++position) {
        locale.negativeSignPrecedes = position;
        EXPECT_EQ(Printed("%$d", -5), byPosition[position]);
    }

    locale.alternateDigits = QEL_ITEXT("0123456789TH");
    // T and H mark tens and hundreds. Zero places are dropped, as is a 1 before H but not before
    // T, and 1000 falls back to plain digits.
    EXPECT_EQ(Printed("%ad %ad %ad %ad %ad", 345, 105, 15, 0, 1000), "3H4T5 H5 1T5 0 1000");
    // Two digits are too few for a decimal set, so the ordinary ones stay in use.
    locale.defaultDigits = QEL_ITEXT("01");
    EXPECT_EQ(Printed("%d", 987), "987");
}

} // namespace
} // namespace qel
