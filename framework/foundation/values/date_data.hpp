#pragma once

#include "foundation/values/utime_data.hpp"

namespace qel {

/// A moment that is shown and typed as a date. It still has a time of day, which `SetDate` makes midnight.
class QelDateData : public QelUTimeData {
    QEL_STORED_CLASS(QelDateData, QelUTimeData, ID_DATE_DATA)

    QelDateData() = default;
    QelDateData(int year, int month, int day) : QelUTimeData(year, month, day, 0, 0, 0, 0) {}
    explicit QelDateData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelDateData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    using QelUTimeData::Export;
    using QelUTimeData::SetZeroBased;

    virtual void Export(int* year, int* month, int* day, int* dayOfWeek = nullptr) const;
    virtual int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0, 0); }
    virtual int SetZeroBased(int year, int month, int day) { return SetDate(year + 1, month + 1, day + 1); }
    virtual int SetDateData(const QelDateData& other) { return SetUTime(other); }

protected:
    const QelIChar* DefaultInputFormats() const override;
    const QelIChar* DefaultOutputFormat() const override;
};

} // namespace qel
