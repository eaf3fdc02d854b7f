/*
 * Works out which signs and currency symbol the current locale puts round a number, then writes
 * them together with the digits. The constructor fills the six strings that `Surround` joins, and
 * `Print` adds the prefix, the zeros and the padding. A string left empty writes nothing, so
 * neither of them needs a case for a missing sign or symbol.
 */
#include "foundation/values/number_layout.hpp"

#include "foundation/i18n/locale_data.hpp"

#include <algorithm>

namespace qel {

NumberLayout::NumberLayout(bool negative, const PrintDirective& directive, bool spacedCurrency)
{
    PlaceSign(negative, directive);
    if (directive.monetary)
        PlaceCurrency(negative, spacedCurrency);
}

void NumberLayout::PlaceSign(bool negative, const PrintDirective& directive)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    QelIString sign;
    int position = locale.positiveSignPrecedes;
    if (negative) {
        sign = locale.negativeSign;
        // A credit takes the enclosing texts, whatever place the locale gives its minus sign.
        position = directive.credit ? SIGN_ENCLOSES : locale.negativeSignPrecedes;
    } else if (directive.showSign) {
        sign = locale.positiveSign;
    }

    switch (position) {
    case SIGN_ENCLOSES:
        if (negative) {
            front = locale.creditLeftParen;
            end = locale.creditRightParen;
        } else {
            front = before = QEL_ITEXT(" ");
        }
        break;
    case SIGN_AT_FRONT: front = sign; break;
    case SIGN_AT_END: end = sign; break;
    case SIGN_BEFORE_NUMBER: before = sign; break;
    case SIGN_AFTER_NUMBER: after = sign; break;
    default: break;
    }
}

void NumberLayout::PlaceCurrency(bool negative, bool alwaysSpaced)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    const bool spaced = alwaysSpaced || (negative ? locale.negativeSpace : locale.positiveSpace);
    // The gap goes on the symbol's inner side, between it and the number.
    const QelIString gap(spaced ? 1 : 0, ' ');
    if (negative ? locale.negCurrencyPrecedes : locale.posCurrencyPrecedes)
        leadingCurrency = locale.currencySymbol + gap;
    else
        trailingCurrency = gap + locale.currencySymbol;
}

void NumberLayout::Print(QelIString& output, QelIStringView prefix, QelIStringView digits,
                         const PrintDirective& directive, int minLength) const
{
    const std::size_t signs = front.size() + before.size() + after.size() + end.size();
    const int length = static_cast<int>(signs + prefix.size() + digits.size());
    // The zeros for `minLength` come first, and what is then left of the width becomes padding: a
    // length of 3, a `minLength` of 5 and a width of 8 give 2 zeros and 3 of padding.
    const int zeros = std::max(minLength - length, 0);
    const int padding = std::max(directive.width - length - zeros, 0);

    QelIString number(prefix);
    number.append(zeros, '0').append(digits);
    // Padding zeros go behind the prefix and inside the signs: -5 at width 4, with its sign in
    // front, becomes "-005".
    if (directive.zeroPad && !directive.leftJustify)
        number.insert(prefix.size(), padding, '0');
    else if (!directive.leftJustify)
        output.append(padding, ' ');
    output += Surround(number);
    // Spaces that justify a number to the left follow its signs and currency, which stay beside its digits.
    if (directive.leftJustify)
        output.append(padding, ' ');
}

QelIString NumberLayout::Surround(const QelIString& number) const
{
    return front + leadingCurrency + before + number + after + trailingCurrency + end;
}

} // namespace qel
