#include "foundation/i18n/collation.hpp"
#include "foundation/i18n/environment.hpp"
#include "foundation/i18n/i18n_fixture.hpp"
#include "support/foreign_names.hpp"

#include <iconv.h>

namespace qel {
namespace {

using CodeSet = test::I18nFixture;

/// Latin-1 bytes in UTF-8, as iconv writes them.
std::string Utf8Of(std::string latin1)
{
    iconv_t converter = iconv_open("UTF-8", "ISO-8859-1");
    std::string utf8(2 * latin1.size(), '\0');
    char* from = latin1.data();
    char* to = utf8.data();
    std::size_t unread = latin1.size();
    std::size_t room = utf8.size();
    EXPECT_EQ(iconv(converter, &from, &unread, &to, &room), 0U);
    iconv_close(converter);
    utf8.resize(utf8.size() - room);
    return utf8;
}

QelIString Internal(const std::string& latin1)
{
    QelIString text;
    for (const char byte : latin1)
        text += Widened(byte);
    return text;
}

// Texts of any length go to and from the locale's encoding, here as they pass through the environment.
TEST_F(CodeSet, TheBuiltInOneSpeaksTheEncodingOfTheLocale)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    std::string latin1;
    for (int i = 0; i < 5000; ++i)
        latin1 += static_cast<char>(' ' + i % (256 - ' '));
    const host::ScopedEnvironment variable("ORVO_TEST_VALUE", Utf8Of(latin1).c_str());

    const OwnedText value = OsGetEnv(QEL_ITEXT("ORVO_TEST_VALUE"));
    EXPECT_EQ(View(value), Internal(latin1));
    EXPECT_EQ(QelCodeSetData::Current().ConvertToOS(value), Utf8Of(latin1));
    EXPECT_EQ(OsGetEnv(QEL_ITEXT("ORVO_TEST_UNSET")).Get(), nullptr);
    EXPECT_EQ(QelCodeSetData::Current().Separator(), '/');
}

// What internal text cannot hold, and bytes that are no character, are shown by a stand-in. The stand-in in a text
// that the system never gave has no bytes, nor has a character that the locale has none for.
TEST_F(CodeSet, WhatEitherSideCannotHoldIsShownByAStandIn)
{
    const QelIChar standIn = QelCodeSetData::unrepresentable;
    const QelCodeSetData& codeSet = QelCodeSetData::Current();
    {
        const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
#ifdef QEL_WIDE
        EXPECT_EQ(codeSet.ConvertFromOS("\xE6\x97\xA5 \xF0\x9F\x98\x80"), QelIString(u"\u65E5 ") + standIn);
        EXPECT_EQ(codeSet.ConvertToOS(u"\u65E5"), "\xE6\x97\xA5");
#else
        EXPECT_EQ(codeSet.ConvertFromOS("\xE6\x97\xA5 \xF0\x9F\x98\x80"), (QelIString{standIn, ' ', standIn}));
#endif
        for (const char* bytes : {"caf\xE9", "caf\xC3", "caf\x1A"})
            EXPECT_EQ(codeSet.ConvertFromOS(bytes), QelIString(QEL_ITEXT("caf")) + standIn) << bytes;
        EXPECT_EQ(codeSet.ConvertToOS((QEL_ITEXT("never given/caf") + QelIString(1, standIn)).c_str()), std::nullopt);
    }
    const host::ScopedEnvironment locale("LC_ALL", "C");
    EXPECT_EQ(codeSet.ConvertFromOS("caf\xC3\xA9"), QelIString(QEL_ITEXT("caf")) + standIn + standIn);
    EXPECT_EQ(codeSet.ConvertToOS(Internal("caf\xE9").c_str()), std::nullopt);
    EXPECT_EQ(codeSet.ConvertToOS(QEL_ITEXT("cafe")), "cafe");
}

// A name that the system gives goes back as the same bytes, whole, as the directory of a longer path, and as a
// directory of a search path.
TEST_F(CodeSet, ANameThatTheSystemGivesGoesBackAsItsBytes)
{
    const QelCodeSetData& codeSet = QelCodeSetData::Current();
    const auto back = [&](const QelIString& text) { return codeSet.ConvertToOS(text.c_str()).value_or("(none)"); };
    for (const auto& [localeName, name] : test::foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        const std::string directory = std::string("/tmp/gives/") + localeName + "/" + name;
        const QelIString shown = codeSet.ConvertFromOS(directory.c_str());
        EXPECT_EQ(back(shown), directory);
        EXPECT_EQ(back(shown + QEL_ITEXT("/demo.vdf")), directory + "/demo.vdf");

        const std::string list = "/usr/lib:" + directory + "/" + name + ";/opt";
        const host::ScopedEnvironment variable("ORVO_TEST_PATH", list.c_str());
        const QelIString value(View(OsGetEnv(QEL_ITEXT("ORVO_TEST_PATH"))));
        const QelIString second = value.substr(value.find(':') + 1, value.find(';') - value.find(':') - 1);
        EXPECT_EQ(back(second + QEL_ITEXT("/velform.vdf")), directory + "/" + name + "/velform.vdf");
    }
}

// Two names of one directory that look alike go back as neither, so that neither opens in the other's place;
// those of another directory still go back.
TEST_F(CodeSet, NamesThatLookAlikeInOneDirectoryGoBackAsNeither)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    const QelCodeSetData& codeSet = QelCodeSetData::Current();
    const QelIString first = codeSet.ConvertFromOS("/tmp/alike/\xF0\x9F\x98\x80");
    EXPECT_EQ(codeSet.ConvertToOS(first.c_str()), "/tmp/alike/\xF0\x9F\x98\x80");
    EXPECT_EQ(codeSet.ConvertFromOS("/tmp/alike/\xF0\x9F\x98\x81"), first);
    EXPECT_EQ(codeSet.ConvertToOS(first.c_str()), std::nullopt);
    EXPECT_EQ(codeSet.ConvertToOS(codeSet.ConvertFromOS("/tmp/unlike/\xF0\x9F\x98\x81").c_str()),
              "/tmp/unlike/\xF0\x9F\x98\x81");
}

