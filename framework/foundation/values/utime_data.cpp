#include "foundation/values/utime_data.hpp"

#include "foundation/format/conversions.hpp"
#include "foundation/format/format.hpp"
#include "foundation/i18n/i18n.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/values/date_formats.hpp"
#include "host/system/clock.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr QelIChar conversionLetter = 'U';

Calendar CurrentCalendar()
{
    return CalendarOf(QelLocaleData::Current());
}

std::optional<Moment> MomentOf(CalendarDate date, TimeOfDay time)
{
    return CurrentCalendar().MomentOf(date, time.Milliseconds());
}

void Output(int* output, int value)
{
    if (output)
        *output = value;
}

void UTimePrintConversion(QelIString& output, const PrintDirective&, FormatArguments& arguments)
{
    constexpr int maxLength = 255;
    if (const auto* value = ClassCast<QelUTimeData>(arguments.Next().Data()))
        output += value->Format(QelLocaleData::Current().utimeOutputFormat.c_str(), maxLength);
}

ScanResult UTimeScanConversion(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets)
{
    std::optional<QelUTimeData> discarded;
    auto* value = directive.suppress ? &discarded.emplace() : ClassCast<QelUTimeData>(targets.Next().WritableData());
    const QelIChar* end = value && *cursor.input ? value->Parse(cursor.input, nullptr) : nullptr;
    if (!end || end == cursor.input)
        return ScanResult::Mismatch;
    cursor.input = end;
    return directive.suppress ? ScanResult::Skipped : ScanResult::Assigned;
}

} // namespace

void QelUTimeData::RegisterConversions()
{
    if (FindPrintConversion(conversionLetter))
        return;
    if (!QelLocaleData::Selected())
        I18nInitialize(nullptr);
    RegisterPrintfConversion(conversionLetter, UTimePrintConversion);
    AddScanConversion(conversionLetter, UTimeScanConversion);
}

/// The language must be chosen before the first names are fetched.
DateNames QelUTimeData::StartUp()
{
    RegisterConversions();
    return {};
}

QelUTimeData::QelUTimeData()
{
    QelUTimeData::Clear();
}

QelUTimeData::QelUTimeData(int seconds) : QelUTimeData(0, 0, 0, 0, 0, seconds, 0) {}

QelUTimeData::QelUTimeData(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // A moment that cannot be held leaves the present one, as a change leaves the value that was there.
    if (const std::optional<Moment> given = MomentOf({year, month, day}, {hour, minute, second, millisecond})) {
        moment = *given;
    } else {
        QelUTimeData::Clear();
        error = ERROR_OUT_OF_RANGE;
    }
}

QelUTimeData::QelUTimeData(const QelIChar* text, const QelIChar* formats) : QelUTimeData()
{
    QelUTimeData::SetText(text, formats);
}

QelUTimeData::QelUTimeData(const QelUTimeData& other)
    : QelFormatData(other), moment(other.moment), baseYear(other.baseYear), zone(other.zone)
{}

QelUTimeData::QelUTimeData(const QelUTimeData& start, Moment span, TimeDirection direction) : QelUTimeData(start)
{
    Shift(span, direction);
}

QelUTimeData::QelUTimeData(const QelIChar* name, QelDataPersistence& persistence)
    : QelFormatData(name, BeginLevel<QelUTimeData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    constexpr int storedSize = 12;
    if (QelFile* file = level.File(); file && file->Expect(storedSize)) {
        file->ReadInt32(moment.julianDay);
        file->ReadInt32(moment.milliseconds);
        baseYear = file->NextInt16();
        zone = file->NextInt16();
    }
}

void QelUTimeData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelFormatData::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteInt32(moment.julianDay);
        file->WriteInt32(moment.milliseconds);
        file->WriteInt16(static_cast<std::int16_t>(baseYear));
        file->WriteInt16(static_cast<std::int16_t>(zone));
    }
}

void QelUTimeData::Clear()
{
    const host::LocalTime now = host::CurrentTime();
    error = ERROR_NONE;
    SetMoment(MomentOf({now.year, now.month, now.day}, {now.hour, now.minute, now.second, now.millisecond}));
}

CalendarDate QelUTimeData::Date() const
{
    return CurrentCalendar().DateOf(moment);
}

void QelUTimeData::DecodeDate(int* year, int* month, int* day, int* dayOfWeek) const
{
    Output(year, Year());
    Output(month, Month());
    Output(day, Day());
    Output(dayOfWeek, DayOfWeek());
}

