/*
 * Maps conversion letters to the functions that carry them out, in one table for printing and one
 * for scanning, and supplies the helpers for input, padding and widths. A letter must be
 * registered before a lookup can find it, and rows are not removed again.
 */
#include "foundation/format/conversions.hpp"

#include "foundation/text/characters.hpp"

#include <algorithm>
#include <array>

namespace qel {
namespace {

template <class Conversion>
class Registry {
public:
    int Add(QelIChar letter, Conversion conversion)
    {
        if (count == rows.size())
            return -1;
        // A letter added twice takes a second row and gets a valid index, but Find stops at the
        // first row, so the later function is not reached.
        rows[count] = {letter, conversion};
        return static_cast<int>(count++);
    }

    Conversion Find(QelIChar letter) const
    {
        for (const Row& row : std::span(rows).first(count)) {
            if (row.letter == letter)
                return row.conversion;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t capacity = 40;

    struct Row {
        QelIChar letter;
        Conversion conversion;
    };

    std::array<Row, capacity> rows{};
    std::size_t count = 0;
};

// Constant initialization makes both tables ready before any dynamic initializer runs, so static
// objects elsewhere may register letters.
constinit Registry<PrintConversion> printConversions;
constinit Registry<ScanConversion> scanConversions;

} // namespace

void ScanCursor::SkipSpace()
{
    while (IsSpace(*input))
        ++input;
}

bool ScanCursor::Skip(QelIStringView text)
{
    // Works on a copy, so that a partial match leaves the cursor alone: "12" tried against "13"
    // still stands at the "1".
    const QelIChar* next = input;
    for (const QelIChar expected : text) {
        if (!*next || *next++ != expected)
            return false;
    }
    input = next;
    return !text.empty();
}

int RegisterPrintfConversion(QelIChar letter, PrintConversion conversion)
{
    return printConversions.Add(letter, conversion);
}

int AddScanConversion(QelIChar letter, ScanConversion conversion)
{
    return scanConversions.Add(letter, conversion);
}

PrintConversion FindPrintConversion(QelIChar letter)
{
    return printConversions.Find(letter);
}

ScanConversion FindScanConversion(QelIChar letter)
{
    return scanConversions.Find(letter);
}

void AppendPadded(QelIString& output, QelIStringView text, const PrintDirective& directive, QelIChar fill)
{
    // The signed size lets a text longer than the width give a negative number, which becomes 0;
    // the text is not cut.
    const auto padding = std::max<std::ptrdiff_t>(directive.width - std::ssize(text), 0);
    // On the right only spaces are used, as zeros behind a number would change its value.
    if (directive.leftJustify)
        output.append(text).append(padding, ' ');
    else
        output.append(padding, fill).append(text);
}

int ReadFieldWidth(const QelIChar*& format)
{
    int width = 0;
    // Capping at every digit keeps the product within 327679, so it cannot overflow. "99999"
    // yields 32767, and all its digits are still consumed.
    for (; *format >= '0' && *format <= '9'; ++format)
        width = std::min(width * 10 + (*format - '0'), maxFieldWidth);
    return width;
}

} // namespace qel
