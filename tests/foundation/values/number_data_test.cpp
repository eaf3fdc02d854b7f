/*
 * Checks how integers, reals and bignums read and print text, chiefly that a number reads back
 * what it printed under the same format and locale. Tables of formats, texts and sign positions
 * are run through the classes, with small helpers bringing each result to a double so that one
 * table serves all three. A number under test starts from a value that the case does not expect,
 * so a read that was refused or did nothing is noticed. The tests of real numbers also compare bit
 * patterns, since their exact text must lose nothing.
 */
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "support/format_support.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace qel {
namespace {

TEST(IntegerData, TriesEachFormatAndKeepsItsValueOnFailure)
{
    QelIntegerData data;
    const UpdateCounter updates(data);
    // Formats are lines tried in turn: the first has no conversion, %d reads the 1 but leaves the
    // f, and %x takes the whole text as 31. The failed tries must not notify anyone, so a single
    // update is counted.
    EXPECT_EQ(data.SetText(QEL_ITEXT("1f"), QEL_ITEXT("plain\n%d\n%x")), ERROR_NONE);
    EXPECT_EQ(updates.count, 1);
    // %x alone would read 2f as 47, but the lines between keep it from being reached. The value 31
    // from before must survive the error.
    EXPECT_EQ(data.SetText(QEL_ITEXT("2f"), QEL_ITEXT("%d\n%\n\n%x")), ERROR_INVALID);
    EXPECT_EQ(data.FormattedText(), QEL_ITEXT("31"));
    // Printing uses the first line only: %% gives the percent sign and %03d gives 031.
    EXPECT_EQ(data.FormattedText(QEL_ITEXT("%%%03d\n%x")), QEL_ITEXT("%031"));
    EXPECT_EQ(data.FormattedText(QEL_ITEXT("hidden")), QEL_ITEXT("hidden"));
    // A null text is not an error. It sets the value to zero.
    EXPECT_EQ(data.SetText(nullptr), ERROR_NONE);
    EXPECT_EQ(data.Value(), 0);
}

TEST(IntegerData, ArithmeticWrapsAndIgnoresAZeroDivisor)
{
    using Limits = std::numeric_limits<int>;
    QelIntegerData data(Limits::max());
    // The postfix form returns the old value, while data itself wraps from the largest int to the
    // smallest.
    EXPECT_EQ((data++).Value(), Limits::max());
    // The smallest int has no positive counterpart, and plain int division by -1 would be
    // undefined behaviour. The class has to give the wrapped result, which is the smallest int
    // again.
    EXPECT_EQ((data /= -1).Value(), Limits::min());
    EXPECT_EQ(((data /= 0) %= 0).Value(), Limits::min());
    EXPECT_EQ((--data).Value(), Limits::max());
}

TEST(IntegerData, RefusesANumberItCannotHold)
{
    QelIntegerData data(3);
    // 4294967301 is 2^32 + 5, so a reader that merely kept the low 32 bits would accept it as 5.
    // 2147483648 is one more than the largest int.
    for (const QelIChar* text : {QEL_ITEXT("99999999999"), QEL_ITEXT("4294967301"), QEL_ITEXT("2147483648")}) {
        EXPECT_EQ(data.SetText(text), ERROR_OUT_OF_RANGE);
        EXPECT_EQ(data.Value(), 3);
    }
    // With a minus the same digits fit, so the range check has to take the sign into account.
    EXPECT_EQ(data.SetText(QEL_ITEXT("-2147483648")), ERROR_NONE);
    EXPECT_EQ(data.SetText(QEL_ITEXT("x")), ERROR_INVALID);
}

TEST(NumberData, ReadWhatTheyPrintInEveryLocale)
{
    // This locale writes a decimal comma, so the reals also show that the separator is read as it
    // was printed.
    CommaLocale locale;
    const struct {
        int position;
        const char* integer;
        const char* real;
    } cases[] = {
        {SIGN_ENCLOSES, "(5)", "(2,5)"},
        {SIGN_AT_END, "5-", "2,5-"},
        {SIGN_AFTER_NUMBER, "5-", "2,5-"},
    };
    for (const auto& [position, integerText, realText] : cases) {
        locale.negativeSignPrecedes = position;
        QelIntegerData integer(-5);
        QelRealData real(-2.5);
        EXPECT_EQ(integer.FormattedText(), Internal(integerText));
        EXPECT_EQ(real.FormattedText(), Internal(realText));

        // Starting from 1 tells a successful read of -5 or -2.5 from one that left the number
        // alone.
        QelIntegerData integerRead(1);
        QelRealData realRead(1);
        EXPECT_EQ(integerRead.SetText(integer.FormattedText().c_str()), ERROR_NONE) << integerText;
        EXPECT_EQ(realRead.SetText(real.FormattedText().c_str()), ERROR_NONE) << realText;
        EXPECT_EQ(integerRead.Value(), -5);
        EXPECT_EQ(realRead.Value(), -2.5);
    }
}

// A sum of money reads back with its sign wherever the locale puts the sign and the currency symbol.
TEST(NumberData, ReadASumOfMoneyAsTheyPrintIt)
{
    CommaLocale locale;
    // Money gets a decimal separator of its own here, unlike the comma of plain numbers, so
    // reading has to follow the $ in the format to find the right one.
    locale.monDecimalSeparator = QEL_ITEXT("'");
    const QelIChar* integerFormat = QEL_ITEXT("%$d");
    const QelIChar* realFormat = QEL_ITEXT("%$.2f");
    for (const int currencyFirst : {0, 1}) {
        locale.negCurrencyPrecedes = currencyFirst;
        // Stepping through the positions as integers relies on their constants being consecutive,
        // from SIGN_ENCLOSES up to SIGN_AFTER_NUMBER.
        for (int position = SIGN_ENCLOSES; position <= SIGN_AFTER_NUMBER; ++position) {
            locale.negativeSignPrecedes = position;
            const QelIString integerText = QelIntegerData(-1234).FormattedText(integerFormat);
            const QelIString realText = QelRealData(-2.5).FormattedText(realFormat);
            QelIntegerData integer(1);
            QelRealData real(1);
            // The message is two numbers run together: the sign position, then whether the
            // currency comes first.
            EXPECT_EQ(integer.SetText(integerText.c_str(), integerFormat), ERROR_NONE) << position << currencyFirst;
            EXPECT_EQ(real.SetText(realText.c_str(), realFormat), ERROR_NONE) << position << currencyFirst;
            EXPECT_EQ(integer.Value(), -1234) << position << currencyFirst;
            EXPECT_EQ(real.Value(), -2.5) << position << currencyFirst;
        }
    }
}

TEST(NumberData, JustifiedToTheLeftKeepTheirSignBesideTheDigits)
{
    CommaLocale locale;
    locale.negativeSignPrecedes = SIGN_AT_END;
    const QelIChar* integerFormat = QEL_ITEXT("%-5d|");
    const QelIChar* realFormat = QEL_ITEXT("%-7.1f|");
    QelIntegerData integer(-5);
    QelRealData real(-2.5);
    // The sign counts towards the width and comes before the padding: 5- and three spaces make
    // five characters, then the bar follows.
    EXPECT_EQ(integer.FormattedText(integerFormat), QEL_ITEXT("5-   |"));
    EXPECT_EQ(real.FormattedText(realFormat), QEL_ITEXT("2,5-   |"));

    QelIntegerData integerRead(1);
    QelRealData realRead(1);
    // To read this back, the padding between the sign and the bar has to be skipped as white
    // space.
    integerRead.SetText(integer.FormattedText(integerFormat).c_str(), integerFormat);
    realRead.SetText(real.FormattedText(realFormat).c_str(), realFormat);
    EXPECT_EQ(integerRead.Value(), -5);
    EXPECT_EQ(realRead.Value(), -2.5);
}

// Integers, reals and bignums read a text whole: what the number leaves over is a sign or nothing but space.
TEST(NumberData, ReadATextWholeOrRefuseIt)
{
    // A case without a value is one that must be refused. A sign may stand apart behind the
    // number, but not with more text after it: 5 - is -5, while 5 - 1 is an error and not a
    // subtraction.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"5 -", -5},
        {"  5  ", 5},
        {"-5 ", -5},
        {"5 7", std::nullopt},
        {"5 x", std::nullopt},
        {"12abc", std::nullopt},
        {"5 - 1", std::nullopt},
        {"5 +", 5},
    };
    for (const auto& [text, expected] : cases) {
        const QelIString typed = Internal(text);
        QelIntegerData integer(9);
        QelRealData real(9);
        QelBignumData bignum(9);
        const int wanted = expected ? ERROR_NONE : ERROR_INVALID;
        EXPECT_EQ(integer.SetText(typed.c_str()), wanted) << text;
        EXPECT_EQ(real.SetText(typed.c_str()), wanted) << text;
        EXPECT_EQ(bignum.SetText(typed.c_str()), wanted) << text;
        // After a refusal the 9 from before is still there.
        EXPECT_EQ(integer.Value(), expected.value_or(9)) << text;
        EXPECT_EQ(real.Value(), expected.value_or(9)) << text;
        EXPECT_EQ(static_cast<int>(bignum), expected.value_or(9)) << text;
        // A number constructed from a refused text has no earlier value to keep, so it is 0.
        EXPECT_EQ(QelIntegerData(typed.c_str()).Value(), expected.value_or(0)) << text;
    }

