#pragma once

#include "foundation/values/utime_data.hpp"

namespace qel {

/// A moment that is shown and typed as a time of day. It still has a day, which `SetTime` makes day 0; so a time
/// set to all zeros is the empty value.
class QelTimeData : public QelUTimeData {
    QEL_STORED_CLASS(QelTimeData, QelUTimeData, ID_TIME_DATA)

    QelTimeData() = default;
    QelTimeData(int hour, int minute, int second, int millisecond)
        : QelUTimeData(0, 0, 0, hour, minute, second, millisecond)
    {}
    explicit QelTimeData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelTimeData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    using QelUTimeData::Export;

    virtual void Export(int* hour, int* minute, int* second, int* millisecond = nullptr) const;
    virtual int SetTime(int hour, int minute, int second, int millisecond);
    virtual int SetTimeData(const QelTimeData& other) { return SetUTime(other); }

protected:
    const QelIChar* DefaultInputFormats() const override;
    const QelIChar* DefaultOutputFormat() const override;
};

} // namespace qel
