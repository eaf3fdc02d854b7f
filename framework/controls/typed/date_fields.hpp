#pragma once

#include "controls/typed/typed_field.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/time_data.hpp"

// The ranges of these fields are written in the canonical locale's input formats, whatever the user's locale.

namespace qel {

/// An entry field for a date. Its ranges take no notice of the value's time of day.
class QelDate : public TypedField<QelDate, QelDateData> {
    QEL_STORED_CLASS(QelDate, TypedField, ID_DATE)

    using TypedField::TypedField;
    QelDate(int left, int top, int width, int year, int month, int day)
        : TypedField(left, top, width, new QelDateData(year, month, day))
    {}

    QelDateData* DateData() { return &ValueData(); }
    virtual int SetDateData(QelDateData* data) { return SetValueData(data); }
};

/// An entry field for a time of day. Its ranges take no notice of the value's day.
class QelTime : public TypedField<QelTime, QelTimeData> {
    QEL_STORED_CLASS(QelTime, TypedField, ID_TIME)

    using TypedField::TypedField;
    QelTime(int left, int top, int width, int hour, int minute, int second, int millisecond)
        : TypedField(left, top, width, new QelTimeData(hour, minute, second, millisecond))
    {}

    QelTimeData* TimeData() { return &ValueData(); }
    virtual int SetTimeData(QelTimeData* data) { return SetValueData(data); }
};

/// An entry field for a date together with its time of day.
class QelUTime : public TypedField<QelUTime, QelUTimeData> {
    QEL_STORED_CLASS(QelUTime, TypedField, ID_UTIME)

    using TypedField::TypedField;
    QelUTime(int left, int top, int width, int year, int month, int day, int hour, int minute, int second,
             int millisecond)
        : TypedField(left, top, width, new QelUTimeData(year, month, day, hour, minute, second, millisecond))
    {}

    QelUTimeData* UTimeData() { return &ValueData(); }
    virtual int SetUTimeData(QelUTimeData* data) { return SetValueData(data); }
};

} // namespace qel
