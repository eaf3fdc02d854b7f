#pragma once

#include "foundation/format/format_data.hpp"
#include "foundation/values/decimal.hpp"

namespace qel {

/// An exact number for amounts of money: a `Decimal` that can be observed, stored, and formatted with "%B".
/// An overflow or an impossible division sets `ERROR_OUT_OF_RANGE`. An int or a double can stand for any operand.
class QelBignumData : public QelFormatData {
    QEL_STORED_CLASS(QelBignumData, QelFormatData, ID_BIGNUM_DATA)

    QelBignumData(const Decimal& value = {});
    QelBignumData(int value) : QelBignumData(Decimal(value)) {}
    QelBignumData(double value);
    explicit QelBignumData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelBignumData(const QelBignumData& other) = default;
    QelBignumData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override { Reset({}, ERROR_NONE); }
    QelIString FormattedText(const QelIChar* formats = nullptr) const override;

    const Decimal& Value() const { return value; }
    /// The whole part, if it fits.
    explicit operator int() const { return value.ToInt(); }
    explicit operator double() const { return value.ToDouble(); }
    /// Answers the one of the three results that applies to this number against the other.
    bool Compare(const QelBignumData& other, bool ifGreater, bool ifLess, bool ifEqual) const;

    virtual int SetValue(int number) { return SetValue(Decimal(number)); }
    int SetValue(const Decimal& number);
    /// A NaN, or a magnitude of 1e31 and more, gives zero and sets `ERROR_INVALID`.
    virtual int SetDouble(double number);
    /// An empty text clears the value. One that no format accepts leaves it, and gives `ERROR_INVALID`.
    virtual int SetText(const QelIChar* text, const QelIChar* formats = nullptr);
    virtual int SetBignum(const QelBignumData& other);

    /// Half away from zero; to tens, hundreds and so on for a negative count.
    QelBignumData& Round(int decimals);
    QelBignumData& Truncate(int decimals);

    QelBignumData& operator=(const QelBignumData& other);
    QelBignumData& operator=(int number);
    QelBignumData& operator=(double number);
    QelBignumData& operator+=(const QelBignumData& other) { return Apply(&Decimal::Add, other.value); }
    QelBignumData& operator-=(const QelBignumData& other) { return Apply(&Decimal::Subtract, other.value); }
    QelBignumData& operator*=(const QelBignumData& other) { return Apply(&Decimal::Multiply, other.value); }
    QelBignumData& operator/=(const QelBignumData& other) { return Apply(&Decimal::Divide, other.value); }
    QelBignumData& operator%=(const QelBignumData& other) { return Apply(&Decimal::Remainder, other.value); }
    QelBignumData operator++() { return *this += 1; }
    QelBignumData operator--() { return *this -= 1; }
    QelBignumData operator++(int) { return StepBy(1); }
    QelBignumData operator--(int) { return StepBy(-1); }

    friend QelBignumData operator+(const QelBignumData& a, const QelBignumData& b);
    friend QelBignumData operator-(const QelBignumData& a, const QelBignumData& b);
    friend QelBignumData operator*(const QelBignumData& a, const QelBignumData& b);
    friend QelBignumData operator/(const QelBignumData& a, const QelBignumData& b);
    friend QelBignumData operator%(const QelBignumData& a, const QelBignumData& b);
    friend QelBignumData Abs(const QelBignumData& number) { return number.value.Abs(); }
    friend QelBignumData Ceil(const QelBignumData& number);
    friend QelBignumData Floor(const QelBignumData& number);
    friend QelBignumData Round(const QelBignumData& number, int decimals);
    friend QelBignumData Truncate(const QelBignumData& number, int decimals);

private:
    using Operation = bool (Decimal::*)(const Decimal&);

    QelBignumData(const Decimal& value, bool fits);
    /// A new number: this one after the operation, with the error if it failed.
    template <class Member, class... Operands>
    QelBignumData After(Member operation, const Operands&... operands) const;
    QelBignumData& Apply(Operation operation, const Decimal& operand);
    /// Answers the value before the step.
    QelBignumData StepBy(int step);
    void Reset(const Decimal& number, int code);

    Decimal value;
};

} // namespace qel
