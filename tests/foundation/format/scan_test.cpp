/*
 * Checks Sscanf on numbers, texts and its own return count, partly by reading back what Sprintf
 * printed. Tables of text, format and expected value drive most tests through ExpectScans. The
 * locale tests keep a CommaLocale alive while they scan, because signs, credit marks and the
 * decimal separator depend on it.
 */
#include "foundation/format/format.hpp"
#include "support/format_support.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <utility>

namespace qel {
namespace {

template <class Value>
struct Case {
    const char* text;
    const char* format;
    // Empty where the scan must not assign the value.
    std::optional<Value> expected;
};

template <class Value>
void ExpectScans(std::initializer_list<Case<Value>> cases)
{
    for (const Case<Value>& row : cases) {
        Value value{};
        // The count decides, not the value: 0 and -1 both become an empty result, so a rejected
        // "-" is distinct from a scanned 0.
        const int count = Sscanf(Internal(row.text).c_str(), Internal(row.format).c_str(), &value);
        EXPECT_EQ(count == 1 ? std::optional(value) : std::nullopt, row.expected) << row.text << " as " << row.format;
    }
}

TEST(Scan, Integers)
{
    // A number that runs straight into other text is refused unless the format goes on with that
    // text: "12abc" fails for "%d" but gives 12 for "%dabc". Values out of range are refused, not
    // wrapped, so 4294967297 does not become 1. In "0xg" the x has no hexadecimal digit after it,
    // so the number is 0 and the format's own x matches.
    ExpectScans<int>({
        {" -42", "%d", -42},
        {"(42)", "%d)", -42},
        {"12%", "%d%%", 12},
        {"12abc", "%d", {}},
        {"12abc", "%dabc", 12},
        {"0x1F", "%i", 31},
        {"017", "%i", 15},
        {"0xg", "%xx", 0},
        {"8", "%o", {}},
        {"-", "%d", {}},
        {"4294967297", "%u", {}},
        {"-1", "%u", -1},
        {"ffffffff", "%x", -1},
        {"2147483647", "%d", 2147483647},
        {"-2147483648", "%d", -2147483647 - 1},
        {"2147483648", "%d", {}},
        {"-2147483649", "%i", {}},
        {"99999999999999999999999", "%d", {}},
        {"123", "%2d3", 12},
        {"123", "%2.1d", 123},
        {"1 2", "%*d %-5d", 2},
        {"0x10", "%y", 16},
        {"12", "%s", {}},
    });
}

TEST(Scan, Reals)
{
    // An e without exponent digits is no part of the number, so "2em" leaves "em" to the format.
    // Overflow is refused, while underflow gives 0. An integer conversion does not fill a double.
    ExpectScans<double>({
        {"-1.5e+2", "%f", -150},
        {".5", "%g", 0.5},
        {"5.", "%e", 5},
        {".", "%f", {}},
        {"1e", "%f", {}},
        {"2em", "%fem", 2},
        {"1e999", "%f", {}},
        {"1e-999", "%f", 0},
        {"1,5", "%f", {}},
        {"1", "%d", {}},
    });
    // Created only now, so that the rows above see "1,5" refused without it. With it, the point is
    // still accepted beside the comma.
    const CommaLocale locale;
    ExpectScans<double>({{"1,5", "%f", 1.5}, {"1.5", "%f", 1.5}});
}

TEST(Scan, ReadsANegativeNumberWhereverTheLocaleWritesItsSign)
{
    CommaLocale locale;
    for (const auto& [left, right] : {std::pair("(", ")"), std::pair("<", ">")}) {
        locale.creditLeftParen = Internal(left);
        locale.creditRightParen = Internal(right);
        for (int position = SIGN_ENCLOSES; position <= SIGN_AFTER_NUMBER; ++position) {
            // Both signs move together, since "%+d" prints a plus sign that has to be found in the
            // same place.
            locale.negativeSignPrecedes = locale.positiveSignPrecedes = position;
            const QelIString integers = Sprintf(QEL_ITEXT("%d %+d"), -5, 7);
            const QelIString real = Sprintf(QEL_ITEXT("%g"), -2.5);
            int negative = 0;
            int positive = 0;
            double fraction = 0;
            EXPECT_EQ(Sscanf(integers.c_str(), QEL_ITEXT("%d %d"), &negative, &positive), 2) << position;
            EXPECT_EQ(Sscanf(real.c_str(), QEL_ITEXT("%g"), &fraction), 1) << position;
            EXPECT_EQ(std::tuple(negative, positive, fraction), std::tuple(-5, 7, -2.5)) << position << left;
        }
    }
    // A sign that the format itself goes on with is left to it.
    locale.negativeSignPrecedes = SIGN_AT_END;
    // The loop has left "<" and ">" as the credit marks, so the second row also shows that
    // ordinary parentheses still mean a negative number.
    ExpectScans<int>({{"5-3", "%d-3", 5}, {"(5)", "%d)", -5}});
}

// The text that closes a credit is the format's where the format goes on with it, unless the text holds it twice, as a
// format that encloses the number itself prints it.
TEST(Scan, ACreditIsClosedBeforeTheFormatsOwnText)
{
    CommaLocale locale;
    // The marks now differ from an ordinary pair, and either ")" or "]" may close a credit.
    locale.creditRightParen = QEL_ITEXT("]");
    const struct {
        const char* text;
        const char* format;
        double value;
        int used;
    } cases[] = {
        {"(42)", "%d)%n", -42, 4},      {"(42]", "%d]%n", -42, 4},      {"(42))", "%d)%n", -42, 5},
        {"(42]]", "%d]%n", -42, 5},     {"((5))", "(%d)%n", -5, 5},     {"((5]]", "(%d]%n", -5, 5},
        {"((5)", "(%d)%n", -5, 4},      {"(5)", "(%d)%n", 5, 3},        {"(5] ", "%d%n", -5, 3},
        {"(5)x", "%dx%n", -5, 4},       {"((2,5))", "(%g)%n", -2.5, 7}, {"(2,5))", "%f)%n", -2.5, 6},
        {"((1,5]]", "(%f]%n", -1.5, 7}, {"(7)", "%d%n", -7, 3},
    };
    for (const auto& [text, format, value, used] : cases) {
        double read = 0;
        int integer = 0;
        int consumed = 0;
        // The variable has to match the conversion, because "%d" would not assign to a double.
        const bool real = std::string_view(format).find('d') == std::string_view::npos;
        const int assigned = real ? Sscanf(Internal(text).c_str(), Internal(format).c_str(), &read, &consumed)
                                  : Sscanf(Internal(text).c_str(), Internal(format).c_str(), &integer, &consumed);
        // The count is 1 although "%n" stores a value too, as that is not counted.
        EXPECT_EQ(assigned, 1) << text << " as " << format;
        EXPECT_EQ(real ? read : integer, value) << text << " as " << format;
        EXPECT_EQ(consumed, used) << text << " as " << format;
    }
}

TEST(Scan, Texts)
{
    // Unlike a number, a text may end before unread characters. A "]" placed first in a set is a
    // member, a "-" placed last stands for itself, and the backward range z-a means the three
    // characters z, - and a.
    ExpectScans<QelIString>({
        {"  one two", "%s", Internal("one")},
        {"a b c", "%3c", Internal("a b")},
        {"a", "%5c", Internal("a")},
        {"abcd", "%[a-c]", Internal("abc")},
        {"x,y", "%[^,]", Internal("x")},
        {"]]a", "%[]]", Internal("]]")},
        {"z-ab", "%[z-a]", Internal("z-a")},
        {"a-b", "%[a-]", Internal("a-")},
        {"ab=c", "%*[a-z]=%s", Internal("c")},
        {"x", "%[a-c]", {}},
    });
}

TEST(Scan, CountsWhatItAssigned)
{
    int number = 0;
    std::int16_t consumed = 0;
    QelIString word;
    EXPECT_EQ(Sscanf(QEL_ITEXT("12  abc"), QEL_ITEXT("%d %s%hn"), &number, &word, &consumed), 2);
    // Two digits, two blanks and three letters make 7; the single blank in the format matches
    // both.
    EXPECT_EQ(consumed, 7);
    // The second conversion has no variable to fill, so scanning stops with the first one counted.
    EXPECT_EQ(Sscanf(QEL_ITEXT("1 2"), QEL_ITEXT("%d %d"), &number), 1);
    // A format that ends inside a conversion gives -1, even though the text before it matched.
    EXPECT_EQ(Sscanf(QEL_ITEXT("abc"), QEL_ITEXT("abc%")), -1);

    void* address = nullptr;
    EXPECT_EQ(Sscanf(Sprintf(QEL_ITEXT("%p"), &number).c_str(), QEL_ITEXT("%p"), &address), 1);
    EXPECT_EQ(address, &number);
}

} // namespace
} // namespace qel
