#pragma once

#include "controls/typed/typed_field.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"

// The getters of the values first read what has been typed; the data objects have the value as it was last read.

namespace qel {

/// An entry field for a 32-bit integer. The bounds of its ranges are written in its output format.
class QelInteger : public TypedField<QelInteger, QelIntegerData> {
    QEL_STORED_CLASS(QelInteger, TypedField, ID_INTEGER)

    using TypedField::TypedField;
    QelInteger(int left, int top, int width, int value) : TypedField(left, top, width, new QelIntegerData(value)) {}

    int Value() { return ParsedValue().Value(); }
    virtual int SetValue(int value) { return Answer().SetValue(value); }
    QelIntegerData* IntegerData() { return &ValueData(); }
    virtual int SetIntegerData(QelIntegerData* data) { return SetValueData(data); }
};

/// An entry field for a floating-point number. The bounds of its ranges are written in its output format.
class QelReal : public TypedField<QelReal, QelRealData> {
    QEL_STORED_CLASS(QelReal, TypedField, ID_REAL)

    using TypedField::TypedField;
    QelReal(int left, int top, int width, double value) : TypedField(left, top, width, new QelRealData(value)) {}

    double Value() { return ParsedValue().Value(); }
    virtual int SetValue(double value) { return Answer().SetValue(value); }
    QelRealData* RealData() { return &ValueData(); }
    virtual int SetRealData(QelRealData* data) { return SetValueData(data); }
};

/// An entry field for an exact decimal number. The bounds of its ranges are written in any of its input formats.
class QelBignum : public TypedField<QelBignum, QelBignumData> {
    QEL_STORED_CLASS(QelBignum, TypedField, ID_BIGNUM)

    using TypedField::TypedField;
    QelBignum(int left, int top, int width, int value) : TypedField(left, top, width, new QelBignumData(value)) {}
    QelBignum(int left, int top, int width, double value) : TypedField(left, top, width, new QelBignumData(value)) {}

    int IntValue() { return static_cast<int>(ParsedValue()); }
    double DoubleValue() { return static_cast<double>(ParsedValue()); }
    virtual int SetValue(int value) { return Answer().SetValue(value); }
    virtual int SetValue(double value) { return Answer().SetDouble(value); }
    QelBignumData* BignumData() { return &ValueData(); }
    virtual int SetBignumData(QelBignumData* data) { return SetValueData(data); }
};

} // namespace qel
