// The text fields, the typed fields, the pictures, the gauges, the spin control and the locale.

#include "support/design_object_test.hpp"

#include "containers/pictures/progress_bar.hpp"
#include "controls/spin/spin_control.hpp"
#include "controls/typed/date_fields.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/objects/controls/pictures.hpp"
#include "designer/objects/controls/spin_control.hpp"
#include "designer/objects/controls/text_fields.hpp"
#include "designer/objects/data/locale.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "qel.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

// Tests how text and typed fields, gauges, pictures, the spin control and the locale turn sheet
// rows into values and back. Most tests place an object in the window "Main", which selects it,
// then edit rows, apply them and compare the object, the sheet and sometimes the file. The spin
// control's tests add a control that contains a field, so they also follow what becomes of that
// field and its entries. The locale is no window object: its tests send it the designer's messages
// directly and own it themselves.
struct Fields : test::DesignObjectTest {
    void SetUp() override
    {
        DesignObjectTest::SetUp();
        window = Open<QelWindow>("Main");
    }

    QelWindow* window = nullptr;
};

TEST_F(Fields, AStringsFormatsAreOneLineInTheSheetAndNoneRemovesThem)
{
    auto* field = Place<QelString>(*window, "Name");
    // The sheet has one line for each row, so the break between two formats is typed and shown as
    // a backslash and an n, while the field holds a real line break.
    sheet.Edit(property::inputFormat, "%d\\n%x");
    // The choice 2 is upper case and 0, used below, is neither case.
    sheet.Edit(property::textCase, 2);
    sheet.Apply();
    EXPECT_STREQ(field->InputFormat(), "%d\n%x");
    EXPECT_TRUE(field->UpperCase());
    EXPECT_EQ(sheet.Shows(property::inputFormat), "%d\\n%x");

    sheet.Edit(property::textCase, 0);
    sheet.Edit(property::inputFormat, "<none>");
    sheet.Apply();
    EXPECT_FALSE(field->UpperCase() || field->LowerCase());
    EXPECT_EQ(field->InputFormat(), nullptr);
    EXPECT_EQ(sheet.Shows(property::inputFormat), "<none>");
}

TEST_F(Fields, NoneIsAMaskOfItsOwnButRemovesTheDeleteMask)
{
    auto* field = Place<QelFormattedString>(*window, "Phone");
    EXPECT_EQ(sheet.Shows(property::formatMask), "LNNNLLNNNLNNNN");
    sheet.Edit(property::formatMask, "<none>");
    sheet.Edit(property::deleteMask, "<none>");
    sheet.Apply();
    // For the format mask the word is ordinary text and is kept as typed. The delete mask takes
    // the same word as a request to have none.
    EXPECT_STREQ(field->FormatMaskData()->Text(), "<none>");
    EXPECT_TRUE(!field->DeleteMaskData() || IsEmpty(field->DeleteMaskData()->Text()));
}

TEST_F(Fields, ATextsScrollBarsShareACorner)
{
    auto* text = Place<QelText>(*window, "Notes");
    sheet.Edit(property::textHorizontalScroll, 1);
    sheet.Apply();
    // Applied separately from the first bar, so that the order in which the bars came is known.
    // The corner is needed only once both exist.
    sheet.Edit(property::textVerticalScroll, 1);
    sheet.Apply();
    EXPECT_NE(text->HorizontalScrollBar(), nullptr);
    EXPECT_NE(text->VerticalScrollBar(), nullptr);
    EXPECT_NE(text->CornerScrollBar(), nullptr);
    // The bar that came last comes last.
    std::vector<QelNumberID> order;
    for (const QelWindowObject* part : text->supportList)
        order.push_back(part->NumberID());
    // The corner stands before both bars, and the vertical one, applied second, is at the end.
    EXPECT_EQ(order, (std::vector<QelNumberID>{QEL_NUMID_CORNER_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL,
                                               QEL_NUMID_VERTICAL_SCROLL}));

    // The request refers to a copy of the cell, so the sheet's own row is not what the object
    // works on. The text reaches the sheet through its editor for long texts instead.
    QelPropertyValue cell = sheet[property::text].cell;
    PropertyRequest request{property::text, cell};
    Tell(*text, Request(D_PROPERTY_EDIT, request));
    EXPECT_EQ(sheet.extendedText, "text");
}

