// Every design class of the window table through the property sheet: an unchanged apply changes nothing, and each
// property that is applied sticks, is stored, comes back from the file and is taken back by an undo. A class joins
// by its row in the table; a row whose constructor makes a plain framework object is passed over.

#include "designer/objects/containers/containers.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/controls/pictures.hpp"
#include "designer/objects/controls/spin_control.hpp"
#include "designer/objects/controls/text_fields.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/windows.hpp"
#include "designer/protocol/property_rows.hpp"
#include "foundation/images/image_data.hpp"
#include "support/design_object_test.hpp"

namespace qel::designer {
namespace {

using ClassRow = const QelObjectConstructorEntry*;
using SheetRow = test::FakeSheet::Row;

std::vector<ClassRow> TableRows()
{
    std::vector<ClassRow> rows;
    for (ClassRow row = DesignerWindowClassTable; row->classID != ID_END; ++row)
        rows.push_back(row);
    return rows;
}

/// A property whose value is the class's own, whatever is applied. `className` is the tool's name.
struct Forced {
    const char* className;
    PropertyID id;
};

constexpr Forced forced[] = {
    // Neither has a text, and a bitmap uses no font.
    {"QelBitmap", property::text},
    {"QelBitmap", property::font},
    {"QelWindowObject", property::text},
    // The mark is its picture, and it is flat.
    {"QelButtonCheck", property::buttonBitmap},
    {"QelButtonCheck", property::depth},
    {"QelButtonRadio", property::buttonBitmap},
    {"QelButtonRadio", property::depth},
    // It is centred and takes the size of what it shows, can always be moved, has no help tip, and stores of its
    // frame only the title, which brings a system button.
    {"QelMessageWindow", property::left},
    {"QelMessageWindow", property::top},
    {"QelMessageWindow", property::width},
    {"QelMessageWindow", property::height},
    {"QelMessageWindow", property::moveable},
    {"QelMessageWindow", property::helpObjectTip},
    {"QelMessageWindow", property::hasBorder},
    {"QelMessageWindow", property::hasMinimizeButton},
    {"QelMessageWindow", property::hasMaximizeButton},
    {"QelMessageWindow", property::hasSystemButton},
    {"QelMessageWindow", property::minimizeIcon},
    // Without its scroll bar it cannot be scrolled.
    {"QelScrolledWindow", property::horizontalPosition},
    {"QelScrolledWindow", property::verticalPosition},
    // A typed field's value is what its text means, and a mask keeps only what fits it.
    {"QelBignum", property::text},
    {"QelDate", property::text},
    {"QelInteger", property::text},
    {"QelReal", property::text},
    {"QelTime", property::text},
    {"QelUTime", property::text},
    {"QelFormattedString", property::text},
    {"QelFormattedString", property::range},
    {"QelSpinControl", property::spinDelta},
    // Its field's class is taken by its name, which the sheet shows as a number.
    {"QelSpinControl", property::spinFieldClass},
    // Pictures and gauges show no text; a picture has no help tip and no font, and always the path ID -1.
    {"QelChart", property::text},
    {"QelProgressBar", property::text},
    {"QelImage", property::text},
    {"QelImage", property::helpObjectTip},
    {"QelImage", property::font},
    {"QelImage", property::imagePathID},
    // A slider keeps its value within its range, and its own height.
    {"QelScrollBar", property::scrollCurrent},
    {"QelScrollBar", property::height},
    // Only an item that can be expanded is.
    {"QelTreeItem", property::expanded},
    // A window frames itself and is never dragged; a dialog, and an MDI window, is also always enabled and current,
    // stands inside the screen by itself with its own colours, accepts no drop and stays; a dialog keeps its size.
    {"QelText", property::copyDraggable},
    {"QelText", property::linkDraggable},
    {"QelText", property::moveDraggable},
    {"QelText", property::parentDrawBorder},
    {"QelDialogWindow", property::acceptDrop},
    {"QelDialogWindow", property::bordered},
    {"QelDialogWindow", property::disabled},
    {"QelDialogWindow", property::noncurrent},
    {"QelDialogWindow", property::parentPalette},
    {"QelDialogWindow", property::regionType},
    {"QelDialogWindow", property::sizeable},
    {"QelDialogWindow", property::temporary},
    {"QelMDIWindow", property::acceptDrop},
    {"QelMDIWindow", property::bordered},
    {"QelMDIWindow", property::disabled},
    {"QelMDIWindow", property::noncurrent},
    {"QelMDIWindow", property::parentPalette},
    {"QelMDIWindow", property::regionType},
    {"QelMDIWindow", property::temporary},
    // An MDI parent selects one child at a time.
    {"QelMDIWindow", property::selectionType},
    // A message stays until it is answered, at its own size, and one of its buttons is chosen.
    {"QelMessageWindow", property::destroyable},
    {"QelMessageWindow", property::locked},
    {"QelMessageWindow", property::maximized},
    {"QelMessageWindow", property::minimized},
    {"QelMessageWindow", property::selectionType},
    // Only a frame part or a bar is a support object; a scroll bar has no border and accepts no drop.
    {"QelWindowObject", property::supportObject},
    {"QelChart", property::supportObject},
    {"QelScrollBar", property::supportObject},
    {"QelScrollBar", property::bordered},
    {"QelScrollBar", property::acceptDrop},
    // A bitmap draws its own picture; neither picture takes a text colour.
    {"QelBitmap", property::osDraw},
    {"QelBitmap", property::textColor},
    {"QelImage", property::textColor},
    // An item's selection type is its sub-menu's, which is stored only once it holds items.
    {"QelPullDownItem", property::pullDownSelectionType},
    {"QelPopUpItem", property::popUpSelectionType},
};

/// Their parent gives them their place and size: a row of the tree, a side of the window, or what is left of it.
constexpr const char* placedByParent[] = {"QelNotebook", "QelStatusBar",  "QelToolBar",   "QelTreeItem",
                                          "QelSplitter", "QelSplitterHz", "QelSplitterVt"};
constexpr PropertyID placeRows[] = {property::left, property::top, property::width, property::height};

/// A splitter's bar has no text and a look of its own.
constexpr const char* splitters[] = {"QelSplitter", "QelSplitterHz", "QelSplitterVt"};
constexpr PropertyID splitterLookRows[] = {
    property::text,           property::font, property::textColor, property::osDraw, property::parentDrawBorder,
    property::parentDrawFocus};

template <std::size_t count>
bool IsIn(const Forced (&table)[count], const char* className, PropertyID id)
{
    return std::ranges::any_of(
        table, [&](const Forced& each) { return each.id == id && View(each.className) == View(className); });
}

bool IsForced(const char* className, PropertyID id)
{
    const auto named = [&](const char* each) { return View(each) == View(className); };
    return IsIn(forced, className, id) ||
           (std::ranges::any_of(placedByParent, named) && std::ranges::count(placeRows, id) != 0) ||
           (std::ranges::any_of(splitters, named) && std::ranges::count(splitterLookRows, id) != 0);
}

/// Applying these makes a new part, which takes one of the window's numbers for good: an undo gives the part back,
/// not the number.
constexpr Forced newParts[] = {
    {"QelSpinControl", property::spinFieldClass},
    // A scroll bar or a header that is switched on.
    {"QelComboBox", property::comboVerticalScroll},
    {"QelHzList", property::hzListHorizontalScroll},
    {"QelVtList", property::vtListVerticalScroll},
    {"QelText", property::textVerticalScroll},
    {"QelText", property::textHorizontalScroll},
    {"QelTreeList", property::treeVerticalScroll},
    {"QelTreeList", property::treeHorizontalScroll},
    {"QelTable", property::tableVerticalScroll},
    {"QelTable", property::tableHorizontalScroll},
    {"QelTable", property::rowHeader},
};

/// Its parts are made anew whenever it is shown, and numbered by its window as that is stored; after an undo the
/// window's count of numbers has moved on, and only the object's own entries are as they were.
constexpr const char* renumbered[] = {"QelScrollBar"};

bool IsRenumbered(const char* className)
{
    return std::ranges::any_of(renumbered, [&](const char* each) { return View(each) == View(className); });
}

/// A table's header and record are placed by the table, and a pop-up menu by its item: the object container shows
/// one by itself.
bool IsShownAlone(QelWindowObject& object)
{
    constexpr QelClassID classes[] = {ID_TABLE_HEADER, ID_TABLE_RECORD, ID_POP_UP_MENU};
    return std::ranges::count(classes, BaseClassOf(object)) != 0;
}

/// What a row shows of its value: the text of a row that is exchanged as text, else the number.
std::string Shown(const SheetRow& row)
{
    if (row.descriptor.style == PropertyStyle::Text && row.descriptor.fieldKind != FieldKind::Spin)
        return row.cell.text ? row.cell.text.Get() : "(null)";
    return std::to_string(row.cell.value);
}

/// The windows that stand on the screen by themselves.
bool IsTopLevelClass(QelWindowObject& object)
{
    constexpr QelClassID classes[] = {ID_WINDOW, ID_DIALOG_WINDOW, ID_MDI_WINDOW, ID_MESSAGE_WINDOW,
                                      ID_SCROLLED_WINDOW};
    return std::ranges::count(classes, BaseClassOf(object)) != 0;
}

struct EveryClass : test::DesignObjectTest, testing::WithParamInterface<ClassRow> {
    void SetUp() override
    {
        DesignObjectTest::SetUp();
        // Pictures in the file, for the rows that name one.
        QelBitmapData bitmap;
        bitmap.SetStringID("Dots");
        bitmap.Write(file->persistence);
        QelIconData icon;
        icon.SetStringID("Mark");
        icon.Write(file->persistence);
    }

