/*
 * Checks tables of messages: lookup by number or name, changes to shared tables, the stored form,
 * and sharing through the language manager. A table opens with a default row and closes with
 * endOfMessages; the English and German ones give the same numbers and names to different texts.
 * The first tests use table objects directly, the last two go through handles, by which a change
 * of language reaches messages already in use.
 */
#include "foundation/data/data_handle.hpp"
#include "foundation/i18n/i18n_fixture.hpp"

namespace qel {
namespace {

using namespace std::string_literals;
using Language = test::I18nFixture;

// A row holds text, number, name, hot key and the place of that key in the text: x is at index 1
// of Exit.
constexpr QelMessageEntry english[] = {
    defaultMessage,
    {QEL_ITEXT("Exit"), 1, nullptr, 'x', 1},
    {QEL_ITEXT("Help"), 2, QEL_ITEXT("help")},
    endOfMessages,
};
constexpr QelMessageEntry german[] = {
    defaultMessage,
    {QEL_ITEXT("Ende"), 1, nullptr, 'e', 0},
    {QEL_ITEXT("Hilfe"), 2, QEL_ITEXT("help")},
    endOfMessages,
};
constexpr QelMessageSet menu{QEL_ITEXT("Menu"), english};

TEST_F(Language, MessagesAreFoundByNumberOrNameElseByDefault)
{
    const QelLanguageData data(english, true);
    QelIChar hotKey = '?';
    int index = 9;
    EXPECT_EQ(data.GetMessage(7), nullptr);
    EXPECT_EQ(data.GetNamedMessage(QEL_ITEXT("")), nullptr);
    EXPECT_EQ(data.GetMessage(7, true, &hotKey, &index), english[0].text);
    // Falling back to the default row leaves the caller's hot key and index as they were.
    EXPECT_EQ(std::pair(hotKey, index), std::pair(QelIChar('?'), 9));

    EXPECT_EQ(data.GetMessage(1, false, &hotKey, &index), english[1].text);
    EXPECT_EQ(std::pair(hotKey, index), std::pair(QelIChar('x'), 1));
    EXPECT_EQ(data.GetNamedMessage(QEL_ITEXT("help")), english[2].text);
    // With an end row alone there is no default to fall back on, so the answer is null even when
    // one is asked for.
    EXPECT_EQ(QelLanguageData(&endOfMessages).GetMessage(1, true), nullptr);
}

TEST_F(Language, ChangesNeverReachASharedTableAndMayQuoteTheTableItself)
{
    QelLanguageData data(english, true);
    EXPECT_EQ(QelLanguageData().SetMessage(1, nullptr), ERROR_NO_TABLE);
    EXPECT_EQ(data.SetMessage(7, nullptr), ERROR_MISMATCH);
    EXPECT_EQ(data.SetMessage(2, QEL_ITEXT("A text that is too long to be kept inline")), ERROR_NONE);
    EXPECT_FALSE(data.StaticData());

    // The new text lies inside the one it replaces, two characters in, so it has to be copied
    // before the old one is let go.
    data.SetMessage(2, data.GetMessage(2) + 2);
    // Passes the table's own second row as the start of a new table. That drops the default row
    // and keeps two messages, hence the count of 2.
    data.SetMessages(data.Messages() + 1);
    data.Assign(data);
    EXPECT_EQ(data.Count(), 2);
    EXPECT_EQ(View(data.GetNamedMessage(QEL_ITEXT("help"))), QEL_ITEXT("text that is too long to be kept inline"));

    // A table marked static is shared by copies instead of duplicated, so Clear on one owner must
    // leave it readable for the other.
    data.SetStaticData(true);
    const QelLanguageData sharer(data);
    EXPECT_EQ(sharer.Messages(), data.Messages());
    data.Clear();
    EXPECT_EQ(View(sharer.GetMessage(1)), QEL_ITEXT("Exit"));
}

TEST_F(Language, ASetHoldsEveryLanguageThatWasWritten)
{
    StoreMessages(menu.name, QEL_ITEXT("en"), english);
    StoreMessages(menu.name, QEL_ITEXT("de"), german);

    QelLanguageData first(menu.name, persistence, QEL_ITEXT("en"));
    EXPECT_EQ(View(first.GetNamedMessage(QEL_ITEXT("help"))), QEL_ITEXT("Help"));
    EXPECT_EQ(first.Messages()[1].hotKeyChar, 'x');
    // The message object gives the hot key in upper case, while the table keeps it as written.
    EXPECT_EQ(first.GetMessageData(1)->HotKeyChar(), 'X');
    EXPECT_EQ(View(QelLanguageData(menu.name, persistence, QEL_ITEXT("de")).GetMessage(1)), QEL_ITEXT("Ende"));

    // A language that is not stored is an error of the table object alone; the persistence stays
    // free of it.
    EXPECT_EQ(QelLanguageData(menu.name, persistence, QEL_ITEXT("fr")).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(persistence.Error(), ERROR_NONE);
}

TEST_F(Language, TheStoredFormIsReadWholeOrNotAtAll)
{
    StoreMessages(menu.name, QEL_ITEXT("en"), english);
    const auto read = [&](const std::string& bytes) {
        SetBytes(QEL_ITEXT("~QelLanguageData~Menu~objectData.en"), bytes);
        return std::make_unique<QelLanguageData>(menu.name, persistence, QEL_ITEXT("en"));
    };

    // In order: number 5 in two bytes, low byte first; name and text, each after a two-byte
    // length; the hot key; and a four-byte index. The s suffix keeps the zero bytes, at which a
    // plain literal would end when made into a string.
    const std::string row = "\5\0"s + "\1\0n"s + "\2\0Ok"s + "k\0"s + "\1\0\0\0"s;
    const auto whole = read("\1\0\0\0"s + row);
    QelIChar hotKey = 0;
    int index = 0;
    EXPECT_EQ(View(whole->GetNamedMessage(QEL_ITEXT("n"), false, &hotKey, &index)), QEL_ITEXT("Ok"));
    EXPECT_EQ(std::tuple(whole->Messages()->numberID, hotKey, index), std::tuple(5, 'k', 1));

    // An empty stream, a row of 15 bytes cut to 13, a count of 2147483647 with one row behind it,
    // and a count with all bits set.
    for (const std::string& bytes :
         {""s, "\1\0\0\0"s + row.substr(0, 13), "\xFF\xFF\xFF\x7F"s + row, "\xFF\xFF\xFF\xFF"s}) {
        const auto damaged = read(bytes);
        EXPECT_EQ(damaged->Error(), ERROR_FILE_READ);
        EXPECT_EQ(damaged->Messages(), nullptr);
    }
}

TEST_F(Language, UsersShareATableUntilTheLastLetsGo)
{
    QelLanguageManager::Initialize();
    EXPECT_EQ(QelLanguageManager::GetLanguageData(QEL_ITEXT("en")), nullptr);
    {
        const LanguageHandle first(menu);
        const LanguageHandle second(menu);
        EXPECT_EQ(first.Get(), second.Get());
        EXPECT_EQ(first->UseCount(), 2);

        first->GetNamedMessageData(QEL_ITEXT("help"));
        // The message just fetched by this name must not be taken for a table of that name.
        EXPECT_EQ(QelLanguageManager::GetLanguageData(QEL_ITEXT("help")), nullptr);
    }
    EXPECT_EQ(QelLanguageManager::Instance()->Count(), 0);

    // This handle keeps its table alive after the manager has been released.
    const LanguageHandle survivor(menu);
    ReleaseStatics(true);
    EXPECT_EQ(QelLanguageManager::CurrentLanguage(), nullptr);
    EXPECT_EQ(View(survivor.Text(1)), QEL_ITEXT("Exit"));
}

TEST_F(Language, TablesAndMessagesInUseFollowTheLanguage)
{
    // English is not stored, so the handle starts from the built-in table; German replaces its
    // contents when the language changes.
    StoreMessages(menu.name, QEL_ITEXT("de"), german);
    QelLanguageManager::SetLanguage(QEL_ITEXT("en"));
    const LanguageHandle messages(menu);
    const DataHandle<QelMessageData> byNumber(messages->GetMessageData(1));
    QelMessageData* byName = messages->GetNamedMessageData(QEL_ITEXT("help"));

    QelLanguageManager::SetLanguage(QEL_ITEXT("de"));
    // The message object is the same one as before with new contents, so pointers held by users
    // stay good.
    EXPECT_EQ(messages->GetMessageData(1), byNumber.Get());
    EXPECT_EQ(View(byNumber->Text()), QEL_ITEXT("Ende"));
    EXPECT_EQ(byNumber->HotKeyChar(), 'E');
    EXPECT_EQ(View(byName->Text()), QEL_ITEXT("Hilfe"));

    QelLanguageManager::SetLanguage(QEL_ITEXT("fr"));
    // Hands the manager the very pointer it gave out, so setting a name must cope with its own
    // string. French is not stored either, which is why the German texts stay.
    QelLanguageManager::SetLanguage(QelLanguageManager::CurrentLanguage());
    EXPECT_EQ(View(QelLanguageManager::CurrentLanguage()), QEL_ITEXT("fr"));
    EXPECT_EQ(View(messages.Text(1)), QEL_ITEXT("Ende"));
}

} // namespace
} // namespace qel