TEST_F(Fields, ATypedFieldShowsItsValueOnItsOwnPageWithoutTheTextOptions)
{
    Place<QelReal>(*window, "Amount");
    // The explicit string makes this a comparison of the letters and not of two pointers.
    EXPECT_EQ(sheet[property::text].descriptor.page.name, std::string("Real"));
    EXPECT_EQ(sheet.Shows(property::text), "0");
    for (const PropertyID id : {property::textCase, property::password, property::variableName})
        EXPECT_FALSE(sheet.Stores(id)) << id;
    EXPECT_TRUE(sheet.Stores(property::inputFormat));
}

// The value row holds every digit of a real, so that the value does not lose them when the row is next edited.
TEST_F(Fields, ARealsValueRowShowsEveryDigitOfTheValue)
{
    auto* real = Place<QelReal>(*window, "Amount");
    sheet.Edit(property::text, "123456789");
    sheet.Apply();
    // The field itself displays six significant digits, but the row must show all nine.
    EXPECT_STREQ(real->Text(), "1.23457e+08");
    EXPECT_EQ(sheet.Shows(property::text), "123456789");
    // Puts the row's own text back. Had the row shown 1.23457e+08, this would have turned the
    // value into 123457000.
    sheet.Edit(property::text, sheet.Shows(property::text).c_str());
    sheet.Apply();
    EXPECT_EQ(real->RealData()->Value(), 123456789.0);

    sheet.Edit(property::text, "1e-7");
    sheet.Apply();
    EXPECT_EQ(real->RealData()->Value(), 1e-7);
    EXPECT_EQ(sheet.Shows(property::text), "1e-7");
}

// The value is kept within the bounds that are applied with it, not within the earlier ones.
TEST_F(Fields, AGaugesValueIsStoredAfterItsBounds)
{
    auto* bar = Place<QelProgressBar>(*window, "Progress");
    EXPECT_EQ(sheet.Shows(property::progressCurrent), "50");
    EXPECT_EQ(sheet.Shows(property::progressVertical), "Horizontal");
    sheet.Edit(property::progressMinimum, 200);
    sheet.Edit(property::progressMaximum, 300);
    // Lies within the new bounds of 200 to 300; the bar showed 50 before, so a value checked
    // before its bounds are in place could not be relied on to arrive as 250.
    sheet.Edit(property::progressCurrent, 250);
    sheet.Apply();
    EXPECT_EQ(bar->ScrollData()->Current(), 250);

    auto* slider = Place<QelScrollBar>(*window, "Slider", 1, 3);
    sheet.Edit(property::scrollMaximum, 10);
    sheet.Edit(property::scrollCurrent, 7);
    sheet.Apply();
    EXPECT_EQ(slider->ScrollData()->Current(), 7);
}

TEST_F(Fields, ScaledAndTiledExcludeEachOtherInTheSheet)
{
    Place<QelImage>(*window, "Picture");
    sheet.Edit(property::imageTiled, 1);
    // Switching one on clears the other in the sheet at once, before any apply, and it works in
    // both directions.
    sheet.Edit(property::imageScaled, 1);
    EXPECT_EQ(sheet.Shows(property::imageTiled), "False");
    sheet.Edit(property::imageTiled, 1);
    EXPECT_EQ(sheet.Shows(property::imageScaled), "False");
}

TEST_F(Fields, AChartsTitleOfNoneIsNoTitle)
{
    Place<QelChart>(*window, "Sales");
    EXPECT_EQ(sheet.Shows(property::chartType), "2D Points");
    EXPECT_EQ(sheet.Shows(property::indexMethod), "Natural");
    sheet.Edit(property::chartTitle, "<none>");
    sheet.Apply();
    EXPECT_EQ(ClassCast<QelChart>(window->GetObject("Sales"))->Title(), nullptr);
    EXPECT_EQ(sheet.Shows(property::chartTitle), "<none>");
}

// --- The spin control

struct SpinControl : Fields {
    void SetUp() override
    {
        // The window must exist before the control can be placed in it.
        Fields::SetUp();
        spin = Place<QelSpinControl>(*window, "Count");
    }

