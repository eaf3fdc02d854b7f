/*
 * Builds the output in one pass over the format: plain characters are copied, while what follows a
 * percent sign is gathered into a directive whose letter picks the conversion. Both steps draw on
 * the same argument sequence, so a '*' takes its argument before the value does: "%*d" with 6 and
 * 42 prints 42 in a width of 6. Conversions get the directive and append to the output, without
 * seeing the format.
 */
#include "foundation/format/conversions.hpp"
#include "foundation/format/flag_letters.hpp"
#include "foundation/format/format.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr FlagLetter<PrintDirective> flagLetters[] = {
    {'#', &PrintDirective::alternateForm}, {'-', &PrintDirective::leftJustify}, {'0', &PrintDirective::zeroPad},
    {'+', &PrintDirective::showSign},      {' ', &PrintDirective::space},       {'a', &PrintDirective::alternateDigits},
    {'$', &PrintDirective::monetary},      {'@', &PrintDirective::credit},      {',', &PrintDirective::grouped},
    {'Z', &PrintDirective::dataObject},    {'h', &PrintDirective::isShort},     {'l', &PrintDirective::isLong},
    {'q', &PrintDirective::isLong},        {'L', &PrintDirective::isLong},
};

std::optional<int> NextFieldWidth(FormatArguments& arguments)
{
    const std::optional<std::int64_t> width = arguments.Next().Integer();
    if (!width)
        return std::nullopt;
    // Clamped before the cast, so that a huge 64-bit width ends at the limit instead of losing its
    // upper bits.
    return static_cast<int>(std::clamp<std::int64_t>(*width, -maxFieldWidth, maxFieldWidth));
}

std::optional<int> ReadPrecision(const QelIChar*& format, FormatArguments& arguments)
{
    if (*format != '*')
        return ReadFieldWidth(format);
    ++format;
    const std::optional<int> precision = NextFieldWidth(arguments);
    // An empty optional compares less than 0, so a missing argument and a negative one both count
    // as no precision.
    return precision >= 0 ? precision : std::nullopt;
}

/// Reads what follows a percent sign. The letter stays 0 when the format ends first.
PrintDirective ReadDirective(const QelIChar*& format, FormatArguments& arguments)
{
    PrintDirective directive;
    while (*format && !directive.letter) {
        // A leading 0 is left to the flags: in "%05d" it sets `zeroPad`, and the 5 becomes the
        // width.
        if (*format >= '1' && *format <= '9') {
            directive.width = ReadFieldWidth(format);
        } else if (const QelIChar next = *format++; next == '.') {
            directive.precision = ReadPrecision(format, arguments);
        } else if (next == '*') {
            const int width = NextFieldWidth(arguments).value_or(0);
            // A negative width argument asks for left justification: -8 gives a width of 8 with
            // `leftJustify` set.
            directive.leftJustify |= width < 0;
            directive.width = std::abs(width);
        } else if (!SetFlag(directive, next, flagLetters)) {
            directive.letter = next;
        }
    }
    // Settled after the loop, so that the sign wins over the space, and long over short, in
    // whichever order the flags came.
    directive.space &= !directive.showSign;
    directive.isShort &= !directive.isLong;
    return directive;
}

void Convert(QelIString& output, PrintDirective directive, FormatArguments& arguments)
{
    if (directive.letter == 'n') {
        arguments.Next().StoreInteger(static_cast<std::uint32_t>(output.size()));
        return;
    }
    if (directive.letter == 'p') {
        directive.letter = 'x';
        directive.pointer = true;
    }

    // A letter without a conversion prints itself, padded like a value; a letter of 0 prints
    // nothing.
    if (const PrintConversion conversion = FindPrintConversion(directive.letter))
        conversion(output, directive, arguments);
    else if (directive.letter)
        AppendPadded(output, {&directive.letter, 1}, directive, directive.zeroPad ? '0' : ' ');
}

} // namespace

QelIString Vsprintf(const QelIChar* format, FormatArguments arguments)
{
    RegisterStandardConversions();
    QelIString output;
    while (!IsEmpty(format)) {
        if (const QelIChar next = *format++; next == '%')
            Convert(output, ReadDirective(format, arguments), arguments);
        else
            output += next;
    }
    return output;
}

} // namespace qel
