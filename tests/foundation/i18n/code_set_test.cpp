#include "foundation/i18n/collation.hpp"
#include "foundation/i18n/environment.hpp"
#include "foundation/i18n/i18n_fixture.hpp"

namespace qel {
namespace {

using CodeSet = test::I18nFixture;

TEST_F(CodeSet, TheBuiltInOnePassesAnyBytesOfAnyLength)
{
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += static_cast<char>(1 + i % 255);
    const host::ScopedEnvironment variable("ORVO_TEST_VALUE", bytes.c_str());

    EXPECT_EQ(QelCodeSetData::Current().ConvertToOS(OsGetEnv(QEL_ITEXT("ORVO_TEST_VALUE"))), bytes);
    EXPECT_EQ(OsGetEnv(QEL_ITEXT("ORVO_TEST_UNSET")).Get(), nullptr);
    EXPECT_EQ(QelCodeSetData::Current().Separator(), '/');
}

#ifndef QEL_WIDE
/// Has an e with an acute accent where code page 850 has it.
QelCodeSetData Pc850()
{
    QelCharLookup::Entry toLocal[QelCharLookup::size] = {};
    QelCharLookup::Entry toIso[QelCharLookup::size] = {};
    toLocal[0xE9] = 0x82;
    toIso[0x82] = 0xE9;
    return QelCodeSetData(toLocal, toIso);
}

TEST_F(CodeSet, AStoredOneTranslatesBothWays)
{
    Store(Pc850(), "pc850");
    EXPECT_EQ(QelCodeSetData::SetCodeSet("pc850"), ERROR_NONE);
    const host::ScopedEnvironment variable("ORVO_\x82", "caf\x82");
    EXPECT_STREQ(OsGetEnv("ORVO_\xE9"), "caf\xE9");

    EXPECT_EQ(QelCodeSetData::SetCodeSet("pc999"), ERROR_INVALID);
    EXPECT_EQ(QelCodeSetData::Current().Error(), ERROR_INVALID);
    EXPECT_EQ(QelCodeSetData(QelCodeSetData::Current()).ConvertToOS("caf\xE9"), "caf\x82");

    EXPECT_EQ(QelCodeSetData::SetCodeSet("iso8859-1"), ERROR_NONE);
    EXPECT_EQ(QelCodeSetData::Current().ConvertToOS("caf\xE9"), "caf\xE9");
}

TEST_F(CodeSet, ALookupCoversItsStoredRangeAndNothingWhenDamagedOrMissing)
{
    const char* path = "~QelCodeSetData~pc850~isoToLocal";
    Store(Pc850(), "pc850");
    SetBytes(path, {'a', 'c', 'A', 0, 'C'});
    EXPECT_EQ(QelCodeSetData("pc850", persistence).ConvertToOS("_abcd"), "_AbCd");

    SetBytes(path, {'a', 'c', 'A'});
    const QelCodeSetData damaged("pc850", persistence);
    EXPECT_EQ(damaged.Error(), ERROR_FILE_READ);
    EXPECT_EQ(damaged.ConvertToOS("abc"), "abc");

    storage.Remove(path);
    EXPECT_EQ(QelCodeSetData("pc850", persistence).ConvertToOS("abc\xE9"), "abc\xE9");
}
#endif

TEST(Collation, AKeyHoldsLettersThenMarksBackwardsThenCaseThenPunctuation)
{
    const std::pair<const QelIChar*, QelIString> cases[] = {
        {QEL_ITEXT("ab"), {'a', 'b', 15, 15, 7, 7}},
        {QEL_ITEXT("?\t\xD7"), {1, 42, 3, 89}},
        {QEL_ITEXT("\xC9-\xF1"), {'e', 'n', 23, 18, 10, 7, 2, 36}},
        {QEL_ITEXT("\xC6\xFE"), {'a', 'e', 't', 'h', 16, 20, 17, 17, 10, 10, 7, 7}},
        {QEL_ITEXT("\xD8\xDD\xFF\xB2"), {'o', 'y', 'y', '2', 15, 22, 18, 24, 10, 10, 7, 9}},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(CollationKey(text), key);

    EXPECT_LT(StrColl(QEL_ITEXT("B"), QEL_ITEXT("a")), 0);
    EXPECT_LT(StrColl(QEL_ITEXT("z"), QEL_ITEXT("\xE9")), 0);
}

} // namespace
} // namespace qel