    QelSpinControl* spin = nullptr;
};

TEST_F(SpinControl, ANewOneStepsAnIntegerByOne)
{
    ASSERT_NE(spin->Field(), nullptr);
    EXPECT_EQ(spin->Field()->ClassID(), ID_INTEGER);
    EXPECT_EQ(sheet.Shows(property::spinFieldClass), "QelInteger");
    EXPECT_EQ(sheet.Shows(property::spinDelta), "1");
    // The kind of the delta's row follows the class of the field, which the next tests rely on
    // when they change that class.
    EXPECT_EQ(sheet[property::spinDelta].descriptor.fieldKind, FieldKind::Integer);
}

TEST_F(SpinControl, AnotherClassOfFieldGetsAMaskedDeltaOfZeroBasedDays)
{
    sheet.Edit(property::spinFieldClass, ID_DATE);
    // The row for the delta is exchanged as soon as the class is edited, before the apply makes
    // the new field.
    EXPECT_EQ(sheet[property::spinDelta].descriptor.fieldKind, FieldKind::FormattedString);
    EXPECT_EQ(sheet.Shows(property::spinDelta), "00,01,0000");
    sheet.Apply();

    ASSERT_NE(spin->Field(), nullptr);
    EXPECT_EQ(spin->Field()->ClassID(), ID_DATE);
    int year = 0;
    int month = 0;
    int day = 0;
    ClassCast<QelDateData>(spin->DeltaData())->Export(&year, &month, &day);
    // The row counts from zero and a date from one. "00,01,0000" is a step of no months, one day
    // and no years, which the date data holds as year 1, month 1, day 2.
    EXPECT_EQ(std::tuple(year, month, day), std::tuple(1, 1, 2));
    EXPECT_EQ(sheet.Shows(property::spinDelta), "00,01,0000");

    // It is in the file at once, with its new field alone.
    const std::unique_ptr<QelWindowObject> stored = ReadPlain(PathOf(*spin));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(static_cast<QelSpinControl&>(*stored).Field()->ClassID(), ID_DATE);
    // The names of the entries below the control would betray a leftover of the integer field it
    // had before.
    for (const StoredEntry& entry : file->storage.Entries(PathOf(*spin)))
        EXPECT_EQ(entry.name.find("QelInteger"), std::string::npos) << entry.name;
}

TEST_F(SpinControl, EachClassOfFieldStartsWithADeltaOfOneStepInItsOwnForm)
{
    // The integer comes last, so that the control also goes back to its first class from another
    // one. The date has its own test above.
    const std::tuple<QelClassID, FieldKind, const char*> firstDeltas[] = {
        {ID_REAL, FieldKind::Real, "0.1"},
        {ID_TIME, FieldKind::FormattedString, "00,01,00,000"},
        {ID_UTIME, FieldKind::FormattedString, "00,01,0000 00,00,00,000"},
        {ID_INTEGER, FieldKind::Integer, "1"},
    };
    for (const auto& [fieldClass, kind, delta] : firstDeltas) {
        sheet.Edit(property::spinFieldClass, fieldClass);
        EXPECT_EQ(sheet[property::spinDelta].descriptor.fieldKind, kind) << delta;
        EXPECT_EQ(sheet.Shows(property::spinDelta), delta);
        sheet.Apply();
        // The delta is compared before and after the apply, since the first comes from the sheet's
        // own start value and the second has been through the control.
        EXPECT_EQ(BaseClassOf(*spin->Field()), fieldClass);
        EXPECT_EQ(sheet.Shows(property::spinDelta), delta);
    }
}

TEST_F(SpinControl, ARealDeltaKeepsEveryDigitInItsRow)
{
    sheet.Edit(property::spinFieldClass, ID_REAL);
    sheet.Edit(property::spinDelta, "0.123456789");
    sheet.Apply();
    EXPECT_EQ(sheet.Shows(property::spinDelta), "0.123456789");
    // An exact comparison: the typed digits have to give the same double as the literal, so
    // nothing may be rounded on the way.
    EXPECT_EQ(ClassCast<QelRealData>(spin->DeltaData())->Value(), 0.123456789);

    // A round number stays written out and does not become 1e+05.
    sheet.Edit(property::spinDelta, "100000");
    sheet.Apply();
    EXPECT_EQ(sheet.Shows(property::spinDelta), "100000");
    EXPECT_EQ(ClassCast<QelRealData>(spin->DeltaData())->Value(), 100000);
}

