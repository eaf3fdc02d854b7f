#pragma once

#include "foundation/data/data.hpp"
#include "foundation/i18n/locale_data.hpp"

#include <string>

namespace qel {

/// An 8-bit text as an internal one of either width.
inline QelIString Internal(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// A locale that writes "1.234,50 DM", in force for as long as it lives.
struct CommaLocale : QelLocaleData {
    CommaLocale()
    {
        decimalSeparator = monDecimalSeparator = QEL_ITEXT(",");
        thousandsSeparator = monThousandsSeparator = QEL_ITEXT(".");
        currencySymbol = QEL_ITEXT("DM");
        posCurrencyPrecedes = negCurrencyPrecedes = 0;
        positiveSpace = negativeSpace = 1;
    }

    LocaleScope scope{*this};
};

/// Counts the updates that a data object announces. The data must outlive it.
class UpdateCounter {
public:
    explicit UpdateCounter(QelData& data) : data(data)
    {
        data.Add(
            &count, [](void* counter, QelNotice) { ++*static_cast<int*>(counter); }, NOTIFY_UPDATE);
    }
    ~UpdateCounter() { data.Subtract(&count); }

    int count = 0;

private:
    QelData& data;
};

} // namespace qel
