#pragma once

#include <string>

namespace qel::host {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

/// Where the currency symbol stands.
enum class CurrencyFormat { Before, After, BeforeWithSpace, AfterWithSpace, AsDecimalSeparator };

/// The conventions of the user's country. The defaults are those of the United States.
struct CountryInfo {
    int code = 1; ///< the international dialling code
    DateOrder dateOrder = DateOrder::MonthDayYear;
    std::string currencySymbol = "$";
    std::string thousandsSeparator = ",";
    std::string decimalSeparator = ".";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    CurrencyFormat currencyFormat = CurrencyFormat::Before;
    int currencyDigits = 2;
    bool clock24Hours = false;
};

const CountryInfo& CurrentCountry();

/// Moves the process to another country for as long as it lives.
class FixedCountry {
public:
    explicit FixedCountry(CountryInfo country);
    FixedCountry(const FixedCountry&) = delete;
    FixedCountry& operator=(const FixedCountry&) = delete;
    ~FixedCountry();

private:
    CountryInfo outer;
};

} // namespace qel::host