TEST_F(SpinControl, TheSameClassKeepsTheField)
{
    QelWindowObject* field = spin->Field();
    sheet.Edit(property::spinFieldClass, ID_INTEGER);
    sheet.Apply();
    // The pointer is compared, because a new field of the same class would lose whatever was set
    // on the old one.
    EXPECT_EQ(spin->Field(), field);
}

TEST_F(SpinControl, ADerivedFieldIsStillOfItsFrameworkClassAndNoDeltaShowsNothing)
{
    // The field's class name is now "CountField", while the row offers framework classes and so
    // has to look for the base.
    ASSERT_TRUE(SetDerivedName(*spin->Field(), "CountField"));
    spin->SetDeltaData(nullptr);
    // The sheet still has the rows of the earlier selection. Letting go of the control and
    // clearing the sheet makes the next selection build them anew, from the field and the missing
    // delta.
    spin->Send(D_DESELECT);
    SetCurrentObject(nullptr);
    sheet.Clear();
    spin->Send(D_SELECT);
    EXPECT_EQ(sheet.Shows(property::spinFieldClass), "QelInteger");
    EXPECT_EQ(sheet.Shows(property::spinDelta), "");
}

TEST_F(SpinControl, ItIsStoredWithoutTheMarkOfTheCurrentObject)
{
    // Stored once while selected and once after the selection is dropped; the contents may not
    // differ.
    spin->Send(D_STORE_OBJECT);
    const std::string selected = Contents(PathOf(*spin));
    SetCurrentObject(nullptr);
    spin->Send(D_STORE_OBJECT);
    EXPECT_EQ(Contents(PathOf(*spin)), selected);
}

// What the control writes into the file at an apply, it writes again when the apply is taken back.
TEST_F(SpinControl, TakingBackAnotherClassOfFieldTakesItOutOfTheFile)
{
    // Gives the later checks their point of comparison. The answer to D_CHECK_UNCHANGED is 0 if
    // something differs from what was stored and the message itself if nothing does.
    window->Send(D_STORE_OBJECT);
    sheet.Edit(property::spinFieldClass, ID_DATE);
    sheet.Apply();
    EXPECT_EQ(window->Send(D_CHECK_UNCHANGED), 0);

    // The undo may put another control in place of the first, so the checks go on with the one it
    // returns and not with the member of the fixture.
    auto* restored = ClassCast<QelSpinControl>(sheet.Undo());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(BaseClassOf(*restored->Field()), ID_INTEGER);
    const std::unique_ptr<QelWindowObject> stored = ReadPlain(PathOf(*restored));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(static_cast<QelSpinControl&>(*stored).Field()->ClassID(), ID_INTEGER);
    for (const StoredEntry& entry : file->storage.Entries(PathOf(*restored)))
        EXPECT_EQ(entry.name.find("QelDate"), std::string::npos) << entry.name;
    // The file is as it was stored, so the window is unchanged again.
    EXPECT_EQ(window->Send(D_CHECK_UNCHANGED), D_CHECK_UNCHANGED);
}

// Its field cannot be off the screen while the control is on it.
TEST_F(SpinControl, AnUndoOnItsFieldTakesTheControlOffTheScreenFirst)
{
    QelWindowObject* field = spin->Field();
    // The field is selected here and not the control, so the undo exchanges a part inside the
    // control.
    field->Send(D_SELECT);
    sheet.Edit(property::text, "12");
    sheet.Apply();
    QelWindowObject* restored = sheet.Undo();
    ASSERT_NE(restored, nullptr);
    // The control has to take the restored field as its own, or it would go on pointing to the one
    // that was replaced.
    EXPECT_EQ(spin->Field(), restored);
    EXPECT_STREQ(restored->Text(), "0");
    Settle();
    ExpectCleanScreen();
}