    // A format reads what it names, and only space may follow it.
    QelIntegerData counted(1);
    EXPECT_EQ(counted.SetText(QEL_ITEXT("5 items "), QEL_ITEXT("%d items")), ERROR_NONE);
    EXPECT_EQ(counted.Value(), 5);
    EXPECT_EQ(counted.SetText(QEL_ITEXT("6 items left"), QEL_ITEXT("%d items")), ERROR_INVALID);
    EXPECT_EQ(counted.Value(), 5);
    // The text may end before the format does.
    EXPECT_EQ(counted.SetText(QEL_ITEXT("7 "), QEL_ITEXT("%d items")), ERROR_NONE);
    EXPECT_EQ(counted.Value(), 7);
}

// These overloads give the templates below one way to get at the value. A double holds every
// 32-bit int exactly, so nothing is lost in the comparison.
double ValueOf(const QelIntegerData& data)
{
    return data.Value();
}

double ValueOf(const QelRealData& data)
{
    return data.Value();
}

// Unlike the other two, a bignum is converted by an explicit cast, because its Value is a Decimal
// and not a built-in number.
double ValueOf(const QelBignumData& data)
{
    return static_cast<double>(data);
}

/// The format with each '#' replaced by the conversion.
QelIString WithConversion(const char* format, const char* conversion)
{
    QelIString written;
    // Other characters are copied one by one, percent signs included: #%% with %d becomes %d%%,
    // which stands for a number followed by one percent sign.
    for (const char* at = format; *at; ++at)
        written += *at == '#' ? Internal(conversion) : QelIString(1, *at);
    return written;
}

