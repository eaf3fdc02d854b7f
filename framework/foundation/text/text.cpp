/*
 * Compares, matches, converts and spells texts of the internal character type. The four
 * comparisons share one template and differ in the folding of each character and in the limit on
 * the count. The four line-end conversions share one loop and differ in the character sought and
 * the text written.
 */
#include "foundation/text/text.hpp"

#include "foundation/text/characters.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr std::size_t wholeText = QelIString::npos;
constexpr const QelIChar* crLf = QEL_ITEXT("\r\n");

const QelIChar* OrEmpty(const QelIChar* text)
{
    return text ? text : QEL_ITEXT("");
}

QelIChar Unchanged(QelIChar character)
{
    return character;
}

template <QelIChar (*Fold)(QelIChar)>
int Compare(const QelIChar* a, const QelIChar* b, std::size_t count)
{
    for (a = OrEmpty(a), b = OrEmpty(b); count > 0; --count, ++a, ++b) {
        const int difference = CodeOf(Fold(*a)) - CodeOf(Fold(*b));
        // Two terminators end the loop with 0. If only one text ends, the difference is not 0, so
        // neither is read past its end: "ab" against "abc" gives 0 - 99 = -99.
        if (difference != 0 || !*a)
            return difference;
    }
    return 0;
}

/// Puts `lineEnd` in place of every CR LF pair and of every `single` that stands alone.
QelIString ConvertLineEnds(const QelIChar* text, QelIChar single, const QelIChar* lineEnd)
{
    QelIString result;
    for (QelIStringView rest = View(text); !rest.empty();) {
        // The pair is tested first and consumed whole; otherwise CrToCrLf would expand its CR and
        // then copy its LF, giving CR LF LF.
        const bool pair = rest.starts_with(crLf);
        if (pair || rest.front() == single)
            result += lineEnd;
        else
            result += rest.front();
        rest.remove_prefix(pair ? 2 : 1);
    }
    return result;
}

} // namespace

OwnedText DuplicateString(const QelIChar* text)
{
    return text;
}

int StringCompare(const QelIChar* a, const QelIChar* b)
{
    return Compare<Unchanged>(a, b, wholeText);
}

int StringCompareN(const QelIChar* a, const QelIChar* b, std::size_t count)
{
    return Compare<Unchanged>(a, b, count);
}

int StringCompareNoCase(const QelIChar* a, const QelIChar* b)
{
    return Compare<ToLower>(a, b, wholeText);
}

int StringCompareNoCaseN(const QelIChar* a, const QelIChar* b, std::size_t count)
{
    return Compare<ToLower>(a, b, count);
}

int WildcardCompare(const QelIChar* text, const QelIChar* pattern)
{
    text = OrEmpty(text);
    pattern = OrEmpty(pattern);

    // Only the latest star ever needs to swallow more, which keeps the cost polynomial.
    const QelIChar* afterStar = nullptr;
    const QelIChar* swallowedTo = nullptr;
    while (*text) {
        // The star is tested before equality, so that a '*' in the text does not use up the
        // pattern's star as a plain character.
        if (*pattern == '*') {
            afterStar = ++pattern;
            swallowedTo = text;
        } else if (*pattern == *text || *pattern == '?') {
            ++pattern;
            ++text;
        } else if (afterStar) {
            // The star swallows one more character and matching restarts behind it: with "aab" and
            // "*ab", the first try fails at the second a, and the next begins there and succeeds.
            pattern = afterStar;
            text = ++swallowedTo;
        } else {
            break;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return CodeOf(*text) - CodeOf(*pattern);
}

QelIString& StringToLower(QelIString& text)
{
    std::ranges::transform(text, text.begin(), ToLower);
    return text;
}

QelIString& StringToUpper(QelIString& text)
{
    std::ranges::transform(text, text.begin(), ToUpper);
    return text;
}

void ReplaceChar(QelIString& text, QelIChar from, QelIChar to)
{
    std::ranges::replace(text, from, to);
}

void StripChar(QelIString& text, QelIChar character)
{
    std::erase(text, character);
}

QelIString CrLfToCr(const QelIChar* text)
{
    return ConvertLineEnds(text, '\r', QEL_ITEXT("\r"));
}

QelIString CrLfToLf(const QelIChar* text)
{
    return ConvertLineEnds(text, '\n', QEL_ITEXT("\n"));
}

QelIString CrToCrLf(const QelIChar* text)
{
    return ConvertLineEnds(text, '\r', crLf);
}

QelIString LfToCrLf(const QelIChar* text)
{
    return ConvertLineEnds(text, '\n', crLf);
}

QelIString IntegerToText(std::int64_t value, int radix, int minDigits)
{
    constexpr QelIStringView digits = QEL_ITEXT("0123456789abcdef");
    const auto base = static_cast<std::uint32_t>(std::clamp(radix, 2, 16));
    const bool minus = value < 0 && base == 10;
    const bool complement = value < 0 && !minus;

    QelIString text;
    auto rest = static_cast<std::uint64_t>(value);
    // Unsigned subtraction gives the magnitude even of the lowest 64-bit value, which has no
    // positive counterpart. In other radixes the low 32 bits remain: -1 in radix 16 becomes
    // ffffffff.
    if (value < 0)
        rest = minus ? 0 - rest : static_cast<std::uint32_t>(rest);
    do {
        text += digits[rest % base];
        rest /= base;
    } while (rest != 0);

    // The digits still run from the units up, so the padding ends up in front. A complement is
    // extended with the highest digit, and a minus is not counted: -5 with three digits gives
    // -005.
    if (std::ssize(text) < minDigits)
        text.resize(minDigits, digits[complement ? base - 1 : 0]);
    if (minus)
        text += '-';
    std::ranges::reverse(text);
    return text;
}

} // namespace qel
