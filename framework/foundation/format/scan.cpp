/*
 * Matches a text against a format item by item, with one cursor moving through both and the values
 * going to the targets. A step takes white space, a literal character or a whole conversion, and
 * the first one that fails ends the scan. The outcome tells where text and format parted, so that
 * a caller can skip something and resume from there; `Vsscanf` reduces it to a count.
 */
#include "foundation/format/conversions.hpp"
#include "foundation/format/flag_letters.hpp"
#include "foundation/format/format.hpp"
#include "foundation/text/characters.hpp"

namespace qel {
namespace {

constexpr FlagLetter<ScanDirective> flagLetters[] = {
    {'*', &ScanDirective::suppress}, {'$', &ScanDirective::monetary},   {'@', &ScanDirective::credit},
    {',', &ScanDirective::grouped},  {'Z', &ScanDirective::dataObject}, {'h', &ScanDirective::isShort},
    {'l', &ScanDirective::isLong},   {'L', &ScanDirective::isLong},
};

void SkipPrecision(const QelIChar*& format)
{
    if (*format == '*')
        ++format;
    else
        ReadFieldWidth(format);
}

/// Reads what follows a percent sign. The letter stays 0 when the format ends first. What only makes sense in output
/// is passed over, so that an output format can read back what it printed.
ScanDirective ReadDirective(const QelIChar*& format)
{
    ScanDirective directive;
    while (*format && !directive.letter) {
        // Unlike in output, a leading 0 belongs to the width here: "%05d" gives a width of 5.
        if (*format >= '0' && *format <= '9') {
            directive.width = ReadFieldWidth(format);
        } else if (const QelIChar next = *format++; next == '.') {
            // A precision also drops the width in front of it: "%8.2f" ends with a width of 0, and
            // the 2 is discarded.
            directive.width = 0;
            SkipPrecision(format);
        } else if (next == '-') {
            // Left-justified output has its padding behind the value, so `Convert` skips the white
            // space there after a match.
            directive.padded = true;
        } else if (next != '+' && !SetFlag(directive, next, flagLetters)) {
            directive.letter = next;
        }
    }
    return directive;
}

class Scanner {
public:
    Scanner(const QelIChar* text, const QelIChar* format, FormatArguments targets)
        : text(text), cursor{text, format}, targets(targets)
    {}

    ScanOutcome Run()
    {
        // Keeps the start of the current item, because `Step` has already moved the format on when
        // it fails. If "%d kg" stops at the k, `unmatched` points to that k; after a full match it
        // points to the closing 0.
        const QelIChar* item = cursor.format;
        while (*item && Step())
            item = cursor.format;
        outcome.rest = cursor.input;
        outcome.unmatched = item;
        return outcome;
    }

private:
    /// Matches the next item of the format, and answers whether the scan goes on.
    bool Step()
    {
        const QelIChar next = *cursor.format++;
        if (IsSpace(next)) {
            cursor.SkipSpace();
            return true;
        }
        if (next != '%')
            return cursor.Skip({&next, 1});

        const ScanDirective directive = ReadDirective(cursor.format);
        switch (directive.letter) {
        case 0: outcome.formatCutShort = true; return false;
        case '%': return cursor.Skip(QEL_ITEXT("%"));
        case 'n':
            // A suppressed "%n" takes no target. The number stored is that of the text characters
            // used so far, and it does not count as an assignment.
            return directive.suppress || targets.Next().StoreInteger(static_cast<std::uint32_t>(cursor.input - text));
        default: return Convert(directive);
        }
    }

    bool Convert(ScanDirective directive)
    {
        directive.pointer = directive.letter == 'p';
        if (directive.pointer)
            directive.letter = 'x';
        else if (!FindScanConversion(directive.letter))
            directive.letter = 'i';

        // Looked up by the final letter, which may have become 'x' or 'i' above: a letter without
        // a conversion reads as "%i" does.
        const ScanConversion conversion = FindScanConversion(directive.letter);
        const ScanResult result = conversion ? conversion(cursor, directive, targets) : ScanResult::Mismatch;
        if (result == ScanResult::Assigned)
            ++outcome.assigned;
        if (result != ScanResult::Mismatch && directive.padded)
            cursor.SkipSpace();
        return result != ScanResult::Mismatch;
    }

    const QelIChar* text;
    ScanCursor cursor;
    FormatArguments targets;
    ScanOutcome outcome;
};

} // namespace

ScanOutcome ScanText(const QelIChar* text, const QelIChar* format, FormatArguments targets)
{
    RegisterStandardConversions();
    return text && format ? Scanner(text, format, targets).Run() : ScanOutcome();
}

int Vsscanf(const QelIChar* text, const QelIChar* format, FormatArguments targets)
{
    const ScanOutcome outcome = ScanText(text, format, targets);
    // A format that ends inside a conversion outweighs the count: "%d %" answers -1 even when the
    // first conversion has stored its value.
    return outcome.formatCutShort ? -1 : outcome.assigned;
}

} // namespace qel