    /// Whether the container takes the object. It stays the caller's when it is refused.
    static bool Takes(QelWindowObject& container, QelWindowObject& child)
    {
        // A splitter that asks the user about the child has not taken it.
        const QelEventType answer = container.Send(QelEvent::About(S_ADD_OBJECT, &child));
        return answer != S_ERROR && answer != D_SPLITTER_OFFER;
    }

    /// What the row's constructor makes without a name; null when that is no design object.
    std::unique_ptr<QelWindowObject> MakeDesignObject(ClassRow row)
    {
        std::unique_ptr<QelElement> made(row->Read(nullptr, file->persistence));
        if (!SupportOf(ClassCast<QelWindowObject>(made.get())))
            return nullptr;
        return std::unique_ptr<QelWindowObject>(static_cast<QelWindowObject*>(made.release()));
    }

    /// A new design window on the screen, made by that tool.
    QelWindowObject* Host(const char* toolName) { return Show(Make(toolName).release()); }

    /// Puts the object where a container takes it: a window on the screen by itself, anything else into a plain
    /// window, an MDI parent, or else into what another class of the table makes inside a plain window.
    QelWindowObject* PlaceSomewhere(std::unique_ptr<QelWindowObject> object)
    {
        if (IsTopLevelClass(*object) || IsShownAlone(*object))
            return Show(object.release());

        // A host that refuses the object goes, with the window around it.
        const auto hosts = [&](QelWindowObject* host) {
            if (Takes(*host, *object))
                return true;
            DeleteElement(host->RootObject());
            return false;
        };
        if (hosts(Host("QelWindow")) || hosts(Show(NewTopLevelMDIParent(QelRegion::Sized(0, 0, 40, 8, QEL_CELL)))))
            return object.release();
        for (const ClassRow row : TableRows()) {
            std::unique_ptr<QelWindowObject> host = MakeDesignObject(row);
            if (!host || IsTopLevelClass(*host))
                continue;
            QelWindowObject* window = Host("QelWindow");
            if (!Takes(*window, *host)) {
                DeleteElement(window);
                continue;
            }
            // A menu bar comes with an item, whose menu takes what the bar does not.
            QelWindowObject* placed = host.release();
            auto* holder = ClassCast<QelWindow>(placed);
            QelWindowObject* inner =
                holder && holder->First() && SupportOf(holder->First()) ? holder->First() : nullptr;
            if (Takes(*placed, *object) || (inner && Takes(*inner, *object)))
                return object.release();
            DeleteElement(window);
        }
        return nullptr;
    }

