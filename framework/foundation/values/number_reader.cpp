#include "foundation/values/number_reader.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/text/characters.hpp"

namespace qel {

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

// The texts of a credit do not count towards the field's width.
void NumberReader::TakeLeadingSign()
{
    credit = cursor.Skip(QelLocaleData::Current().creditLeftParen) || cursor.Skip(QEL_ITEXT("("));
    const std::optional<bool> sign = TakeAnySign();
    signTaken = sign.has_value();
    minus = sign.value_or(false);
}

void NumberReader::TakeTrailingSign()
{
    if (const std::optional<bool> sign = signTaken || AtFieldEnd() ? std::nullopt : TakeAnySign())
        minus = *sign;
    if (credit && !AtFieldEnd())
        cursor.Skip(QelLocaleData::Current().creditRightParen) || cursor.Skip(QEL_ITEXT(")"));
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
    return !next || IsSpace(next) || next == *cursor.format;
}

} // namespace qel
