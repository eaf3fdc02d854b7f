#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "support/format_support.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qel {
namespace {

TEST(IntegerData, TriesEachFormatAndKeepsItsValueOnFailure)
{
    QelIntegerData data;
    const UpdateCounter updates(data);
    EXPECT_EQ(data.SetText(QEL_ITEXT("1f"), QEL_ITEXT("plain\n%d\n%x")), ERROR_NONE);
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(data.SetText(QEL_ITEXT("2f"), QEL_ITEXT("%d\n%\n\n%x")), ERROR_INVALID);
    EXPECT_EQ(data.FormattedText(), QEL_ITEXT("31"));
    EXPECT_EQ(data.FormattedText(QEL_ITEXT("%%%03d\n%x")), QEL_ITEXT("%031"));
    EXPECT_EQ(data.FormattedText(QEL_ITEXT("hidden")), QEL_ITEXT("hidden"));
    EXPECT_EQ(data.SetText(nullptr), ERROR_NONE);
    EXPECT_EQ(data.Value(), 0);
}

TEST(IntegerData, ArithmeticWrapsAndIgnoresAZeroDivisor)
{
    using Limits = std::numeric_limits<int>;
    QelIntegerData data(Limits::max());
    EXPECT_EQ((data++).Value(), Limits::max());
    EXPECT_EQ((data /= -1).Value(), Limits::min());
    EXPECT_EQ(((data /= 0) %= 0).Value(), Limits::min());
    EXPECT_EQ((--data).Value(), Limits::max());
}

TEST(RealData, UsesTheLocalesFormats)
{
    const CommaLocale locale;
    QelRealData data(QEL_ITEXT("1,5"));
    EXPECT_EQ(data.SetText(QEL_ITEXT("x")), ERROR_INVALID);
    EXPECT_EQ(((data *= 3) /= 0).FormattedText(), QEL_ITEXT("4,5"));
}

} // namespace
} // namespace qel
