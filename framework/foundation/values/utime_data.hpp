#pragma once

#include "foundation/format/format_data.hpp"
#include "foundation/values/calendar.hpp"
#include "foundation/values/date_names.hpp"

namespace qel {

/// A date with its time of day, or the empty value. It follows the current locale's calendar and formats (their
/// letters are listed in date_formats.hpp), and adds the conversion %U to `Sprintf` and `Sscanf`.
class QelUTimeData : public QelFormatData {
    QEL_STORED_CLASS(QelUTimeData, QelFormatData, ID_UTIME_DATA)

    static constexpr int defaultBaseYear = 1950;
    static constexpr int maxTextLength = 0x7FFF;

    /// The present moment.
    QelUTimeData();
    explicit QelUTimeData(int seconds);
    QelUTimeData(int year, int month, int day, int hour, int minute, int second, int millisecond);
    /// Whatever the text does not give is taken from the present moment.
    explicit QelUTimeData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelUTimeData(const QelUTimeData& other);
    QelUTimeData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    /// Takes the present moment.
    void Clear() override;

    // The parts of the empty value are 0.
    int Year() const { return static_cast<int>(Date().ShownYear()); }
    int Month() const { return static_cast<int>(Date().month); }
    int Day() const { return static_cast<int>(Date().day); }
    int Hour() const { return static_cast<int>(moment.Time().hour); }
    int Minute() const { return static_cast<int>(moment.Time().minute); }
    int Second() const { return static_cast<int>(moment.Time().second); }
    int Millisecond() const { return static_cast<int>(moment.Time().millisecond); }
    /// 0 is Sunday.
    int DayOfWeek() const { return moment.DayOfWeek(); }
    int DayOfYear() const { return qel::DayOfYear(Date()); }
    /// Of a month of this year; 0 stands for the value's own.
    int DaysInMonth(int month = 0) const { return qel::DaysInMonth(Date().year, month ? month : Month()); }
    bool LeapYear() const { return IsLeapYear(Date().year); }

    bool Empty() const { return moment.Empty(); }
    int JulianDay() const { return moment.julianDay; }
    /// Since midnight; -1 in the empty value.
    int Milliseconds() const { return moment.milliseconds; }
    int DayOrMilliseconds() const { return moment.julianDay ? moment.julianDay : moment.milliseconds; }
    /// The first of the hundred years that a two-digit year can mean.
    int BaseYear() const { return baseYear; }
    /// A number that is only kept.
    int Zone() const { return zone; }

    // Each output may be null.
    void DecodeDate(int* year, int* month, int* day, int* dayOfWeek = nullptr) const;
    void DecodeTime(int* hour, int* minute, int* second, int* millisecond = nullptr) const;
    virtual void Export(int* year, int* month, int* day, int* hour, int* minute, int* second, int* millisecond,
                        int* dayOfWeek = nullptr) const;

    /// How many days this value is later, or on the same day how many milliseconds.
    int Compare(const QelUTimeData& other) const;

    /// With year and month 0, the day is a Julian day number; all zeros make the value empty. A day beyond what the
    /// value holds is refused with `ERROR_OUT_OF_RANGE`, and the value stays; the other changes and the operators
    /// refuse it the same way, and leave that error in the object.
    virtual int SetDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
    /// Year, month and day count from 0, which suits an offset for `Add`.
    virtual int SetZeroBased(int year, int month, int day, int hour, int minute, int second, int millisecond);
    virtual int SetJulianDay(int day) { return SetMoment(Moment{day, moment.milliseconds}); }
    /// Counted from the start of day 0.
    virtual int SetSeconds(int seconds) { return SetDateTime(0, 0, 0, 0, 0, seconds, 0); }
    virtual int SetUTime(const QelUTimeData& other) { return SetMoment(other.moment); }
    virtual int SetBaseYear(int year);
    virtual int SetZone(int number);

    // The offset counts years, months and days from 1 January of the year 1. One on day 0 is only a time. Added to
    // the empty value, the offset's parts less one are the date.
    virtual int Add(const QelUTimeData& offset);
    virtual int Subtract(const QelUTimeData& offset);

    // The operators count plain days and milliseconds. A number is one of seconds.
    QelUTimeData& operator=(const QelUTimeData& other);
    QelUTimeData& operator=(int seconds);
    QelUTimeData& operator+=(const QelUTimeData& span) { return Shift(span.moment, TimeDirection::Forward); }
    QelUTimeData& operator-=(const QelUTimeData& span) { return Shift(span.moment, TimeDirection::Backward); }
    /// A result out of range is this value, carrying the refusal.
    QelUTimeData operator+(const QelUTimeData& span) const { return {*this, span.moment, TimeDirection::Forward}; }
    QelUTimeData operator-(const QelUTimeData& span) const { return {*this, span.moment, TimeDirection::Backward}; }
    QelUTimeData operator+(int seconds) const { return *this + QelUTimeData(seconds); }
    QelUTimeData operator-(int seconds) const { return *this - QelUTimeData(seconds); }
    QelUTimeData& operator++() { return Shift(oneSecond, TimeDirection::Forward); }
    QelUTimeData& operator--() { return Shift(oneSecond, TimeDirection::Backward); }
    QelUTimeData operator++(int);
    QelUTimeData operator--(int);

    QelIString FormattedText(const QelIChar* formats = nullptr) const override;
    /// Empty when the text would be longer than `maxLength`.
    QelIString Format(const QelIChar* format, int maxLength = maxTextLength) const;

    /// Answers the object's error. No text gives the present moment; one that fits no format leaves the value.
    virtual int SetText(const QelIChar* text, const QelIChar* formats = nullptr);
    /// Whether one of the formats fits.
    bool ParseList(const QelIChar* text, const QelIChar* formats);
    /// Answers the rest of the text, or null when it does not fit. No text fits nothing and makes the value empty.
    const QelIChar* Parse(const QelIChar* text, const QelIChar* format);

    /// Every constructor calls this.
    static void RegisterConversions();

protected:
    virtual const QelIChar* DefaultInputFormats() const;
    virtual const QelIChar* DefaultOutputFormat() const;

private:
    static constexpr Moment oneSecond{0, millisecondsPerSecond};

    static DateNames StartUp();

    /// The start shifted by the span; a copy alone would not carry the error of the shift.
    QelUTimeData(const QelUTimeData& start, Moment span, TimeDirection direction);

    CalendarDate Date() const;
    /// Nothing is a moment out of range, which is refused.
    int SetMoment(std::optional<Moment> value);
    QelUTimeData& Shift(Moment span, TimeDirection direction);

    DateNames names = StartUp();
    Moment moment;
    int baseYear = defaultBaseYear;
    int zone = 0;
};

} // namespace qel