void QelUTimeData::DecodeTime(int* hour, int* minute, int* second, int* millisecond) const
{
    Output(hour, Hour());
    Output(minute, Minute());
    Output(second, Second());
    Output(millisecond, Millisecond());
}

void QelUTimeData::Export(int* year, int* month, int* day, int* hour, int* minute, int* second, int* millisecond,
                          int* dayOfWeek) const
{
    DecodeDate(year, month, day, dayOfWeek);
    DecodeTime(hour, minute, second, millisecond);
}

int QelUTimeData::Compare(const QelUTimeData& other) const
{
    const std::int64_t days = std::int64_t{moment.julianDay} - other.moment.julianDay;
    const std::int64_t difference = days ? days : std::int64_t{moment.milliseconds} - other.moment.milliseconds;
    return static_cast<int>(std::clamp<std::int64_t>(difference, INT32_MIN, INT32_MAX));
}

int QelUTimeData::SetMoment(std::optional<Moment> value)
{
    if (!value)
        return error = ERROR_OUT_OF_RANGE;
    const UpdateScope update(*this);
    moment = *value;
    return error = ERROR_NONE;
}

int QelUTimeData::SetDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return SetMoment(MomentOf({year, month, day}, {hour, minute, second, millisecond}));
}

int QelUTimeData::SetZeroBased(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return SetDateTime(year + 1, month + 1, day + 1, hour, minute, second, millisecond);
}

int QelUTimeData::SetBaseYear(int year)
{
    const UpdateScope update(*this);
    baseYear = year;
    return ERROR_NONE;
}

int QelUTimeData::SetZone(int number)
{
    const UpdateScope update(*this);
    zone = number;
    return ERROR_NONE;
}

int QelUTimeData::Add(const QelUTimeData& offset)
{
    return SetMoment(CurrentCalendar().Advanced(moment, offset.moment, TimeDirection::Forward));
}

int QelUTimeData::Subtract(const QelUTimeData& offset)
{
    return SetMoment(CurrentCalendar().Advanced(moment, offset.moment, TimeDirection::Backward));
}

QelUTimeData& QelUTimeData::Shift(Moment span, TimeDirection direction)
{
    SetMoment(Shifted(moment, span, direction));
    return *this;
}

QelUTimeData& QelUTimeData::operator=(const QelUTimeData& other)
{
    SetUTime(other);
    return *this;
}

QelUTimeData& QelUTimeData::operator=(int seconds)
{
    SetSeconds(seconds);
    return *this;
}

QelUTimeData QelUTimeData::operator++(int)
{
    QelUTimeData before(*this);
    ++*this;
    return before;
}

QelUTimeData QelUTimeData::operator--(int)
{
    QelUTimeData before(*this);
    --*this;
    return before;
}

const QelIChar* QelUTimeData::DefaultInputFormats() const
{
    return QelLocaleData::Current().utimeInputFormat.c_str();
}

const QelIChar* QelUTimeData::DefaultOutputFormat() const
{
    return QelLocaleData::Current().utimeOutputFormat.c_str();
}

QelIString QelUTimeData::FormattedText(const QelIChar* formats) const
{
    QelIString format;
    NextFormat(format, formats ? formats : DefaultOutputFormat());
    return Format(format.c_str());
}

QelIString QelUTimeData::Format(const QelIChar* format, int maxLength) const
{
    return PrintMoment(moment, format, QelLocaleData::Current(), names, maxLength);
}

int QelUTimeData::SetText(const QelIChar* text, const QelIChar* formats)
{
    const UpdateScope update(*this);
    if (IsEmpty(text))
        QelUTimeData::Clear();
    else
        error = ParseList(text, IsEmpty(formats) ? DefaultInputFormats() : formats) ? ERROR_NONE : ERROR_INVALID;
    return error;
}

bool QelUTimeData::ParseList(const QelIChar* text, const QelIChar* formats)
{
    return AnyFormat(formats, [&](const QelIChar* format) { return Parse(text, format) != nullptr; });
}

const QelIChar* QelUTimeData::Parse(const QelIChar* text, const QelIChar* format)
{
    if (IsEmpty(text)) {
        SetMoment(emptyMoment);
        return nullptr;
    }

    const QelLocaleStruct& locale = QelLocaleData::Current();
    const std::optional<ParsedMoment> parsed =
        ParseMoment(moment, text, format ? format : locale.utimeInputFormat.c_str(), locale, names, baseYear);
    if (!parsed)
        return nullptr;
    SetMoment(parsed->moment);
    return parsed->end;
}

} // namespace qel
