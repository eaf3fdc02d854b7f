// What all design objects do alike.

#include "support/design_object_test.hpp"

#include "application/built_in_classes.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/controls/bitmap.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "qel.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

// Drives design objects through the messages, keys, clicks and sheet rows that a user's work
// produces, and checks the result on the object, in the sheet and in the stored file. Each test
// starts with a window "Main" that holds a button "OK", which is left selected, so the sheet's
// rows are the button's until something else is selected. An edit changes only the sheet, an apply
// carries it to the object, and an undo returns the object that now stands in its place. Tests
// that look at the file store the window first, since its entry is otherwise that of an earlier
// moment.
struct Family : test::DesignObjectTest {
    void SetUp() override
    {
        DesignObjectTest::SetUp();
        window = Open<QelWindow>("Main");
        button = Place<QelButton>(*window, "OK", 2, 1);
    }

    // Reads the four rows as text, so the numbers are in whatever unit the coordinate type row has
    // at that moment.
    std::vector<std::string> RegionInSheet()
    {
        return {sheet.Shows(property::left), sheet.Shows(property::top), sheet.Shows(property::width),
                sheet.Shows(property::height)};
    }

    QelWindow* window = nullptr;
    QelButton* button = nullptr;
    const StoragePath mainPath{"QelWindow", "Main"};
};

// A child whose class has no row would be left out when its window is read, and lost when that is stored.
TEST_F(Family, TheDesignerCanReadEveryStoredClass)
{
    for (const QelObjectConstructorEntry* row = builtInObjectClasses; row->classID != ID_END; ++row)
        EXPECT_EQ(file->persistence.BaseClassID(row->className), row->classID) << row->className;
}