    std::string StoredState(QelWindowObject& object)
    {
        QelWindowObject& root = *object.RootObject();
        EXPECT_EQ(root.Send(D_STORE_OBJECT), D_STORE_OBJECT);
        return Contents(PathOf(root));
    }

    /// A value other than the one that the row shows, as the user would enter it; none when there is no other.
    std::optional<QelPropertyValue> AnotherValue(const SheetRow& row)
    {
        const QelPropertyValue& present = row.cell;
        const PropertyChoices choices = row.descriptor.choices;
        if (!choices.empty()) {
            const auto at = std::ranges::find(choices, present.value, &PropertyChoice::value);
            const PropertyChoice& next = at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
            if (next.value == present.value)
                return std::nullopt;
            QelPropertyValue value;
            FetchChoice(value, choices, next.value);
            return value;
        }
        if (row.descriptor.fieldKind == FieldKind::Spin)
            return QelPropertyValue{{}, present.value + 1};

        const std::string_view shown = View(present.text);
        if (row.descriptor.fieldKind == FieldKind::Combo) {
            for (const std::string& name : sheet.Choices(row.descriptor.propertyID)) {
                if (name != shown)
                    return QelPropertyValue{name.c_str(), 0};
            }
            return std::nullopt;
        }
        return QelPropertyValue{shown == "Q" ? "R" : "Q", 0};
    }

