#include "foundation/i18n/locale_data.hpp"

#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

/// Four numbers and two empty texts.
constexpr std::int64_t smallestEraBytes = 16;

struct FieldReader {
    void operator()(int& value) const { file.ReadInt(value); }
    void operator()(std::uint16_t& value) const { file.ReadUInt16(value); }
    void operator()(std::uint32_t& value) const { file.ReadUInt32(value); }
    void operator()(QelIString& text) const { file.ReadString(text); }
    void operator()(QelIString& text, int maxLength) const { file.ReadString(text, maxLength + 1); }
    void operator()(QelLocaleStruct::Grouping& groups) const { file.ReadBlock(groups.data(), sizeof groups, 1); }

    void Count(std::vector<QelEraEntry>& eras) const
    {
        const std::int32_t count = file.NextInt32();
        eras.resize(file.Expect(count * smallestEraBytes) ? count : 0);
    }

    QelFile& file;
};

struct FieldWriter {
    void operator()(int value) const { file.WriteInt(value); }
    void operator()(std::uint16_t value) const { file.WriteUInt16(value); }
    void operator()(std::uint32_t value) const { file.WriteUInt32(value); }
    void operator()(const QelIString& text) const { file.WriteString(text.c_str()); }
    void operator()(const QelIString& text, int maxLength) const { (*this)(text.substr(0, maxLength)); }
    void operator()(const QelLocaleStruct::Grouping& groups) const { file.WriteBlock(groups.data(), sizeof groups, 1); }
    void Count(const std::vector<QelEraEntry>& eras) const { file.WriteInt(static_cast<int>(eras.size())); }

    QelFile& file;
};

template <class Transfer>
void TransferNumberFields(QelLocaleStruct& locale, Transfer field)
{
    field(locale.decimalSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.monDecimalSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.thousandsSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.monThousandsSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.currencySymbol, QelLocaleStruct::maxCurrencyLength);
    field(locale.grouping);
    field(locale.monGrouping);
    field(locale.intCurrencySymbol, QelLocaleStruct::maxCurrencyLength);
    field(locale.posCurrencyPrecedes);
    field(locale.negCurrencyPrecedes);
    field(locale.fractionDigits);
    field(locale.intFractionDigits);
    field(locale.positiveSign, QelLocaleStruct::maxSeparatorLength);
    field(locale.positiveSignPrecedes);
    field(locale.positiveSpace);
    field(locale.negativeSign, QelLocaleStruct::maxSeparatorLength);
    field(locale.negativeSignPrecedes);
    field(locale.negativeSpace);
}

constexpr QelIString QelLocaleStruct::*storedTexts[] = {
    &QelLocaleStruct::creditLeftParen,     &QelLocaleStruct::creditRightParen, &QelLocaleStruct::integerInputFormat,
    &QelLocaleStruct::integerOutputFormat, &QelLocaleStruct::realInputFormat,  &QelLocaleStruct::realOutputFormat,
    &QelLocaleStruct::timeInputFormat,     &QelLocaleStruct::timeOutputFormat, &QelLocaleStruct::dateInputFormat,
    &QelLocaleStruct::dateOutputFormat,    &QelLocaleStruct::utimeInputFormat, &QelLocaleStruct::utimeOutputFormat,
    &QelLocaleStruct::time12OutputFormat,  &QelLocaleStruct::defaultDigits,    &QelLocaleStruct::alternateDigits,
};

template <class Transfer>
void TransferCalendarFields(QelLocaleStruct& locale, Transfer field)
{
    field(locale.timeSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.dateSeparator, QelLocaleStruct::maxSeparatorLength);
    field(locale.gregorianSwitchDay);
    field(locale.gregorianGap);
    field.Count(locale.eras);
    for (QelEraEntry& era : locale.eras) {
        field(era.direction);
        field(era.offset);
        field(era.startDay);
        field(era.endDay);
        field(era.name, QelEraEntry::maxNameLength);
        field(era.format, QelEraEntry::maxFormatLength);
    }
}

/// The stored form, for reading and for writing.
template <class Transfer>
void TransferFields(QelLocaleStruct& locale, Transfer field)
{
    TransferNumberFields(locale, field);
    for (const auto text : storedTexts)
        field(locale.*text);
    TransferCalendarFields(locale, field);
}

/// What a locale holds when it could not be read: no formats and no eras.
QelLocaleStruct EmptyLocale()
{
    QelLocaleStruct locale;
    for (const auto text : storedTexts)
        (locale.*text).clear();
    locale.eras.clear();
    return locale;
}

} // namespace

QelLocaleData::QelLocaleData() : QelLocaleData(Canonical().Locale()) {}

QelLocaleData::QelLocaleData(const QelIChar* name, QelDataPersistence& persistence)
    : QelI18nData(name, BeginLevel<QelLocaleData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        TransferFields(*this, FieldReader{*file});
    if (!level.File())
        SetLocale(EmptyLocale());
}

void QelLocaleData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelI18nData::Write(persistence);
    if (QelFile* file = level.File())
        TransferFields(*this, FieldWriter{*file});
}

void QelLocaleData::Clear()
{
    error = ERROR_NONE;
    SetLocale(Canonical());
}

void QelLocaleData::SetLocale(const QelLocaleStruct& conventions)
{
    const UpdateScope update(*this);
    QelLocaleStruct::operator=(conventions);
}

} // namespace qel
