/*
 * Checks the conversion between Unicode and a local code set through a pair of QelWcharLookup
 * tables, and how these tables are stored and read. The fixture builds a small set with codes of
 * one and two bytes and doubles as the storage. Some tests convert with it directly, while others
 * write it, damage the stored bytes and read it again.
 */
#include "foundation/wide/wchar_lookup.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "support/scratch_storage.hpp"

namespace qel {
namespace {

using namespace std::string_literals;

// The tables mirror each other, and each has its own default for what it does not know. Only bytes
// from 0x81 to 0x9F start a code of two bytes, so 0xA5 stands alone and 0x82 takes the next byte
// along.
struct WideTables : testing::Test, test::ScratchStorage {
    WideTables()
    {
        codeSet.SetStringID(u"Kana");
        codeSet.unicodeToLocal = std::make_unique<QelWcharLookup>();
        codeSet.localToUnicode = std::make_unique<QelWcharLookup>();
        codeSet.unicodeToLocal->defaultValue = '?';
        codeSet.localToUnicode->defaultValue = u'□';
        codeSet.localToUnicode->leadBytes.AddRange({0x81, 0x9F});
        for (const auto& [unicode, local] : {std::pair{u'A', 0x41}, {u'é', 0xA5}, {u'あ', 0x82A0}}) {
            codeSet.unicodeToLocal->SetEntry(unicode, local);
            codeSet.localToUnicode->SetEntry(local, unicode);
        }
    }

    // Stores raw bytes as an object of the table class, so that a test can write forms that a
    // table would not write itself.
    void Put(const char16_t* name, const std::string& bytes)
    {
        SetBytes(name, bytes, {QelWcharLookup::className, QelWcharLookup::classID});
    }

    // The entry starts as 0, so a lookup that sets nothing gives 0.
    static char16_t EntryOf(QelWcharLookup& lookup, char16_t key)
    {
        char16_t entry = 0;
        lookup.TranslateWideChar(key, entry);
        return entry;
    }