/// A number that held 99 and was given the text: its error and its value. One made from the text agrees.
template <class Data>
std::pair<int, double> Read(const QelIChar* text, const QelIChar* formats)
{
    Data data(99);
    const int error = data.SetText(text, formats);
    // The constructed number is 0 after an error, where the one above still holds its 99.
    EXPECT_EQ(ValueOf(Data(text, formats)), error ? 0 : ValueOf(data));
    return {error, ValueOf(data)};
}

// Prints the value and reads the text with the same format. The error is not returned, but a
// refused read leaves 99, which must therefore stay out of the values passed in.
template <class Data>
double ReadBack(int value, const QelIChar* format)
{
    Data read(99);
    read.SetText(Data(value).FormattedText(format).c_str(), format);
    return ValueOf(read);
}

// The formats that numbers are read with: the locale's own, and a field's, whose unit may follow the number straight
// away or set apart. White space before the format's next text is taken; anything else left over refuses the text.
TEST(NumberData, ReadTheTextsOfEachFormatWhole)
{
    // Text that the format itself names belongs to the format and is no sign. With (#) the
    // parentheses around 5 are plain text and the value is 5, whereas with #) the opening one is
    // not in the format, so (42) reads as -42. Likewise #- reads 5- as 5, though the locale's own
    // format takes a minus behind the number as its sign. As %% names a single percent sign, a
    // second one in the text is left over and refused.
    const struct {
        const char* format; // '#' stands for the conversion of each class; none is the locale's own
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {nullptr, "5", 5},     {nullptr, " 5 ", 5},       {nullptr, "5 -", -5},
        {nullptr, "5 7", {}},  {nullptr, "12abc", {}},    {"#%%", "50%", 50},
        {"#%%", "50 %", 50},   {"#%%", "50", 50},         {"#%%", "-50 % ", -50},
        {"#%%", "50 % x", {}}, {"#%%", "50 x", {}},       {"#%%", "50 %%", {}},
        {"#kg", "7kg", 7},     {"#kg", "7 kg", 7},        {"#kg", "7 lb", {}},
        {"#kg", "7 kgs", {}},  {"# kg", "7 kg", 7},       {"# kg", "7", 7},
        {"# kg", "7 lb", {}},  {"# items", "5 items", 5}, {"# items", "6 items left", {}},
        {"#)", "(42)", -42},   {"(#)", "(-4)", -4},       {"plain\n#", "3", 3},
        {"x\n#kg", "8 kg", 8}, {"# kg", "7kg", 7},        {"#-", "5-", 5},
        {"# -", "5 -", 5},     {"(#)kg", "(5)kg", 5},     {"(#)kg", "(-5)kg", -5},
    };
    const struct {
        const char* conversion;
        // Points to the instance of Read for one class, so the same cases run for all three.
        std::pair<int, double> (*read)(const QelIChar* text, const QelIChar* formats);
    } classes[] = {{"%d", Read<QelIntegerData>}, {"%.1f", Read<QelRealData>}, {"%B", Read<QelBignumData>}};
    for (const auto& [conversion, read] : classes) {
        EXPECT_EQ(read(nullptr, nullptr), (std::pair<int, double>(ERROR_NONE, 0))) << "no text clears the value";
        for (const auto& [format, text, value] : cases) {
            // Without a format a null pointer is passed on below, not this empty string.
            const QelIString formats = format ? WithConversion(format, conversion) : QelIString();
            // A refused text must leave the 99 that Read starts from.
            const std::pair<int, double> expected(value ? ERROR_NONE : ERROR_INVALID, value.value_or(99));
            EXPECT_EQ(read(Internal(text).c_str(), format ? formats.c_str() : nullptr), expected)
                << conversion << " " << (format ? format : "") << " " << text;
        }
    }
}