// A locale that the system lacks is read as the encoding that its name gives where that is UTF-8, in any spelling,
// and else as "C", which has no bytes beyond ASCII. The first of the three variables that is set decides.
TEST_F(CodeSet, ALocaleThatTheSystemLacksSpeaksUtf8WhereItsNameGivesIt)
{
    const QelCodeSetData& codeSet = QelCodeSetData::Current();
    const QelIString cafe = Internal("caf\xE9");
    const QelIChar standIn = QelCodeSetData::unrepresentable;
    const struct {
        const char* all;
        const char* characters;
        bool utf8;
    } cases[] = {
        {"en_US.UTF-8", nullptr, true},
        {"xx_YY.utf8", nullptr, true},
        {"de_DE.utf8@euro", nullptr, true},
        {"C.UTF-8", nullptr, true},
        {nullptr, "UTF-8", true},
        {nullptr, "utf8", true},
        {"en_US", nullptr, false},
        {"C", "UTF-8", false},
        {"de_DE.ISO-8859-1", nullptr, false},
        {"fr_FR.ISO-8859-15", nullptr, false},
        {"de_DE@euro", nullptr, false},
        {nullptr, "POSIX", false},
    };
    for (const auto& [all, characters, utf8] : cases) {
        const host::ScopedEnvironment first("LC_ALL", all);
        const host::ScopedEnvironment second("LC_CTYPE", characters);
        const std::string name = std::string(all ? all : "") + "/" + (characters ? characters : "");
        EXPECT_EQ(codeSet.ConvertToOS(cafe.c_str()), utf8 ? std::optional<std::string>("caf\xC3\xA9") : std::nullopt)
            << name;
        EXPECT_EQ(codeSet.ConvertFromOS("caf\xC3\xA9"), utf8 ? cafe : QEL_ITEXT("caf") + QelIString(2, standIn))
            << name;
    }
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

    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    EXPECT_EQ(QelCodeSetData::SetCodeSet("iso8859-1"), ERROR_NONE);
    EXPECT_EQ(QelCodeSetData::Current().ConvertToOS("caf\xE9"), "caf\xC3\xA9");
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