    QelCodeSetData codeSet;
};

TEST_F(WideTables, ConvertCodesOfOneAndTwoBytes)
{
    EXPECT_EQ(codeSet.ConvertToOS(u"あAéЖ"), "\x82\xA0\x41\xA5?");
    // 0x9F is a lead byte, so 0x9F41 is read as one code, and having no entry it becomes the
    // default.
    EXPECT_EQ(codeSet.ConvertFromOS("\x82\xA0\x41\xA5\x9F\x41"), u"あAé□");
    EXPECT_EQ(codeSet.ConvertFromOS("A\x82\0A"), u"A□") << "half a code must not swallow the terminator";
    // Wide local text keeps a code of two bytes in one unit, 0x82A0.
    EXPECT_EQ(codeSet.ConvertWideToOS(u"あAЖ"), u"\x82A0\x41?");
    EXPECT_EQ(codeSet.ConvertWideFromOS(u"\x82A0\xA5"), u"あé");
    EXPECT_EQ(codeSet.CharLength("\x81"), 2);
    EXPECT_EQ(codeSet.CharLength("\xA0"), 1);
}

TEST_F(WideTables, BuffersTakeOnlyWholeCharacters)
{
    std::string bytes = "......";
    EXPECT_EQ(codeSet.WideToMultiByte(bytes.data(), u"あああ", 4), 2);
    // The dots that remain show that no terminator is written when a count is given.
    EXPECT_EQ(bytes, "\x82\xA0....");
    // A count of -1 converts the whole text and writes the terminator, but leaves it out of the
    // result: four is returned and a fifth byte is zero.
    EXPECT_EQ(codeSet.WideToMultiByte(bytes.data(), u"ああ", -1), 4);
    EXPECT_EQ(bytes, "\x82\xA0\x82\xA0\0."s);

    std::u16string text = u"....";
    EXPECT_EQ(codeSet.MultiByteToWide(text.data(), "\x82\xA0\x41\x41", 2), 2);
    EXPECT_EQ(text, u"あA..");
    EXPECT_EQ(codeSet.MultiByteToWide(text.data(), "A\x82\xA0", -1), 2);
    EXPECT_EQ(text, u"Aあ\0."s);
}

TEST_F(WideTables, WithoutThemBytesAreLatin1)
{
    QelCodeSetData plain;
    // This table serves only the wide conversion below. The byte conversions keep é as 0xE9.
    plain.isoToLocal->table[u'é'] = 0x82;
    EXPECT_EQ(plain.ConvertFromOS("caf\xE9"), u"café");
    EXPECT_EQ(plain.ConvertToOS(u"café"), "caf\xE9");
    EXPECT_EQ(plain.ConvertWideToOS(u"éЖ"), u"\x82Ж");
    EXPECT_EQ(plain.WidenText("\xE9"), u"é");
    // Supplies the upper half of each unit: 0x16 becomes 0x0416, and narrowing drops it again.
    plain.highByte = 0x04;
    EXPECT_EQ(plain.WidenText("\x16\x91"), u"Жґ");
    EXPECT_EQ(plain.NarrowText(u"Жґ"), "\x16\x91");
}

TEST_F(WideTables, SurviveACopyAndAStorage)
{
    codeSet.unicodeToLocal->leadBytes.SetShift({0x0E, 0x0F});
    QelCodeSetData copy(codeSet);
    copy.SetStringID(u"Copy");
    const auto stored = RoundTrip(copy);

    // A count of -1 marks a shift pair instead of lead byte ranges. The pair follows, then the
    // default in two bytes.
    EXPECT_EQ(Bytes(u"~QelCodeSetData~Copy~unicodeToLocal"), "\xFF\xFF\xFF\xFF\x0E\x0F?\0"s);
    EXPECT_TRUE(stored->unicodeToLocal->leadBytes.IsShift());
    EXPECT_EQ(stored->unicodeToLocal->CharLength("\x0E"), 1);
    EXPECT_EQ(stored->ConvertFromOS(stored->ConvertToOS(u"Aあé")->c_str()), u"Aあé");
}

TEST_F(WideTables, TheReaderTakesWhatItCanHold)
{
    // Announces 22 ranges where the table keeps 20. The reader must still pass over the last two,
    // or it would take them for the default.
    std::string header = "\x16\0\0\0"s;
    for (char byte = 1; byte <= 22; ++byte)
        header += {byte, byte};
    Put(u"table", header + "?\0"s);
    // The suffix is the upper byte of the keys in hexadecimal. The data gives the first and last
    // lower byte, then one entry of two bytes for each: 0x4E20 gives 0x1234 and 0x4E21 gives
    // 0x0100.
    Put(u"table.4e", "\x20\x21\x34\x12\0\x01"s);
    // None of these names is a page of this table. One read as page 0 would turn the entry of key
    // 0 from '?' into '!'.
    for (const char16_t* name : {u"table.", u"table.100", u"table.-0", u"table.0x0", u"table.0.old", u"tables.0"})
        Put(name, "\0\0!\0"s);

    QelWcharLookup lookup(nullptr, u"table", persistence);
    EXPECT_EQ(lookup.Error(), ERROR_NONE);
    EXPECT_EQ(lookup.leadBytes.Count(), 20);
    EXPECT_EQ(EntryOf(lookup, 0), '?');
    EXPECT_EQ(EntryOf(lookup, 0x4E20), 0x1234);
    EXPECT_EQ(EntryOf(lookup, 0x4E22), 0);

    char bytes[] = "...";
    // The entry 0x0100 makes two bytes although the second is zero, so the length and not the
    // terminator tells where it ends.
    EXPECT_EQ(lookup.TranslateChar(0x4E21, bytes), 2);
    EXPECT_EQ(std::string(bytes, 3), "\x01\0\0"s);
}

TEST_F(WideTables, DamageToAnyOfThemIsTheCodeSetsError)
{
    for (const auto* name : {u"unicodeToLocal", u"unicodeToLocal.0", u"localToUnicode.82"}) {
        // Writes the whole set again to undo the damage of the pass before.
        codeSet.Write(persistence);
        const QelIString path = u"~QelCodeSetData~Kana~"s + name;
        Put(path.c_str(), Bytes(path.c_str()).substr(0, 5));
        EXPECT_EQ(QelCodeSetData(u"Kana", persistence).Error(), ERROR_FILE_READ);
    }
    // The last page damaged in the loop is still short, but the missing table is the error that
    // gets reported.
    storage.Remove(u"~QelCodeSetData~Kana~unicodeToLocal");
    EXPECT_EQ(QelCodeSetData(u"Kana", persistence).Error(), ERROR_FILE_OPEN);
}

} // namespace
} // namespace qel