TEST_F(Family, AnUnchangedApplyAndItsUndoLeaveEveryToolsObjectAsItWas)
{
    // Windows and controls share one loop; the class decides below whether the new object goes on
    // the screen itself or into "Main".
    for (const char* name : {"QelWindow", "QelDialogWindow", "QelMDIWindow", "QelMessageWindow", "QelScrolledWindow",
                             "QelBitmap", "QelButton", "QelButtonCheck", "QelButtonRadio", "QelWindowObject"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<QelWindowObject> made = Make(name);
        EXPECT_THAT(made->StringID(), testing::MatchesRegex(made->ClassName() + std::string("[0-9]+")));
        // Show takes over a window, so the pointer is released to it, while any other object is
        // handed to "Main" as its child.
        QelWindowObject* object = made->IsAClassID(ID_WINDOW) ? Show(made.release()) : Offer(*window, std::move(made));
        // Captures the variable, not the object it points to: after the undo below, the same
        // lambda stores and reads the object that took the first one's place.
        const auto stored = [&] {
            object->Send(D_STORE_OBJECT);
            return Contents(PathOf(*object));
        };
        object->Send(D_SELECT);
        // Taken after the selection, so that the later comparisons are between contents stored
        // under the same conditions.
        const std::string before = stored();
        const QelRegion place = object->Region();

        sheet.Apply();
        EXPECT_EQ(object->Region(), place);
        if (!object->IsAClassID(ID_MESSAGE_WINDOW)) { // it numbers its contents anew
            EXPECT_EQ(stored(), before);
            // The undo may leave another object in place of this one, so the old pointer must not
            // be used from here on.
            object = sheet.Undo();
            EXPECT_EQ(stored(), before);
        }
        Settle();
        ExpectCleanScreen();
    }
}

TEST_F(Family, AClickSelectsAndMarksAnObjectInsteadOfWorkingIt)
{
    // Set up so that working the button would show: a click would send S_EXIT and end the program,
    // and as the default button it could also answer the Enter typed below.
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(S_EXIT);
    button->SetAllowDefault(true);
    window->SetDefaultButton(button);
    // The comma operator fixes the order: the window is selected, so the button bears no marks,
    // then it is stored, and only then are the contents read for comparison.
    const std::string unmarked = (window->Send(D_SELECT), window->Send(D_STORE_OBJECT), Contents(mainPath));
    EXPECT_EQ(CountPixels(button->ScreenRegion(), designerColor), 0);

    Click(button);
    DoubleClick(button);
    Type("x \n");
    SaveScreenshot("selected_button");
    EXPECT_EQ(CurrentObject(), button);
    EXPECT_GT(CountPixels(button->ScreenRegion(), designerColor), 100);
    EXPECT_FALSE(ProgramEnded());
    EXPECT_FALSE(HasChanges(*window));
    ExpectCleanScreen();

    // Stored while the button is still marked; equal contents show that the marks stay out of the
    // file.
    window->Send(D_STORE_OBJECT);
    EXPECT_EQ(Contents(mainPath), unmarked);
}

TEST_F(Family, AToolPlacesItsObjectInTheCellThatWasClicked)
{
    tool = "QelButtonCheck";
    const QelPosition spot = window->ConvertToScreenPosition(
        nullptr, {20 * display->cellWidth + display->cellWidth - 1, 4 * display->cellHeight - 1});
    Click({spot.column, spot.line});

    SaveScreenshot("placed_check_box");
    ASSERT_EQ(CurrentObject(), window->Last());
    EXPECT_THAT(RegionInSheet(), ElementsAre("20", "3", "15", "1"));
    EXPECT_EQ(sheet.Shows(property::buttonType), "Check box");
    ExpectCleanScreen();

    window->Send(D_STORE_OBJECT);
    EXPECT_THAT(sheet.Choices(property::buttonBitmap), ElementsAre("<none>"))
        << "the marks are no pictures of the file";
    // Another button type must not bring one of the button's own marks into the bitmap row either.
    sheet.Edit(property::buttonType, QEL_NATIVE_BUTTON);
    sheet.Apply();
    EXPECT_EQ(sheet.Shows(property::buttonBitmap), "<none>");
}

TEST_F(Family, KeysAndTheMouseMoveAndSizeByWholeUnitsAndTheWindowCountsIt)
{
    // Storing sets the starting point for the count: the three key presses that follow are the
    // three changes expected of the window, and none is counted on the button.
    window->Send(D_STORE_OBJECT);
    Press(KEY_RIGHT);
    Press(KEY_DOWN);
    Press(KEY_LEFT, M_SHIFT);
    EXPECT_THAT(RegionInSheet(), ElementsAre("3", "2", "14", "1"));
    EXPECT_EQ(ChangeCount(*window), 3);
    EXPECT_EQ(ChangeCount(*button), 0);

    const Spot middle(button);
    Drag(middle, {middle.x + 2 * display->cellWidth + 3, middle.y + display->cellHeight});
    // More presses than the 14 cells of width allow, so the width has to stop at 1; the height is
    // 1 already and stays so.
    for (int press = 0; press < 20; ++press)
        Press(KEY_LEFT, M_SHIFT);
    Press(KEY_UP, M_SHIFT);
    EXPECT_THAT(RegionInSheet(), ElementsAre("5", "3", "1", "1"));
    ExpectCleanScreen();
}

TEST_F(Family, TheRegionIsEditedInTheUnitThatTheSheetShows)
{
    auto* manager = new QelGeometryManager;
    // A minimum width on the button, given in cells like the button's region, to see that a change
    // of unit reaches the constraints as well.
    auto* limits = manager->Add(new QelDimensionConstraint(button, QEL_WIDTH));
    limits->SetMinimum(3);
    window->Add(manager);

    sheet.Edit(property::left, 7);
    sheet.Edit(property::top, 3);
    sheet.Edit(property::width, 9);
    sheet.Apply();
    EXPECT_THAT(RegionInSheet(), ElementsAre("7", "3", "9", "1"));
    EXPECT_EQ(Stored(*button)->Region(), QelRegion::Sized(7, 3, 9, 1, QEL_CELL));

    const QelRegion place = button->Region();
    sheet.Edit(property::coordinateType, QEL_PIXEL);
    // The region rows are converted as soon as the unit is edited, before the apply. Otherwise 7
    // cells would be applied as 7 pixels.
    EXPECT_EQ(sheet[property::left].cell.value, place.left);
    sheet.Apply();
    EXPECT_EQ(button->Region(), place);
    // The minimum of 3 cells has become the same length in pixels, so it still means the same
    // width.
    EXPECT_EQ(limits->Minimum(), 3 * display->cellWidth);

    sheet.Edit(property::coordinateType, QEL_CELL);
    sheet.Apply();
    EXPECT_THAT(RegionInSheet(), ElementsAre("7", "3", "9", "1"));
    EXPECT_EQ(button->Region(), place);
}

TEST_F(Family, TextsHooksAndColoursComeBackFromTheFile)
{
    // What the sheet shows for each row after the trip through the file. The quick tip's line
    // break is typed as a backslash and an n, becomes a real line break in the object, and is
    // shown as the two characters again.
    const std::pair<PropertyID, const char*> texts[] = {
        {property::text, "A text that is longer than the first"},
        {property::quickTip, "one\\ntwo"},
        {property::userFunction, "OnOK"},
        {property::userObject, "document"},
        {property::userText, "mine"},
        {property::hotKeyChar, "A"},
    };
    for (const auto& [id, text] : texts)
        sheet.Edit(id, text);
    sheet.Edit(property::textColor, RED);
    // Does not fit in 16 bits: 70000 - 65536 = 4464, which is what the row shows at the end.
    sheet.Edit(property::userFlags, 70000);
    sheet.Apply();
    EXPECT_STREQ(button->QuickTip(), "one\ntwo");
    window->Send(D_STORE_OBJECT);
    // The window has to go before it is loaded, so that the values can come only from the file.
    DeleteElement(window);

    Load("~QelWindow~Main")->GetObject("OK")->Send(D_SELECT);
    for (const auto& [id, text] : texts)
        EXPECT_EQ(sheet.Shows(id), text);
    EXPECT_EQ(sheet.Shows(property::textColor), "Red");
    EXPECT_EQ(sheet.Shows(property::userFlags), "4464");
}

TEST_F(Family, ANewNameMovesTheEntryUnlessItIsTakenOrUnsound)
{
    Offer(*window, Make("QelButton", "OnScreen"));
    // Its object is deleted again, yet the name still counts as taken, though no object on the
    // screen bears it.
    DeleteElement(Place<QelButton>(*window, "OnlyStored"));
    // Placing the others moved the selection, and the edits below are meant for this button.
    button->Send(D_SELECT);
    const std::string tooLong(maxNameLength + 1, 'n');
    // Names in use, the empty name, names of dots, one name that is refused though its letters are
    // harmless, names with the path separator or a wildcard, and one that is a character too long.
    // Each apply must put "OK" back in the row.
    for (const char* name :
         {"OnScreen", "OnlyStored", "", ".", "..", "objectData", "a~b", "a*", "b?", tooLong.c_str()}) {
        sheet.Edit(property::stringID, name);
        sheet.Apply();
        EXPECT_EQ(sheet.Shows(property::stringID), "OK") << name;
    }

    sheet.Edit(property::stringID, "Go");
    sheet.Apply();
    // The entry moves at the apply itself, without the window being stored; the undo moves it back
    // in the same way.
    EXPECT_TRUE(file->storage.Exists(mainPath / "Go"));
    EXPECT_STREQ(sheet.Undo()->StringID(), "OK");
    EXPECT_TRUE(file->storage.Exists(mainPath / "OK"));
    EXPECT_FALSE(file->storage.Exists(mainPath / "Go"));
}

TEST_F(Family, ADerivedNameIsStoredAsTheClassAndBelongsToOneBase)
{
    Place<QelBitmap>(*window, "Logo");
    sheet.Edit(property::derivedName, "LogoBitmap");
    sheet.Apply();
    // The name now belongs to QelBitmap, so an object of another base class may not take it.
    EXPECT_FALSE(SetDerivedName(*button, "LogoBitmap"));
    window->Send(D_STORE_OBJECT);
    EXPECT_STREQ(file->storage.Entry(mainPath / "Logo")->className, "LogoBitmap");
    EXPECT_EQ(file->storage.Entry(mainPath / "Logo")->classID, ID_DERIVED_CLASS);
    DeleteElement(window);

    QelWindowObject* logo = Load("~QelWindow~Main")->GetObject("Logo");
    EXPECT_STREQ(logo->ClassName(), "LogoBitmap");
    logo->Send(D_SELECT);
    sheet.Edit(property::derivedName, "");
    sheet.Apply();
    // An empty derived name gives the entry its framework class again at once, and the undo brings
    // the derived one back.
    EXPECT_STREQ(file->storage.Entry(mainPath / "Logo")->className, "QelBitmap");
    EXPECT_STREQ(sheet.Undo()->ClassName(), "LogoBitmap");
}

TEST_F(Family, UndoPutsACopyInTheObjectsPlaceWithAllThatPointedAtIt)
{
    auto* other = Place<QelButton>(*window, "Other", 20, 1);
    auto* manager = new QelGeometryManager;
    // Two kinds of pointer to the button: this constraint is about the button itself, while the
    // attachment is about the other button and only refers to this one.
    auto* own = manager->Add(new QelDimensionConstraint(button, QEL_WIDTH));
    auto* attachment = manager->Add(new QelAttachment(other, QEL_TOP_SIDE));
    attachment->SetReference(button);
    window->Add(manager);
    window->SetDefaultButton(button);
    window->Send(D_STORE_OBJECT);

    button->Send(D_SELECT);
    sheet.Edit(property::text, "Changed");
    sheet.Apply();
    // An apply changes the object in place, so pointers to it hold; only the undo puts another
    // object there.
    EXPECT_EQ(attachment->Reference(), button);
    QelWindowObject* copy = sheet.Undo();
    EXPECT_STREQ(copy->Text(), "button");
    // The child list, the default button, the constraint's object and the attachment's reference
    // must all lead to the copy, or they would point to an object that is gone.
    EXPECT_THAT((std::vector{window->First(), window->DefaultButton(), own->Object(), attachment->Reference()}),
                testing::Each(copy));
    EXPECT_FALSE(HasChanges(*window));

    sheet.Apply();
    window->Send(D_STORE_OBJECT);
    DeleteElement(sheet.Undo());
    EXPECT_TRUE(HasChanges(*window)) << "the file has what was taken back";
    window->Send(D_STORE_OBJECT);
    // The attachment is what remains, since its object is the other button.
    EXPECT_EQ(manager->Count(), 1) << "the constraint of the deleted button";
}

TEST_F(Family, NothingIsSelectedInTestMode)
{
    // Selected before test mode begins, so that the checks below can tell whether the click or the
    // message moved the selection to the button.
    window->Send(D_SELECT);
    testMode = true;
    Click(button);
    button->Send(D_SELECT);
    Press(KEY_DELETE);
    Settle();
    EXPECT_EQ(CurrentObject(), window);
    EXPECT_EQ(sheet.ShownObject(), window);
    EXPECT_EQ(window->First(), button);
}

TEST_F(Family, ACopyGetsANumberOfItsOwn)
{
    std::unique_ptr<QelWindowObject> copy(button->Duplicate());
    // Only the name is made unique here; the number has to change when the window takes the copy.
    TakeUniqueName(*copy);
    EXPECT_NE(Offer(*window, std::move(copy))->NumberID(), button->NumberID());
}

TEST_F(Family, TheButtonsRowsGuideTheUser)
{
    sheet.Edit(property::text, "OK");
    // The text "OK" has the positions 0 and 1, so 9 is drawn back to 1; below the text the row
    // stops at -1. The correction comes with the edit, without an apply.
    for (const auto& [typed, kept] : {std::pair{9, "1"}, {-5, "-1"}, {0, "0"}}) {
        sheet.Edit(property::hotKeyIndex, typed);
        EXPECT_EQ(sheet.Shows(property::hotKeyIndex), kept);
    }
    sheet.Edit(property::sendMessageValue, 10001);
    EXPECT_THAT(sheet.Choices(property::sendMessageValue), ElementsAre("User: 10001"));
}

TEST_F(Family, AStoredPictureIsOfferedAndShown)
{
    QelBitmapData picture;
    picture.SetStringID("Dots");
    picture.Write(file->persistence);

    auto* bitmap = Place<QelBitmap>(*window, "Logo");
    EXPECT_THAT(sheet.Choices(property::bitmapName), ElementsAre("<none>", "Dots"));
    sheet.Edit(property::bitmapName, "Dots");
    sheet.Apply();
    EXPECT_STREQ(bitmap->BitmapData()->StringID(), "Dots");
    EXPECT_FALSE(Offer(*bitmap, Make("QelButton")));

    button->Send(D_SELECT);
    sheet.Edit(property::buttonBitmap, "Dots");
    sheet.Apply();
    // The copy lives until the end of the statement, long enough for its picture's name to be
    // compared.
    EXPECT_STREQ(std::unique_ptr<QelButton>(button->Duplicate())->BitmapData()->StringID(), "Dots");

    auto* tree = Place<QelTreeList>(*window, "Tree");
    auto* item = Place<QelTreeItem>(*tree, "Leaf");
    EXPECT_THAT(sheet.Choices(property::normalBitmap), ElementsAre("<none>", "Dots"));
    sheet.Edit(property::normalBitmap, "Dots");
    sheet.Edit(property::selectedBitmap, "Dots");
    sheet.Apply();
    EXPECT_STREQ(item->NormalBitmap()->StringID(), "Dots");
    EXPECT_STREQ(item->SelectedBitmap()->StringID(), "Dots");
    EXPECT_EQ(sheet.Shows(property::selectedBitmap), "Dots");
}

} // namespace
} // namespace qel::designer
