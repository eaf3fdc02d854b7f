/*
 * Writes values to a scratch storage and reads them back, comparing the values and, in places, the
 * stored bytes. StoredForm supplies the bytes expected for a text, and SetBytes plants chosen
 * bytes under a number that was written first. Reals and bignums must be stored independently of
 * the current locale, and reals must come back with the same bits.
 */
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/string_data.hpp"
#include "support/format_support.hpp"
#include "support/scratch_storage.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace qel::test {
namespace {

/// A text as a stream holds it: its length, then its characters.
std::string StoredForm(const QelIString& text)
{
    // The text is stored through string data, whose bytes start with a 16-bit field of its own.
    // Dropping that leaves the part that the bytes of a stored real are compared with.
    ScratchStorage scratch;
    QelStringData data(text.c_str());
    data.Write(scratch.persistence);
    return scratch.Bytes(data.StringID()).substr(sizeof(std::int16_t));
}

TEST(StoredValues, TextsAndIntegersComeBack)
{
    QelStringData limited(QEL_ITEXT("abc"), 5);
    EXPECT_EQ(RoundTrip(limited)->DuplicateText(), QEL_ITEXT("abc"));
    EXPECT_EQ(RoundTrip(limited)->MaxLength(), 5);

    // The limit does not fit in 16 bits, and its low half alone would be 1. It has to come back as
    // no limit, not as a limit of one character.
    QelStringData roomy(QEL_ITEXT("abc"), 0x10001);
    EXPECT_EQ(RoundTrip(roomy)->MaxLength(), QelStringData::noLimit);

    ScratchStorage scratch;
    QelIntegerData integer(-2);
    EXPECT_EQ(scratch.RoundTrip(integer)->Value(), -2);
    // Four bytes, lowest first.
    EXPECT_EQ(scratch.Bytes(integer.StringID()), "\xFE\xFF\xFF\xFF");
}

TEST(StoredValues, NumbersReadTheSameInEveryLocale)
{
    const std::string pi = StoredForm(QEL_ITEXT("3.141590"));
    ScratchStorage scratch;
    QelRealData real(3.14159);
    QelBignumData bignum(Decimal(true, std::string(32, '9'), "00000001"));
    {
        // Both numbers are written and read while the comma locale is in force. The checks after
        // the block show that the bytes hold a decimal point all the same and read without that
        // locale.
        const CommaLocale locale;
        EXPECT_EQ(scratch.RoundTrip(real)->Value(), real.Value());
        EXPECT_EQ(scratch.RoundTrip(bignum)->Value(), bignum.Value());
    }
    EXPECT_EQ(scratch.Bytes(real.StringID()), pi);
    EXPECT_EQ(QelRealData(real.StringID(), scratch.persistence).Value(), real.Value());
    EXPECT_EQ(QelBignumData(bignum.StringID(), scratch.persistence).Value(), bignum.Value());
}

TEST(StoredValues, HugeRealsComeBack)
{
    // The last value is negative infinity, for which an ordinary comparison still works.
    for (const double value : {1.2345678901234567e24, -1.7976931348623157e308, -HUGE_VAL}) {
        QelRealData real(value);
        EXPECT_EQ(RoundTrip(real)->Value(), value);
    }
}

TEST(StoredValues, EveryRealComesBackBitForBit)
{
    using Limits = std::numeric_limits<double>;
    // Six decimals are stored where they name the value exactly, as for 0.1. Where they would lose
    // something another form is used: 1e-7 would otherwise become 0.000000.
    const struct {
        double value;
        const char* text; ///< as stored, where the test cares
    } reals[] = {
        {3.14159265358979, "3.14159265358979"},
        {1e-7, "1e-07"},
        {0.1, "0.100000"},
        {-2.5, "-2.500000"},
        {123456789, "123456789.000000"},
        {-0.0, "-0"},
        {1.0 / 3, nullptr},
        {Limits::denorm_min(), nullptr},
        {Limits::min(), nullptr},
        {Limits::lowest(), nullptr},
        {Limits::epsilon(), nullptr},
        {std::nextafter(1.0, 2.0), nullptr},
        {0x1p60, nullptr}, // a power of two, where the nearest short text can miss
    };
    for (const auto& real : reals) {
        ScratchStorage scratch;
        QelRealData data(real.value);
        const std::unique_ptr<QelRealData> copy = scratch.RoundTrip(data);
        // Bits are compared because 0.0 == -0.0 holds, so a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(copy->Value()), std::bit_cast<std::uint64_t>(real.value)) << real.value;
        if (real.text) {
            EXPECT_EQ(scratch.Bytes(data.StringID()), StoredForm(Internal(real.text)));
        }
    }
}

TEST(StoredValues, RealsWrittenWithSixDecimalsStillRead)
{
    for (const auto& [text, value] : {std::pair("3.141593", 3.141593), std::pair("0.000000", 0.0),
                                      std::pair("1.2345678901234567e+24", 1.2345678901234567e24)}) {
        ScratchStorage scratch;
        // The number is written first so that it has a stream to overwrite; -1 is none of the
        // expected values, so stale bytes would show.
        QelRealData real(-1.0);
        real.Write(scratch.persistence);
        scratch.SetBytes(real.StringID(), StoredForm(Internal(text)));
        EXPECT_EQ(QelRealData(real.StringID(), scratch.persistence).Value(), value) << text;
    }
}

TEST(StoredValues, ARealSpelledInTheCurrentLocaleIsRead)
{
    const std::string bytes = StoredForm(QEL_ITEXT("2,500000"));
    ScratchStorage scratch;
    QelRealData real;
    real.Write(scratch.persistence);
    scratch.SetBytes(real.StringID(), bytes);
    // Without the comma locale the text 2,500000 is no number and is refused. The same bytes read
    // as 2.5 once that locale is set below.
    EXPECT_EQ(QelRealData(real.StringID(), scratch.persistence).Error(), ERROR_INVALID);

    const CommaLocale locale;
    EXPECT_EQ(QelRealData(real.StringID(), scratch.persistence).Value(), 2.5);
}

} // namespace
} // namespace qel::test
