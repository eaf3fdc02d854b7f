#pragma once

#include "foundation/text/ichar.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace qel {

/// Where a number's sign stands.
enum QelSignPosition : int {
    SIGN_ENCLOSES = 0, ///< the credit parentheses take its place
    SIGN_AT_FRONT = 1,
    SIGN_AT_END = 2,
    SIGN_BEFORE_NUMBER = 3, ///< inside the currency symbol
    SIGN_AFTER_NUMBER = 4,
};

enum : std::uint16_t { ERA_COUNTS_DOWN = 0, ERA_COUNTS_UP = 1 };

/// A span of days whose years are counted from one origin.
struct QelEraEntry {
    static constexpr int maxNameLength = 5;
    static constexpr int maxFormatLength = 9;

    std::uint16_t direction = ERA_COUNTS_UP;
    std::uint16_t offset = 0;   ///< the year at the era's start
    std::uint32_t startDay = 0; ///< Julian day numbers, both inclusive
    std::uint32_t endDay = 0;
    QelIString name;
    QelIString format; ///< how one of its years is printed

    bool operator==(const QelEraEntry&) const = default;
};

/// The conventions of a locale. A new record holds those of the built-in "US" and canonical locales.
/// An input format is a list, one format a line, which are tried in turn.
struct QelLocaleStruct {
    /// Digits in each group, from the right; 0 ends the list.
    using Grouping = std::array<std::uint8_t, 10>;

    // Only so much of a text is stored.
    static constexpr int maxSeparatorLength = 3; ///< signs too
    static constexpr int maxCurrencyLength = 7;

    QelIString decimalSeparator = QEL_ITEXT(".");
    QelIString monDecimalSeparator = QEL_ITEXT(".");
    QelIString thousandsSeparator = QEL_ITEXT(",");
    QelIString monThousandsSeparator = QEL_ITEXT(",");
    QelIString currencySymbol = QEL_ITEXT("$");
    Grouping grouping = {3};
    Grouping monGrouping = {3};
    QelIString intCurrencySymbol = QEL_ITEXT("USD ");
    int posCurrencyPrecedes = 1;
    int negCurrencyPrecedes = 1;
    int fractionDigits = 2;
    int intFractionDigits = 2;

    QelIString positiveSign = QEL_ITEXT("+");
    int positiveSignPrecedes = SIGN_AT_FRONT;
    int positiveSpace = 0;
    QelIString negativeSign = QEL_ITEXT("-");
    int negativeSignPrecedes = SIGN_AT_FRONT;
    int negativeSpace = 0;
    QelIString creditLeftParen = QEL_ITEXT("(");
    QelIString creditRightParen = QEL_ITEXT(")");

    QelIString integerInputFormat = QEL_ITEXT("%d");
    QelIString integerOutputFormat = QEL_ITEXT("%d");
    QelIString realInputFormat = QEL_ITEXT("%g");
    QelIString realOutputFormat = QEL_ITEXT("%g");
    QelIString timeInputFormat = QEL_ITEXT("%I:%M:%S%p\n%I:%M:%S\n%H:%M:%S\n"
                                           "%I%M%S%p\n%I%M%S\n%H%M%S\n"
                                           "%I:%M%p\n%I:%M\n%H:%M\n"
                                           "%I%M%p\n%I%M\n%H%M\n"
                                           "%I%p\n%I%\n%H%");
    QelIString timeOutputFormat = QEL_ITEXT("%H:%M:%S");
    QelIString time12OutputFormat = QEL_ITEXT("%I:%M:%S %p");
    QelIString dateInputFormat = QEL_ITEXT("%m/%d/%y\n%d/%m/%y\n%m-%d-%y\n%d-%m-%y\n%m.%d.%y\n%d.%m.%y\n"
                                           "%m%d%y\n%d%m%y\n%b%d,%y\n%b%d%y\n%d%b,%y\n%d%b%y\n"
                                           "%m/%d/%Y\n%d/%m/%Y\n%m-%d-%Y\n%d-%m-%Y\n%m.%d.%Y\n%d.%m.%Y\n"
                                           "%m%d%Y\n%d%m%Y\n%b%d,%Y\n%b%d%Y\n%d%b,%Y\n%d%b%Y\n"
                                           "%m%d\n%d%m\n%b%d\n%d%b");
    QelIString dateOutputFormat = QEL_ITEXT("%m/%d/%Y");
    QelIString utimeInputFormat = QEL_ITEXT("%D%T");
    QelIString utimeOutputFormat = QEL_ITEXT("%m/%d/%Y %I:%M:%S %p");

    QelIString defaultDigits = QEL_ITEXT("0123456789");
    QelIString alternateDigits = QEL_ITEXT("0123456789");
    QelIString timeSeparator = QEL_ITEXT(":");
    QelIString dateSeparator = QEL_ITEXT("-");

    std::uint32_t gregorianSwitchDay = 2299160; ///< the last day of the Julian calendar
    std::uint16_t gregorianGap = 11;
    std::vector<QelEraEntry> eras = {
        {ERA_COUNTS_UP, 1, 1721424, UINT32_MAX, QEL_ITEXT("AD"), QEL_ITEXT("%EC %Ey")},
        {ERA_COUNTS_DOWN, 4713, 0, 1721423, QEL_ITEXT("BC"), QEL_ITEXT("%Ey %EC")},
    };

    bool operator==(const QelLocaleStruct&) const = default;
};

} // namespace qel
