#pragma once

#include "designer/protocol/data_support.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/data_persistence.hpp"

namespace qel::designer {

class QelDesignerPersistence;

namespace property {
enum : PropertyID {
    countryCode = 640,
    dateSeparator = 641,
    dateInputFormat = 642,
    dateOutputFormat = 643,
    timeSeparator = 644,
    timeInputFormat = 645,
    timeOutputFormat = 646,
    time12OutputFormat = 647,
    utimeInputFormat = 648,
    utimeOutputFormat = 649,
    decimalSeparator = 650,
    thousandsSeparator = 651,
    groupSize = 652,
    groupSeparation = 653,
    plusSign = 654,
    plusPrecedes = 655,
    plusSeparation = 656,
    minusSign = 657,
    minusPrecedes = 658,
    minusSeparation = 659,
    leftCreditParen = 660,
    rightCreditParen = 661,
    defaultDigits = 662,
    alternateDigits = 663,
    integerInputFormat = 664,
    integerOutputFormat = 665,
    realInputFormat = 666,
    realOutputFormat = 667,
    currencySymbol = 668,
    intlCurrencySymbol = 669,
    monDecimalSeparator = 670,
    monThousandsSeparator = 671,
    monGroupSize = 672,
    monGroupSeparation = 673,
    fractionDigits = 674,
    intlFractionDigits = 675,
    monPlusPrecedes = 676,
    monMinusPrecedes = 677,
};
} // namespace property

/// A locale as the designer edits it, through the sheet alone. It keeps its changes in memory and writes itself into
/// the open file when it is saved or let go; being let go, it also asks to be deleted. Its name is its country code,
/// and is also its entry's name in the file.
class DesignerLocaleData : public QelLocaleData, public DesignerDataSupport {
public:
    /// The canonical conventions under the name of the locale in use.
    DesignerLocaleData();
    DesignerLocaleData(const DesignerLocaleData& other);
    DesignerLocaleData(const QelIChar* name, QelDataPersistence& persistence);

    /// With a name reads that locale, otherwise makes a new one.
    [[nodiscard]] static QelElement* New(const QelIChar* name, QelDataPersistence& persistence);
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return New; }
    /// The row of the designer's table of data classes, in the place of the locale's own.
    static constexpr QelDataConstructorEntry Row() { return {classID, className, New}; }
    [[nodiscard]] DesignerLocaleData* Duplicate() const override { return new DesignerLocaleData(*this); }
    QelEventType Event(const QelEvent& event) override;

    const QelPropertyList& Properties() const override;
    StoragePath Directory() const override { return {className}; }

    /// Takes the name, unless it is invalid or another locale of the file has it; the entry follows it.
    bool Rename(const QelIChar* name);
    /// Writes the locale under its name; false when that failed.
    bool WriteInto(QelDesignerPersistence& file);
};

/// What the new-locale command opens: the file's locale of the name in use, or else a new one, written at once, for
/// which `isNew` becomes true. Null without a file.
DesignerLocaleData* OpenNewLocale(QelDesignerPersistence* file, bool& isNew);

} // namespace qel::designer