// Whatever a format prints it reads back, wherever the locale puts a negative number's sign.
TEST(NumberData, EachFormatReadsBackWhatItPrints)
{
    CommaLocale locale;
    // '#' stands for the letter of each class.
    // Some write the sign's own text beside the number, as "%d-" where "-" follows the number.
    const char* formats[] = {"%#",  "%#%%", "%#kg", "%# kg",  "(%#)",    "[%#]", "%#)",      "%-8#|", "%@#",  "%#-",
                             "-%#", "%#ne", "%# -", "(%#)kg", "(%#) kg", "x%#y", "%# items", "%,#-",  "(%$#)"};
    // A sign may be a word, set apart from the number behind it or not.
    const char* signs[] = {"-", "ne", " neg"};
    // Tells the positions that put the sign behind the number.
    const auto behind = [](int position) { return position == SIGN_AT_END || position == SIGN_AFTER_NUMBER; };
    const struct {
        const char* letter;
        double (*readBack)(int value, const QelIChar* format);
    } classes[] = {{"d", ReadBack<QelIntegerData>}, {".1f", ReadBack<QelRealData>}, {"B", ReadBack<QelBignumData>}};
    for (const char* sign : signs) {
        locale.negativeSign = Internal(sign);
        for (int position = SIGN_ENCLOSES; position <= SIGN_AFTER_NUMBER; ++position) {
            locale.negativeSignPrecedes = position;
            // A sign that begins with a space is set apart from a number before it, so it is tried
            // only where the sign comes last.
            if (sign[0] == ' ' && !behind(position))
                continue;
            for (const auto& [letter, readBack] : classes) {
                for (const char* format : formats) {
                    // With the sign - at the end, %d- prints -1234 as 1234-- and 56 as 56-. The
                    // reader must leave the last minus to the format, or 56 would come back
                    // negative. Zero is printed without a sign and must come back as zero.
                    for (const int value : {-1234, 0, 56})
                        EXPECT_EQ(readBack(value, WithConversion(format, letter).c_str()), value)
                            << position << " \"" << sign << "\" " << letter << " " << format;
                }
            }
        }
    }
}

TEST(RealData, UsesTheLocalesFormats)
{
    const CommaLocale locale;
    QelRealData data(QEL_ITEXT("1,5"));
    EXPECT_EQ(data.SetText(QEL_ITEXT("x")), ERROR_INVALID);
    // 1.5 times 3 is 4.5. The division by zero then changes nothing, and the earlier refused text
    // has left no trace in the value.
    EXPECT_EQ(((data *= 3) /= 0).FormattedText(), QEL_ITEXT("4,5"));
}