// The field gave its border to the control; taking back a change of the field keeps the control framed.
TEST_F(SpinControl, AnUndoOnItsFieldKeepsTheControlsBorder)
{
    window->Send(D_STORE_OBJECT);
    ASSERT_TRUE(spin->Bordered());
    // Without a current object there are no selection marks among the pixels that are compared.
    SetCurrentObject(nullptr);
    Settle();
    const QelRegion area = spin->ScreenRegion();
    // Reads the color of each pixel in the area, row by row, with the right and bottom edges
    // included, so that the frame itself is part of the comparison.
    const auto pixels = [&] {
        std::vector<int> colors;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x)
                colors.push_back(PixelAt({x, y}));
        }
        return colors;
    };
    const std::vector<int> framed = pixels();

    spin->Field()->Send(D_SELECT);
    sheet.Edit(property::text, "5");
    sheet.Apply();
    ASSERT_NE(sheet.Undo(), nullptr);
    // The same state as at the first picture: nothing selected and all drawing done.
    SetCurrentObject(nullptr);
    Settle();
    EXPECT_TRUE(spin->Bordered());
    EXPECT_EQ(pixels(), framed);

    window->Send(D_STORE_OBJECT);
    // Read from the file, as the border has to survive there too and not just on the screen.
    const std::unique_ptr<QelWindowObject> stored = ReadPlain(PathOf(*spin));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Bordered());
    ExpectCleanScreen();
}

// --- The locale

struct Locale : test::DesignObjectTest {
    // Makes a locale and selects it, which fills the sheet with its rows. The caller owns it and
    // must keep it while the sheet is edited.
    std::unique_ptr<DesignerLocaleData> Selected()
    {
        auto locale = std::make_unique<DesignerLocaleData>();
        locale->Event(QelEvent(D_SELECT));
        return locale;
    }

    bool Stored(const char* name) { return file->storage.Exists(StoragePath{QelLocaleData::className, name}); }
};

TEST_F(Locale, ANewOneIsNamedLikeTheLocaleInUseAndHasFivePages)
{
    const std::unique_ptr<DesignerLocaleData> locale = Selected();
    // The locale in use may have no name, and then the new one is called "US".
    EXPECT_STREQ(locale->StringID(), QelLocaleData::Current().StringID() ? QelLocaleData::Current().StringID() : "US");
    EXPECT_EQ(locale->Locale(), QelLocaleData::Canonical().Locale());
    std::vector<std::string> pages;
    for (const test::FakeSheet::Row& row : sheet.rows) {
        // A page is noted only when it differs from the row before, so a page whose rows did not
        // stand together would appear twice and fail the comparison.
        if (pages.empty() || pages.back() != row.descriptor.page.name)
            pages.emplace_back(row.descriptor.page.name);
    }
    EXPECT_THAT(pages, ElementsAre("Country", "Date", "Time", "Number", "Currency"));
}

TEST_F(Locale, NumbersAreTypedAsTextAndKeepTheirLowByte)
{
    const std::unique_ptr<DesignerLocaleData> locale = Selected();
    EXPECT_EQ(sheet.Shows(property::groupSize), "3");
    // Only the low byte is kept: 300 - 256 = 44.
    sheet.Edit(property::groupSize, "300");
    // The second number of the same grouping, kept beside the first. Money has a grouping of its
    // own, edited in the next line.
    sheet.Edit(property::groupSeparation, "2");
    sheet.Edit(property::monGroupSize, "4");
    sheet.Edit(property::plusSeparation, "1");
    // Five characters, of which the first three are kept.
    sheet.Edit(property::decimalSeparator, ",,,,,");
    sheet.Edit(property::dateInputFormat, "%d.%m.%Y\\n%d.%m");
    sheet.Apply();
    EXPECT_EQ(locale->grouping[0], 44);
    EXPECT_EQ(locale->grouping[1], 2);
    EXPECT_EQ(locale->monGrouping[0], 4);
    EXPECT_EQ(locale->positiveSpace, 1);
    EXPECT_EQ(locale->decimalSeparator, ",,,");
    EXPECT_EQ(locale->dateInputFormat, "%d.%m.%Y\n%d.%m");
    EXPECT_EQ(sheet.Shows(property::dateInputFormat), "%d.%m.%Y\\n%d.%m");
}

