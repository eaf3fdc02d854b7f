#include "foundation/values/natural.hpp"

#include <algorithm>

namespace qel {

Natural::Natural(std::string_view text)
{
    for (int place = 0; place < capacity && !text.empty(); ++place, text.remove_suffix(1))
        At(place) = static_cast<std::uint8_t>(text.back() - '0');
}

std::string Natural::Text(int count) const
{
    std::string text;
    for (int place = count - 1; place >= 0; --place)
        text += static_cast<char>('0' + Digit(place));
    return text;
}

int Natural::Length() const
{
    int length = capacity;
    while (length > 0 && Digit(length - 1) == 0)
        --length;
    return length;
}

Natural Natural::Shifted(int power) const
{
    Natural shifted;
    for (int place = std::max(power, 0); place < std::min(capacity + power, capacity); ++place)
        shifted.At(place) = static_cast<std::uint8_t>(Digit(place - power));
    return shifted;
}

void Natural::AddMultiple(const Natural& other, int factor)
{
    int carry = 0;
    for (int place = 0; place < capacity; ++place) {
        const int sum = Digit(place) + other.Digit(place) * factor + carry;
        At(place) = static_cast<std::uint8_t>(sum % 10);
        carry = sum / 10;
    }
}

Natural& Natural::operator+=(const Natural& other)
{
    AddMultiple(other, 1);
    return *this;
}

Natural& Natural::operator-=(const Natural& other)
{
    bool borrow = false;
    for (int place = 0; place < capacity; ++place) {
        const int difference = Digit(place) - other.Digit(place) - (borrow ? 1 : 0);
        borrow = difference < 0;
        At(place) = static_cast<std::uint8_t>(borrow ? difference + 10 : difference);
    }
    return *this;
}

Natural Natural::operator*(const Natural& other) const
{
    Natural product;
    for (int place = other.Length() - 1; place >= 0; --place)
        product.AddMultiple(Shifted(place), other.Digit(place));
    return product;
}

Natural Natural::DivideOut(const Natural& divisor)
{
    Natural quotient;
    for (int place = std::min(Length() - divisor.Length(), capacity - 1); place >= 0; --place) {
        const Natural step = divisor.Shifted(place);
        for (; *this >= step; *this -= step)
            ++quotient.At(place);
    }
    return quotient;
}

} // namespace qel
