/*
 * Checks help topics from their rows in the property sheet through the stored file to the help
 * window in test mode. A topic is made by command, filled through the sheet and stored by Apply,
 * after which the tests read it back from the topic or from storage. They also cover the limits:
 * refused names, a title that is cut and a text that is too long.
 */
#include "controls/text/text.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "dialogs/help_system.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

class HelpEditing : public test::DesignerTest {
protected:
    QelPropertySheet& Sheet() { return static_cast<QelPropertySheet&>(*Main().Sheet()); }

    /// Fills the rows of the sheet, as typing does, and clicks Apply.
    void Enter(std::initializer_list<std::pair<PropertyID, const char*>> values)
    {
        for (const auto& [id, text] : values)
            Sheet().SetPropertyValue(id, {text});
        // The values reach the topic only with this click, all of them together.
        Click(ChildOf(Sheet(), names::applyButton));
    }

    // Each call makes another topic, and that one becomes the current data which the sheet shows.
    DesignerHelpData& NewTopic()
    {
        Command(D_EDIT_HELP_CONTEXTS);
        auto* topic = dynamic_cast<DesignerHelpData*>(Main().CurrentData());
        EXPECT_NE(topic, nullptr);
        return *topic;
    }
};

TEST_F(HelpEditing, ATopicWrittenInTheDesignerAppearsOnF1InTestMode)
{
    DesignerHelpData& topic = NewTopic();
    // Only the first 11 characters, the length of "HelpContext", are compared; what follows them
    // in the new name is left open.
    EXPECT_EQ(View(topic.ContextName()).substr(0, 11), "HelpContext");
    EXPECT_STREQ(Sheet().PropertyValue(property::helpTitle)->text, "<none>");
    Enter({{property::helpContextName, "Saving"},
           {property::helpTitle, "Saving your work"},
           {property::helpText, "Press Ctrl+S."}});
    EXPECT_TRUE(Storage().Exists({"QelHelpSystem", "Saving"}));
    // The entry of a topic keeps the title in its className field.
    EXPECT_STREQ(Storage().Entry({"QelHelpSystem", "Saving"})->className, "Saving your work");
    EXPECT_TRUE(View(Sheet().Text()).starts_with("Saving - <")) << Sheet().Text();

    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    Apply(button, [&] { button->SetHelpContext("Saving"); });
    SaveAs("help");

    QelHelpSystem* shown = nullptr;
    // The callbacks are set before test mode starts. The first clicks the button, so that F1 asks
    // for its topic; the second runs once the help window is in front.
    InModalLoop([&] {
        for (QelWindowObject* object : *windowManager) {
            if (View(object->StringID()) == "Main")
                Click(*ClassCast<QelWindow>(object)->First());
        }
        Press(KEY_F1);
    });
    InModalLoop([&] {
        shown = ClassCast<QelHelpSystem>(FrontWindow());
        SaveScreenshot("help_in_test_mode");
        Post(QelEvent(D_END_TEST_MODE));
    });
    Command(D_TEST_MODE);
    // The pointer is only compared, as test mode is over and its windows may be gone.
    ASSERT_NE(shown, nullptr);
}

TEST_F(HelpEditing, ARefusedNameKeepsTheOldOneAndTheTitleIsCut)
{
    NewTopic();
    Enter({{property::helpContextName, "First"}});
    DesignerHelpData& second = NewTopic();
    const QelIString before(View(second.ContextName()));
    // A name in use, one written like a stored path, a wildcard and an empty name; each has to
    // leave the old name in place.
    for (const char* refused : {"First", "~QelWindow~Main", "*", ""}) {
        Enter({{property::helpContextName, refused}});
        EXPECT_EQ(View(second.ContextName()), before) << refused;
    }
    const QelIString longName(255, 'n');
    Enter({{property::helpContextName, longName.c_str()}});
    EXPECT_EQ(View(second.ContextName()), longName);

    const QelIString longTitle(300, 't');
    // A title of 300 characters is cut to the limit, not refused, and the text entered with it is
    // stored as well.
    Enter({{property::helpTitle, longTitle.c_str()}, {property::helpText, "kept"}});
    const OwnedText title = second.ReadTitle();
    EXPECT_EQ(View(title).size(), DesignerHelpData::maxNameLength);
    EXPECT_STREQ(second.ReadText(), "kept");
    EXPECT_TRUE(Storage().Exists({"QelHelpSystem", "First"}));
}

TEST_F(HelpEditing, AHelpTextIsNeverLongerThanTheFileCanHold)
{
    DesignerHelpData& topic = NewTopic();
    Enter({{property::helpText, "kept"}});
    const QelIString tooLong(QelFile::maxStringLength + 1, 'x');
    // A text that cannot be stored says so, as any write that fails.
    WillSay("Error", "Error creating file.\n");
    Enter({{property::helpText, tooLong.c_str()}});
    EXPECT_STREQ(topic.ReadText(), "kept");
    int beeps = console.BeepCount();

    // Its editor takes what fits, and not a character more.
    Sheet().OpenExtendedEditor(property::helpText, "", "Help", true);
    Settle();
    auto& field = ChildOf<QelText>(*FrontWindow(), names::extendedEditorText);
    Click(field);
    // The clipboard is one character over the limit. The paste is refused as a whole, not cut, so
    // the field stays empty and one beep sounds.
    windowManager->clipboardText = tooLong;
    Press(KEY_INSERT, M_SHIFT);
    EXPECT_EQ(View(field.Text()).size(), 0u);
    EXPECT_EQ(console.BeepCount(), ++beeps);
    // One character less fits exactly, so the paste fills the field without a beep, and the "y"
    // typed next is the one too many.
    windowManager->clipboardText.pop_back();
    Press(KEY_INSERT, M_SHIFT);
    Type("y");
    EXPECT_EQ(View(field.Text()).size(), std::size_t{QelFile::maxStringLength});
    EXPECT_EQ(console.BeepCount(), ++beeps);
    // Closes the editor and takes its text over, which shows that a text of exactly the greatest
    // length can be stored.
    Press('o', M_ALT);
    EXPECT_EQ(View(topic.ReadText()).size(), std::size_t{QelFile::maxStringLength});
}

} // namespace
} // namespace qel::designer
