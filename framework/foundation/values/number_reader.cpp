#include "foundation/values/number_reader.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/text/characters.hpp"

namespace qel {

namespace {

bool SkipSignText(ScanCursor& cursor)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    return cursor.Skip(locale.positiveSign) || cursor.Skip(locale.negativeSign) || cursor.Skip(QEL_ITEXT("+")) ||
           cursor.Skip(QEL_ITEXT("-"));
}

bool SkipCreditEnd(ScanCursor& cursor)
{
    return cursor.Skip(QelLocaleData::Current().creditRightParen) || cursor.Skip(QEL_ITEXT(")"));
}

} // namespace

const QelIChar* SignApartAtEnd(const ScanCursor& at)
{
    // "%d -" prints 5 as "5 -": that sign is the format's.
    ScanCursor format{at.format, at.format};
    format.SkipSpace();
    if (!IsSpace(*at.input) || SkipSignText(format))
        return nullptr;
    ScanCursor ahead = at;
    ahead.SkipSpace();
    const QelIChar* sign = ahead.input;
    if (!SkipSignText(ahead))
        return nullptr;
    ahead.SkipSpace();
    return *ahead.input ? nullptr : sign;
}

NumberReader::NumberReader(const ScanCursor& start, int width, int maxWidth)
    : cursor(start), room(width == 0 ? maxWidth : std::min(width, maxWidth))
{}

bool NumberReader::TakeOneOf(QelIStringView characters)
{
    if (room == 0 || characters.find(*cursor.input) == QelIStringView::npos)
        return false;
    ++cursor.input;
    --room;
    return true;
}

bool NumberReader::TakeSymbol(QelIChar plain, QelIStringView local)
{
    if (room == 0 || !cursor.Skip(local))
        return TakeOneOf({&plain, 1});
    --room;
    return true;
}

std::optional<bool> NumberReader::TakeAnySign()
{
    const QelLocaleData& locale = QelLocaleData::Current();
    if (TakeSymbol('+', locale.positiveSign))
        return false;
    if (TakeSymbol('-', locale.negativeSign))
        return true;
    return std::nullopt;
}

bool NumberReader::TakeSign()
{
    return TakeAnySign().value_or(false);
}

// The texts of a credit and the currency symbol do not count towards the field's width.
void NumberReader::TakeLeadingSign(bool withCurrency)
{
    currency = withCurrency;
    credit = cursor.Skip(QelLocaleData::Current().creditLeftParen) || cursor.Skip(QEL_ITEXT("("));
    TakeSignOnce();
    // A sign may also stand between a leading currency symbol and the digits.
    if (SkipCurrency(/*leading=*/true))
        TakeSignOnce();
}

void NumberReader::TakeTrailingSign()
{
    if (!AtFieldEnd() || SignBeforeFormat())
        TakeSignOnce();
    // A sign may also stand behind a trailing currency symbol.
    if (SkipCurrency(/*leading=*/false) && (!AtFieldEnd() || SignBeforeFormat()))
        TakeSignOnce();
    if (credit && (!AtFieldEnd() || ClosesTwice()))
        SkipCreditEnd(cursor);

    const QelIChar* apart = credit || signTaken ? nullptr : SignApartAtEnd(cursor);
    if (apart) {
        cursor.input = apart;
        TakeSignOnce();
    }
}

// "((5))" is how "(%d)" prints -5: the format's own text follows the credit's.
bool NumberReader::ClosesTwice() const
{
    ScanCursor ahead = cursor;
    return SkipCreditEnd(ahead) && *ahead.input && *ahead.input == *cursor.format;
}

// "7--" is how "%d-" prints -7 where the sign follows the number, and "7 neg kg" how "%d kg" prints it where the
// sign is a word set apart: the format's own text comes behind the sign, or behind a sum's currency symbol.
bool NumberReader::SignBeforeFormat() const
{
    NumberReader ahead = *this;
    if (!SkipSignText(ahead.cursor))
        return false;
    ahead.SkipCurrency(/*leading=*/false);
    ahead.cursor.SkipSpace();
    return *ahead.cursor.input == FormatGoesOn();
}

void NumberReader::TakeSignOnce()
{
    if (signTaken)
        return;
    const std::optional<bool> sign = TakeAnySign();
    signTaken = sign.has_value();
    minus = sign.value_or(false);
}

/// The symbol with the space that the locale may put between it and the digits.
bool NumberReader::SkipCurrency(bool leading)
{
    const QelIString& symbol = QelLocaleData::Current().currencySymbol;
    ScanCursor ahead = cursor;
    if (!leading)
        ahead.SkipSpace();
    if (!currency || symbol.empty() || !ahead.Skip(symbol))
        return false;
    if (leading)
        ahead.SkipSpace();
    cursor = ahead;
    return true;
}

std::optional<int> NumberReader::TakeDigit(int radix)
{
    const QelIStringView digits = View(QEL_ITEXT("0123456789abcdef")).substr(0, radix);
    const std::size_t value = digits.find(ToLower(*cursor.input));
    if (room == 0 || value == QelIStringView::npos)
        return std::nullopt;
    ++cursor.input;
    --room;
    return static_cast<int>(value);
}

bool NumberReader::AtFieldEnd() const
{
    const QelIChar next = *cursor.input;
    return !next || IsSpace(next) || next == FormatGoesOn();
}

// White space in the format takes none as well as some: "%d kg" reads "7kg".
QelIChar NumberReader::FormatGoesOn() const
{
    ScanCursor rest{cursor.format, cursor.format};
    rest.SkipSpace();
    return *rest.input;
}

} // namespace qel
