#include "foundation/text/characters.hpp"
#include "foundation/values/standard_conversions.hpp"
#include "foundation/values/string_data.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace qel {
namespace {

/// The characters that "%[...]" accepts.
class ScanSet {
public:
    /// Reads the set that follows the opening bracket, and moves past the closing one.
    explicit ScanSet(const QelIChar*& format) : excluding(*format == '^')
    {
        if (excluding)
            ++format;
        while (*format && (*format != ']' || ranges.empty())) {
            const int first = CodeOf(*format);
            const bool isRange = format[1] == '-' && format[2] != ']' && CodeOf(format[2]) >= first;
            ranges.push_back({first, isRange ? CodeOf(format[2]) : first});
            // The end of one range may begin the next, as in "a-c-e".
            format += isRange ? 2 : 1;
        }
        if (*format)
            ++format;
    }

    bool operator()(QelIChar character) const
    {
        const auto holds = [code = CodeOf(character)](Range range) {
            return code >= range.first && code <= range.last;
        };
        return std::any_of(ranges.begin(), ranges.end(), holds) != excluding;
    }

private:
    struct Range {
        int first;
        int last;
    };

    bool excluding;
    std::vector<Range> ranges;
};

template <class Predicate>
QelIString TakeWhile(ScanCursor& cursor, int width, const Predicate& accepts)
{
    QelIString field;
    while (*cursor.input && (width == 0 || std::ssize(field) < width) && accepts(*cursor.input))
        field += *cursor.input++;
    return field;
}

QelIString TakeField(ScanCursor& cursor, const ScanDirective& directive)
{
    if (directive.letter == '[')
        return TakeWhile(cursor, directive.width, ScanSet(cursor.format));
    if (directive.letter == 'c')
        return TakeWhile(cursor, std::max(directive.width, 1), [](QelIChar) { return true; });
    cursor.SkipSpace();
    return TakeWhile(cursor, directive.width, [](QelIChar character) { return !IsSpace(character); });
}

std::optional<QelIString> TextToPrint(const PrintDirective& directive, const FormatArgument& argument)
{
    if (directive.dataObject) {
        const auto* data = ClassCast<QelStringData>(argument.Data());
        return data && data->HasBuffer() ? std::optional(data->DuplicateText()) : std::nullopt;
    }
    if (directive.letter == 'c') {
        const std::optional<std::int64_t> code = argument.Integer();
        return code ? std::optional(QelIString{static_cast<QelIChar>(*code)}) : std::nullopt;
    }
    const std::optional<const QelIChar*> text = argument.Text();
    return text ? std::optional<QelIString>(*text ? *text : QEL_ITEXT("(null)")) : std::nullopt;
}

} // namespace

void PrintString(QelIString& output, const PrintDirective& directive, FormatArguments& arguments)
{
    if (const std::optional<QelIString> text = TextToPrint(directive, arguments.Next())) {
        const int count = directive.letter == 'c' ? 1 : directive.precision.value_or(std::numeric_limits<int>::max());
        AppendPadded(output, QelIStringView(*text).substr(0, count), directive, directive.zeroPad ? '0' : ' ');
    }
}

ScanResult ScanString(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets)
{
    const QelIString field = TakeField(cursor, directive);
    if (field.empty() && directive.letter == '[')
        return ScanResult::Mismatch;
    if (directive.suppress)
        return ScanResult::Skipped;

    const FormatArgument target = targets.Next();
    if (!directive.dataObject)
        return target.StoreText(field) ? ScanResult::Assigned : ScanResult::Mismatch;
    auto* data = ClassCast<QelStringData>(target.WritableData());
    // Static data refuses a text that its buffer cannot hold.
    return data && data->CopyText(field) == ERROR_NONE ? ScanResult::Assigned : ScanResult::Mismatch;
}

} // namespace qel