// Where a sign stands has more places than the sheet has words for.
TEST_F(Locale, ASignPositionOutsideTheChoicesSurvivesAnApply)
{
    const std::unique_ptr<DesignerLocaleData> locale = Selected();
    // Set on the locale directly, as the row offers no such choice; the refresh makes the row read
    // it again. It is shown as "True", which an apply must not take for an edit.
    locale->negativeSignPrecedes = SIGN_AFTER_NUMBER;
    sheet.RefreshProperty(property::minusPrecedes);
    EXPECT_EQ(sheet.Shows(property::minusPrecedes), "True");
    sheet.Apply();
    EXPECT_EQ(locale->negativeSignPrecedes, SIGN_AFTER_NUMBER);
    // A real edit does replace the value, here with SIGN_ENCLOSES.
    sheet.Edit(property::minusPrecedes, 0);
    sheet.Apply();
    EXPECT_EQ(locale->negativeSignPrecedes, SIGN_ENCLOSES);
}

TEST_F(Locale, ItIsWrittenWhenSavedAndWhenLeftAndThenDeleted)
{
    std::unique_ptr<DesignerLocaleData> locale = Selected();
    sheet.Edit(property::currencySymbol, "EUR");
    sheet.Apply();
    EXPECT_EQ(locale->Event(QelEvent(D_STORE_OBJECT)), D_STORE_OBJECT);
    // Points into the locale, so it holds only while the locale exists and keeps its name.
    const char* name = locale->StringID();
    ASSERT_TRUE(Stored(name));
    // Read anew from the file, so the check does not depend on the locale still in memory.
    EXPECT_EQ(QelLocaleData(name, file->persistence).currencySymbol, "EUR");

    sheet.Edit(property::currencySymbol, "GBP");
    sheet.Apply();
    // Leaving the locale writes the second edit without a separate store. The answer asks the
    // receiver to delete the object; here the pointer above does so.
    EXPECT_EQ(locale->Event(QelEvent(D_DESELECT)), D_DESTROY_OBJECT);
    EXPECT_EQ(QelLocaleData(name, file->persistence).currencySymbol, "GBP");
}

TEST_F(Locale, ItsNameIsCheckedAndItsEntryFollowsIt)
{
    std::unique_ptr<DesignerLocaleData> locale = Selected();
    // Stored under a known name first, so that there is an entry for the new name to move.
    locale->SetStringID("IN");
    locale->Event(QelEvent(D_STORE_OBJECT));
    DesignerLocaleData other;
    other.SetStringID("FR");
    other.WriteInto(file->persistence);

    // A name that another stored locale has, an empty one and one with the path separator; after
    // each apply the locale must still be "IN".
    for (const char* name : {"FR", "", "a~b"}) {
        sheet.Edit(property::countryCode, name);
        sheet.Apply();
        EXPECT_STREQ(locale->StringID(), "IN") << name;
    }
    sheet.Edit(property::countryCode, "DE");
    // The apply moves the entry, so "DE" takes the place of "IN" and does not stand beside it.
    sheet.Apply();
    EXPECT_STREQ(locale->StringID(), "DE");
    EXPECT_TRUE(Stored("DE"));
    EXPECT_FALSE(Stored("IN"));
}

TEST_F(Locale, TheNewLocaleCommandOpensAStoredLocaleOfThatName)
{
    bool isNew = false;
    // The flag starts as false, so the check that follows shows that the command sets it.
    std::unique_ptr<DesignerLocaleData> first(OpenNewLocale(&file->persistence, isNew));
    EXPECT_TRUE(isNew);
    first->currencySymbol = "CHF";
    // Written under the name that the command chose, so the second call meets an entry of that
    // name.
    first->WriteInto(file->persistence);

    const std::unique_ptr<DesignerLocaleData> second(OpenNewLocale(&file->persistence, isNew));
    EXPECT_FALSE(isNew);
    EXPECT_EQ(second->currencySymbol, "CHF");
    // The entry still has what was written: opening it a second time has not put a fresh locale
    // over it.
    EXPECT_EQ(QelLocaleData(first->StringID(), file->persistence).currencySymbol, "CHF");
}

} // namespace
} // namespace qel::designer
