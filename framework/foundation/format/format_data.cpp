#include "foundation/format/format_data.hpp"

#include "foundation/format/conversions.hpp"
#include "foundation/format/format.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/characters.hpp"

namespace qel {
namespace {

constexpr QelIChar dataObjectFlag = 'Z';
constexpr QelIChar suppressFlag = '*';

/// The format with the flag in its first conversion; "%%" is not one.
QelIString WithFlag(QelIString format, QelIChar flag)
{
    std::size_t percent = format.find('%');
    while (percent != QelIString::npos && format[percent + 1] == '%')
        percent = format.find('%', percent + 2);
    if (percent != QelIString::npos)
        format.insert(percent + 1, 1, flag);
    return format;
}

QelIString ForDataObject(const QelIString& format)
{
    return WithFlag(format, dataObjectFlag);
}

/// Whether the format takes the whole text, white space aside; it is tried without a target, so nothing changes.
/// The text may end before the format does, as a number typed without the unit that the format writes behind it, and
/// white space may stand before a text of the format, as in "50 %" for "%d%%".
bool ReadsWhole(const QelIChar* text, const QelIString& format)
{
    if (!text)
        return false;
    const QelIString tried = WithFlag(format, suppressFlag);
    ScanOutcome outcome = ScanText(text, tried.c_str(), FormatArguments());
    while (!outcome.formatCutShort && *outcome.unmatched && IsSpace(*outcome.rest)) {
        ScanCursor behind{outcome.rest, outcome.unmatched};
        behind.SkipSpace();
        outcome = ScanText(behind.input, behind.format, FormatArguments());
    }
    if (outcome.formatCutShort)
        return false;
    ScanCursor behind{outcome.rest, outcome.rest};
    behind.SkipSpace();
    return *behind.input == 0;
}

} // namespace

const QelIChar* NextFormat(QelIString& format, const QelIChar* list)
{
    format.clear();
    for (; !IsEmpty(list) && *list != '\n'; ++list)
        format += *list;
    return IsEmpty(list) || IsEmpty(list + 1) ? nullptr : list + 1;
}

QelFormatData::QelFormatData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelFormatData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
}

void QelFormatData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelData::Write(persistence);
}

QelIString QelFormatData::FormatWith(const QelIChar* formats) const
{
    QelIString format;
    NextFormat(format, formats);
    return Sprintf(ForDataObject(format).c_str(), this);
}

int QelFormatData::ScanWith(const QelIChar* text, const QelIChar* formats)
{
    return Scan(text, formats, Reading::AsFarAsItGoes);
}

int QelFormatData::ScanWhole(const QelIChar* text, const QelIChar* formats)
{
    return Scan(text, formats, Reading::Whole);
}

int QelFormatData::Scan(const QelIChar* text, const QelIChar* formats, Reading reading)
{
    const FormatArgument target[] = {this};
    int assigned = 0;
    AnyFormat(formats, [&](const QelIChar* format) {
        if (reading == Reading::Whole && !ReadsWhole(text, format))
            return false;
        assigned = ScanText(text, ForDataObject(format).c_str(), FormatArguments(target)).assigned;
        return assigned != 0;
    });
    return assigned;
}

int QelFormatData::ScanOrClear(const QelIChar* text, const QelIChar* formats)
{
    const UpdateScope update(*this);
    if (IsEmpty(text)) {
        Clear();
        return error;
    }
    // A conversion that reads a number too large for the value says so in the error.
    error = ERROR_NONE;
    const bool read = ScanWhole(text, formats) != 0;
    error = read ? ERROR_NONE : error == ERROR_OUT_OF_RANGE ? ERROR_OUT_OF_RANGE : ERROR_INVALID;
    return error;
}

} // namespace qel
