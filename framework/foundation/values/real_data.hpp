#pragma once

#include "foundation/format/format_data.hpp"

namespace qel {

/// A double, stored so that it reads back exactly. A zero divisor leaves the value as it is. Without formats it is read
/// and shown in the locale's.
class QelRealData : public QelFormatData {
    QEL_STORED_CLASS(QelRealData, QelFormatData, ID_REAL_DATA)

    QelRealData() = default;
    explicit QelRealData(double value) : value(value) {}
    explicit QelRealData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelRealData(const QelRealData& other) = default;
    QelRealData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override;
    QelIString FormattedText(const QelIChar* formats = nullptr) const override;

    double Value() const { return value; }
    /// The value in as few significant digits as name it exactly, as the current locale writes them.
    QelIString ExactText() const;
    virtual int SetValue(double number);
    /// An empty text clears the value. One that no format accepts leaves it, and gives `ERROR_INVALID`.
    virtual int SetText(const QelIChar* text, const QelIChar* formats = nullptr);
    virtual int SetReal(const QelRealData& other) { return SetValue(other.value); }

    QelRealData& operator=(const QelRealData& other);
    QelRealData& operator=(double number);
    QelRealData& operator+=(double number) { return *this = value + number; }
    QelRealData& operator-=(double number) { return *this = value - number; }
    QelRealData& operator*=(double number) { return *this = value * number; }
    QelRealData& operator/=(double number) { return *this = number == 0 ? value : value / number; }
    QelRealData operator++() { return *this += 1; }
    QelRealData operator--() { return *this -= 1; }
    QelRealData operator++(int) { return StepBy(1); }
    QelRealData operator--(int) { return StepBy(-1); }

private:
    /// Answers the value before the step.
    QelRealData StepBy(double step);

    double value = 0;
};

/// 1 for positive infinity, -1 for negative infinity, else 0.
int IsInfinite(double value);
bool IsNaN(double value);

} // namespace qel
