#pragma once

#include "foundation/data/data.hpp"

namespace qel {

/// Data that prints and parses itself. A list of formats has one format a line, whose first conversion stands for
/// the value: "%5d items".
class QelFormatData : public QelData {
    QEL_CLASS(QelFormatData, QelData, ID_FORMAT_DATA)

    QelFormatData() = default;
    QelFormatData(const QelFormatData& other) = default;
    QelFormatData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

    /// The value in the list's first format. Numbers and dates take the locale's format when the list is null.
    virtual QelIString FormattedText(const QelIChar* formats = nullptr) const = 0;

    /// The value in the list's first format; a format without a conversion is the text itself.
    QelIString FormatWith(const QelIChar* formats) const;
    /// Tries each format up to the first empty line, and answers 0 when none of them gave the object a value.
    int ScanWith(const QelIChar* text, const QelIChar* formats);

protected:
    /// As `ScanWith`, for a number, which is read whole: a format reads the text only when white space alone is left
    /// behind it. A text with more behind it leaves the value.
    int ScanWhole(const QelIChar* text, const QelIChar* formats);
    /// The `SetText` of a number: an empty text clears it, and one that no format accepts is `ERROR_INVALID`, or
    /// `ERROR_OUT_OF_RANGE` where it names a number that the value cannot hold. Either leaves the value.
    int ScanOrClear(const QelIChar* text, const QelIChar* formats);

private:
    enum class Reading : bool { AsFarAsItGoes, Whole };
    int Scan(const QelIChar* text, const QelIChar* formats, Reading reading);
};

} // namespace qel