    /// What every row shows that applies to the class and is the user's to choose.
    std::vector<std::pair<PropertyID, std::string>> Everything() const
    {
        std::vector<std::pair<PropertyID, std::string>> shown;
        for (const SheetRow& row : sheet.rows) {
            const PropertyID id = row.descriptor.propertyID;
            if (row.descriptor.fieldKind != FieldKind::Removed && !IsForced(GetParam()->className, id))
                shown.emplace_back(id, Shown(row));
        }
        return shown;
    }

    /// Reads the object back from the file as the designer does, and answers what the sheet shows of it.
    std::vector<std::pair<PropertyID, std::string>> ReadBack(QelWindowObject& object)
    {
        QelWindowObject* copy = Load(PathOf(object).Text().c_str());
        EXPECT_EQ(sheet.ShownObject(), copy);
        std::vector shown = Everything();
        DeleteElement(copy->Parent() ? copy->Parent() : copy);
        object.Send(D_SELECT);
        return shown;
    }
};

TEST_P(EveryClass, AppliesStoresAndUndoesEachProperty)
{
    const char* className = GetParam()->className;
    std::unique_ptr<QelWindowObject> made = MakeDesignObject(GetParam());
    if (!made)
        GTEST_SKIP() << "it has no design class";

    QelWindowObject* object = PlaceSomewhere(std::move(made));
    ASSERT_TRUE(object) << "no container takes it";
    object->Send(D_SELECT);
    ASSERT_EQ(sheet.ShownObject(), object);
    std::string unchanged = StoredState(*object);
    const QelRegion place = object->Region();

    sheet.Apply();
    EXPECT_EQ(object->Region(), place);
    EXPECT_EQ(StoredState(*object), unchanged) << "an apply without an edit";
    const std::string unchangedObject = Contents(PathOf(*object));

    std::vector<PropertyID> ids;
    for (const SheetRow& row : sheet.rows)
        ids.push_back(row.descriptor.propertyID);
    for (const PropertyID id : ids) {
        if (!sheet.Stores(id))
            continue;
        const std::optional<QelPropertyValue> value = AnotherValue(sheet[id]);
        if (!value)
            continue;
        SCOPED_TRACE(testing::Message() << id << ' ' << sheet[id].descriptor.label << " = " << value->text.Get() << '/'
                                        << value->value);

        // A pick from a choice table gives the row its value, with the choice's name.
        if (!sheet[id].descriptor.choices.empty())
            sheet.Edit(id, value->value);
        else if (value->text)
            sheet.Edit(id, value->text.Get());
        else
            sheet.Edit(id, value->value);
        const std::string entered = Shown(sheet[id]);
        sheet.Apply();
        const auto applied = Everything();
        if (!IsForced(className, id)) {
            EXPECT_EQ(Shown(sheet[id]), entered);
        }
        StoredState(*object);
        const auto readBack = ReadBack(*object);
        EXPECT_EQ(readBack, applied);

        object = sheet.Undo();
        ASSERT_TRUE(object);
        if (IsRenumbered(className) || IsIn(newParts, className, id)) {
            unchanged = StoredState(*object);
            EXPECT_EQ(Contents(PathOf(*object)), unchangedObject) << "after the undo";
        } else {
            EXPECT_EQ(StoredState(*object), unchanged) << "after the undo";
        }
    }
    Settle();
    ExpectCleanScreen();
}

INSTANTIATE_TEST_SUITE_P(WindowTable, EveryClass, testing::ValuesIn(TableRows()),
                         [](const testing::TestParamInfo<ClassRow>& info) { return info.param->className; });

} // namespace
} // namespace qel::designer
