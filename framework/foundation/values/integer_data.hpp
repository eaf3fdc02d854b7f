#pragma once

#include "foundation/format/format_data.hpp"

namespace qel {

/// A 32-bit integer. Arithmetic wraps around, and a zero divisor leaves the value as it is. Without formats it is
/// read and shown in the locale's.
class QelIntegerData : public QelFormatData {
    QEL_STORED_CLASS(QelIntegerData, QelFormatData, ID_INTEGER_DATA)

    QelIntegerData() = default;
    explicit QelIntegerData(int value) : value(value) {}
    explicit QelIntegerData(const QelIChar* text, const QelIChar* formats = nullptr);
    QelIntegerData(const QelIntegerData& other) = default;
    QelIntegerData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override;
    QelIString FormattedText(const QelIChar* formats = nullptr) const override;

    int Value() const { return value; }
    virtual int SetValue(int number);
    /// An empty text clears the value. One that no format accepts leaves it, and gives `ERROR_INVALID`.
    virtual int SetText(const QelIChar* text, const QelIChar* formats = nullptr);
    virtual int SetInteger(const QelIntegerData& other) { return SetValue(other.value); }

    QelIntegerData& operator=(const QelIntegerData& other);
    QelIntegerData& operator=(int number);
    QelIntegerData& operator+=(int number) { return *this = Wrap(Wide() + number); }
    QelIntegerData& operator-=(int number) { return *this = Wrap(Wide() - number); }
    QelIntegerData& operator*=(int number) { return *this = Wrap(Wide() * number); }
    QelIntegerData& operator/=(int number) { return *this = number == 0 ? value : Wrap(Wide() / number); }
    QelIntegerData& operator%=(int number) { return *this = number == 0 ? value : Wrap(Wide() % number); }
    QelIntegerData operator++() { return *this += 1; }
    QelIntegerData operator--() { return *this -= 1; }
    QelIntegerData operator++(int) { return StepBy(1); }
    QelIntegerData operator--(int) { return StepBy(-1); }

private:
    static int Wrap(std::int64_t number) { return static_cast<std::int32_t>(number); }
    std::int64_t Wide() const { return value; }
    /// Answers the value before the step.
    QelIntegerData StepBy(int step);

    std::int32_t value = 0;
};

} // namespace qel
