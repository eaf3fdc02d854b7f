#pragma once

#include "foundation/core/scoped_value.hpp"
#include "foundation/i18n/i18n_data.hpp"
#include "foundation/i18n/locale_struct.hpp"

namespace qel {

/// A named, stored set of conventions for numbers, money, dates and times. One locale is current for the whole
/// process, and all formatting and parsing follows it.
class QelLocaleData : public QelI18nData, public QelLocaleStruct {
    QEL_STORED_CLASS(QelLocaleData, QelI18nData, ID_LOCALE_DATA)

    static constexpr const QelIChar* builtInName = QEL_ITEXT("US");

    /// A copy of the canonical locale.
    QelLocaleData();
    explicit QelLocaleData(const QelLocaleStruct& conventions) : QelLocaleStruct(conventions) {}
    QelLocaleData(const QelLocaleData& other) = default;
    QelLocaleData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    /// Goes back to the canonical conventions.
    void Clear() override;

    const QelLocaleStruct& Locale() const { return *this; }
    void SetLocale(const QelLocaleStruct& conventions);

    /// The locale in force; the built-in one when none has been chosen.
    static QelLocaleData& Current();
    /// The fixed locale for values that must read the same everywhere.
    static QelLocaleData& Canonical();
    /// The chosen locale, whatever `LocaleScope` is in force; null when there is none yet.
    static QelLocaleData* Selected();

    /// Unless a locale has been chosen: takes the stored one of that name, or else the built-in one, which for
    /// another country's name follows the system's country settings.
    static void InitializeLocale(const QelIChar* name = nullptr);
    /// `ERROR_INVALID` when no locale of that name is stored.
    static int SelectLocale(const QelIChar* name);
    static void ReleaseLocale(bool release);

private:
    friend class LocaleScope;
    static inline QelLocaleData* scopedLocale = nullptr;
};

/// Puts a locale (not owned) in force until the end of the scope.
class LocaleScope {
public:
    explicit LocaleScope(QelLocaleData& locale) : scope(QelLocaleData::scopedLocale, &locale) {}

private:
    ScopedValue<QelLocaleData*> scope;
};

/// Puts the canonical locale in force until the end of the scope.
class CanonicalLocaleScope : LocaleScope {
public:
    CanonicalLocaleScope() : LocaleScope(QelLocaleData::Canonical()) {}
};

} // namespace qel
