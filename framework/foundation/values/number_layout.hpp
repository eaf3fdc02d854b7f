#pragma once

#include "foundation/format/conversions.hpp"

namespace qel {

/// What the current locale writes around a number, in this order: `front`, `leadingCurrency`, `before`, the number,
/// `after`, `trailingCurrency`, `end`.
struct NumberLayout {
    /// `spacedCurrency` sets the currency symbol apart even where the locale does not.
    NumberLayout(bool negative, const PrintDirective& directive, bool spacedCurrency = false);

    /// Appends the digits with all that surrounds them, and pads them to the directive's width. Zeros make up
    /// `minLength`. Both lengths count the signs and the prefix, but not the currency symbol.
    void Print(QelIString& output, QelIStringView prefix, QelIStringView digits, const PrintDirective& directive,
               int minLength = 0) const;
    /// The number with all that surrounds it, and no padding.
    QelIString Surround(const QelIString& number) const;

    QelIString front;
    QelIString leadingCurrency;
    QelIString before;
    QelIString after;
    QelIString trailingCurrency;
    QelIString end;

private:
    void PlaceSign(bool negative, const PrintDirective& directive);
    void PlaceCurrency(bool negative, bool alwaysSpaced);
};

} // namespace qel