// The text that the designer's sheet shows of a real: the fewest digits that name it, written as a person writes it.
TEST(RealData, ItsExactTextIsTheShortestThatReadsBack)
{
    using Limits = std::numeric_limits<double>;
    // The pairs mark where the notation changes: 1e16 and 0.0001 are written out, 1e17 and 1e-7
    // take an exponent. 0.30000000000000004 needs all its digits, since 0.3 names a neighbouring
    // double. Negative zero keeps its sign.
    const struct {
        double value;
        const QelIChar* text;
    } written[] = {
        {100000, QEL_ITEXT("100000")},
        {1e-7, QEL_ITEXT("1e-7")},
        {0.0001, QEL_ITEXT("0.0001")},
        {-2.5e21, QEL_ITEXT("-2.5e21")},
        {0.30000000000000004, QEL_ITEXT("0.30000000000000004")},
        {123456789, QEL_ITEXT("123456789")},
        {1e16, QEL_ITEXT("10000000000000000")},
        {1e17, QEL_ITEXT("1e17")},
        {Limits::max(), QEL_ITEXT("1.7976931348623157e308")},
        {Limits::denorm_min(), QEL_ITEXT("5e-324")},
        {0, QEL_ITEXT("0")},
        {-0.0, QEL_ITEXT("-0")},
    };
    for (const auto& [value, text] : written)
        EXPECT_EQ(QelRealData(value).ExactText(), text) << value;

    // Values at awkward places: a fraction without end, a power of two, the next double above 1,
    // and numbers near the ends of the exponent range.
    for (const double value : {1.0 / 3, 0x1p60, std::nextafter(1.0, 2.0), Limits::min(), Limits::epsilon(), -1e-300}) {
        const QelIString text = QelRealData(value).ExactText();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(QelRealData(text.c_str()).Value()), std::bit_cast<std::uint64_t>(value))
            << value;
    }

    // From here on the decimal separator is a comma, in the exact text as well; the exponent is
    // written as before.
    const CommaLocale locale;
    EXPECT_EQ(QelRealData(1.5e-9).ExactText(), QEL_ITEXT("1,5e-9"));
    EXPECT_EQ(QelRealData(QEL_ITEXT("1,5e-9")).Value(), 1.5e-9);
}

// Wherever the locale writes a negative number's sign, and whatever word it is, the exact text keeps it and reads back.
TEST(RealData, ItsExactTextReadsBackInTheLocaleThatWroteIt)
{
    CommaLocale locale;
    const struct {
        int position;
        const QelIChar* sign;
        const QelIChar* written; // of -1e-7
    } locales[] = {
        {SIGN_AT_END, QEL_ITEXT("-"), QEL_ITEXT("1e-7-")},
        {SIGN_AFTER_NUMBER, QEL_ITEXT("ne"), QEL_ITEXT("1e-7ne")},
        {SIGN_AT_FRONT, QEL_ITEXT("neg "), QEL_ITEXT("neg 1e-7")},
        {SIGN_ENCLOSES, QEL_ITEXT("-"), QEL_ITEXT("(1e-7)")},
    };
    for (const auto& [position, sign, written] : locales) {
        locale.negativeSignPrecedes = position;
        locale.negativeSign = sign;
        EXPECT_EQ(QelRealData(-1e-7).ExactText(), written);
        int unread = 0;
        // Each locale starts again from the same pattern, and unsigned arithmetic wraps modulo
        // 2^64 by definition, so the same sequence is tried every time.
        std::uint64_t bits = 0x9E3779B97F4A7C15;
        for (int tried = 0; tried < 3000; ++tried) {
            bits = bits * 6364136223846793005 + 1442695040888963407;
            // Taking the bits as a double spreads the values over all magnitudes and both signs,
            // which random numbers from a plain range would not do.
            const double value = std::bit_cast<double>(bits);
            // Infinities and NaNs have no digits to write, so these patterns are passed over.
            if (!std::isfinite(value))
                continue;
            const QelIString text = QelRealData(value).ExactText();
            // Misses are counted and checked once after the loop, so a fault gives one message per
            // locale instead of thousands.
            unread += std::bit_cast<std::uint64_t>(QelRealData(text.c_str()).Value()) != bits;
        }
        EXPECT_EQ(unread, 0) << position;
    }
}

} // namespace
} // namespace qel
