/*
 * Drives a phone-number field through keys, the clipboard and direct changes of its data, after
 * checking the mask's rules alone. A field keeps two texts: the formatted one with its literals,
 * and the compressed one, which is its value. Open builds the field and gives it the focus.
 * ExpectTexts then compares both texts after a step, so a case fails if an edit reaches one and
 * not the other.
 */
#include "controls/string/formatted_string.hpp"

#include "support/screen_test.hpp"

namespace qel::test {
namespace {

TEST(TextMask, TakesWhatItsLettersAllow)
{
    const TextMask mask("aAcCxXN?", "________");
    const auto taken = [&](char character) {
        std::string result;
        // Nine positions for eight letters: the ninth lies past the mask and must refuse whatever
        // is offered. For 'b' the result is "bBbBbB---", since a capital letter in the mask also
        // turns the character into a capital.
        for (int position = 0; position < 9; ++position) {
            const char stored = mask.CheckCharacter(character, position);
            result += stored ? stored : '-';
        }
        return result;
    };
    EXPECT_EQ(taken('b'), "bBbBbB---");
    EXPECT_EQ(taken('7'), "--77777--");
    EXPECT_EQ(taken('#'), "----##---");
    EXPECT_EQ(taken('\xE9'), "\xE9\xC9\xE9\xC9-----");
}

TEST(TextMask, ExpandsAndCompressesTextsOfAnyLength)
{
    const TextMask mask("LNNNL", "(...)");
    // The refused x ends the expansion, so the 2 behind it is not placed. Compress differs: it
    // drops the x in "(1x3)4" and goes on to the 3.
    EXPECT_EQ(mask.Expand("1x2"), "(1..)");
    EXPECT_EQ(mask.Expand(".2345"), "(.23)");
    EXPECT_EQ(mask.Compress("(1x3)4"), "13");
    EXPECT_EQ(mask.Compress("(1"), "1..");
    // The two masks differ in length. Two place holders leave room for two of the four digits,
    // while a format of one letter still lets the rest of the template show.
    EXPECT_EQ(TextMask("NNNN", "..").Pasted("", 0, "1234"), "12");
    EXPECT_EQ(TextMask("N", "...").Expand("123"), "1..");

    // Without a format there is no template, and a text stands as it is.
    for (const char* deleteMask : {"", "__"}) {
        EXPECT_EQ(TextMask("", deleteMask).Expand("12,24"), "12,24");
        EXPECT_EQ(TextMask("", deleteMask).Compress("12,24"), "12,24");
    }
}

class FormattedString : public ScreenTest {
protected:
    void Open(const char* value)
    {
        auto* window = new QelWindow(2, 2, 40, 6);
        window->Add(field = new QelFormattedString(1, 1, 20, value, "LNNNLLNNNLNNNN", "(...) ...-...."));
        Show(window);
        field->SetFocus(true);
    }

    /// Looks at the value's data, since `Text` would bring it up to date first.
    void ExpectTexts(const char* shown, const char* value)
    {
        EXPECT_STREQ(field->FormattedData()->Text(), shown);
        EXPECT_STREQ(field->CompressedData()->Text(), value);
        ExpectCleanScreen();
    }

    QelFormattedString* field = nullptr;
};

TEST_F(FormattedString, TypingStepsOverLiteralsAndRefusedKeys)
{
    Open("");
    // The x is refused without moving on, and the 8 is an eleventh digit for ten places.
    Type("555x12345678");
    ExpectTexts("(555) 123-4567", "5551234567");
    EXPECT_STREQ(field->Text(), "5551234567");
}

TEST_F(FormattedString, OnlyAnAcceptedKeyReplacesTheMark)
{
    Open("5551234567");
    Press(KEY_F2);
    Type("x");
    ExpectTexts("(555) 123-4567", "5551234567");
    EXPECT_FALSE(field->Changed());
    Type("9");
    // The 9 takes the place of the whole number, yet the value keeps its ten characters, so that
    // digits typed later land where they belong.
    ExpectTexts("(9..) ...-....", "9.........");
}

TEST_F(FormattedString, EveryDeletionRestoresPlaceHoldersAndReachesTheValue)
{
    Open("5551234567");
    Press(KEY_HOME);
    Press(KEY_LEFT);
    Press(KEY_BACKSPACE);
    ExpectTexts("(.55) 123-4567", ".551234567");
    Press(KEY_DELETE);
    ExpectTexts("(..5) 123-4567", "..51234567");
    field->Send(L_DELETE_WORD);
    ExpectTexts("(...) 123-4567", "...1234567");
    for (int step = 0; step < 4; ++step)
        Press(KEY_RIGHT);
    Press(KEY_DELETE, M_CTRL);
    // Ctrl+Delete clears from the cursor to the end, past the literal dash, and the 1 before the
    // cursor stays.
    ExpectTexts("(...) 1..-....", "...1......");
}

TEST_F(FormattedString, WhatIsCutPastesBackIntoPlace)
{
    Open("5551234567");
    Press('x', M_CTRL);
    // The clipboard gets the literals too, and the paste must fit them back onto the mask instead
    // of taking them for digits.
    EXPECT_EQ(windowManager->clipboardText, "(555) 123-4567");
    ExpectTexts("(...) ...-....", "..........");
    field->SetChanged(false);
    Press('v', M_CTRL);
    ExpectTexts("(555) 123-4567", "5551234567");
    EXPECT_TRUE(field->Changed());
}

TEST_F(FormattedString, FollowsItsValueAndKeepsItsMaskWhileShown)
{
    Open("");
    field->CompressedData()->SetText("45");
    // The template fills up what is shown, but the value stays "45" and is not padded.
    ExpectTexts("(45.) ...-....", "45");
    EXPECT_EQ(field->SetFormatMask("N"), ERROR_INVALID);
    EXPECT_EQ(field->SetRange("1..2"), ERROR_INVALID);
}

TEST_F(FormattedString, KeepsItsTextWithoutAMask)
{
    auto* window = new QelWindow(2, 2, 40, 6);
    window->Add(field = new QelFormattedString(1, 1, 20));
    field->SetFormattedData(new QelStringData("12,24"));
    Show(window);
    ExpectTexts("12,24", "12,24");
    field->SetText("ab");
    ExpectTexts("ab", "ab");
    EXPECT_STREQ(field->Text(), "ab");
}

TEST_F(FormattedString, ComesBackFromAStorageAndAsACopy)
{
    QelFormattedString original(1, 1, 20, "ab1", "AALN", "__-_");
    original.SetStringID("Code");
    // Two of the field's data now have the same name, and reading back must still tell the mask
    // from the value.
    original.FormatMaskData()->SetStringID(original.CompressedData()->StringID());
    QelFormattedString copy(*RoundTrip(original));
    EXPECT_STREQ(copy.FormattedData()->Text(), "AB-1");
    EXPECT_STREQ(copy.Text(), "AB1");
}

} // namespace
} // namespace qel::test
