// Windows that between them hold what every tool places: saved, opened again by the designer, tried out, and read
// by a program that knows only the framework.

#include "application/built_in_classes.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/controls/bitmap.hpp"
#include "designer/objects/windows/windows.hpp"
#include "qel.hpp"
#include "support/design_object_test.hpp"
#include "support/tool_placements.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using test::Placement;
using test::placements;
using test::PlacementWindow;
using test::placementWindows;

/// The rows of the window table that no tool places: what a table or a menu item makes for itself, the windows that
/// commands open, and the splitter's own row, which reads what both its tools place.
constexpr const char* placedOtherwise[] = {"QelSplitter",    "QelPopUpMenu",    "QelTableHeader",
                                           "QelTableRecord", "QelDialogWindow", "QelMessageWindow"};

using ClassRow = const QelObjectConstructorEntry*;

ClassRow RowOf(const char* className)
{
    ClassRow row = DesignerWindowClassTable;
    while (row->classID != ID_END && View(row->className) != View(className))
        ++row;
    return row;
}

bool IsIn(std::span<const char* const> names, const char* name)
{
    return std::ranges::any_of(names, [&](const char* each) { return View(each) == View(name); });
}

struct EveryTool : test::DesignObjectTest {
    void SetUp() override
    {
        DesignObjectTest::SetUp();
        // A picture of the file's, for the bitmap to show.
        std::vector<QelColor> dots(16 * 16, LIGHT_GRAY);
        for (std::size_t at = 0; at < dots.size(); at += 3)
            dots[at] = BLUE;
        QelBitmapData picture;
        picture.SetBitmap(16, 16, dots.data());
        picture.SetStringID("Dots");
        picture.Write(file->persistence);
    }

    /// The window or the object of that name, among those made so far.
    QelWindowObject* Named(const char* name)
    {
        for (QelWindowObject* window : made) {
            if (View(window->StringID()) == View(name))
                return window;
            if (QelWindowObject* object = window->GetObject(name))
                return object;
        }
        return nullptr;
    }

    std::vector<QelWindowObject*> made;
};

TEST_F(EveryTool, WindowsWithEachToolsObjectAreSavedReopenedTriedOutAndReadByAProgram)
{
    for (ClassRow row = DesignerWindowClassTable; row->classID != ID_END; ++row) {
        const std::unique_ptr<QelElement> object(row->Read(nullptr, file->persistence));
        const bool placed = std::ranges::any_of(
            placements, [&](const Placement& each) { return View(each.tool) == View(row->className); });
        EXPECT_TRUE(!SupportOf(ClassCast<QelWindowObject>(object.get())) || placed ||
                    IsIn(placedOtherwise, row->className))
            << row->className << " is placed by no window here";
    }

    for (const PlacementWindow& window : placementWindows) {
        QelWindow* made = Show((window.mdiParent ? NewTopLevelMDIParent : NewTopLevelWindow)(window.place));
        made->SetStringID(window.name);
        this->made.push_back(made);
    }
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.tool);
        QelWindowObject* container = Named(placement.container);
        ASSERT_TRUE(container);
        EXPECT_TRUE(
            PlaceWith(placement.tool, *container, placement.name, {placement.column, placement.line, QEL_CELL}));
    }
    Named("Picture")->Send(D_SELECT);
    sheet.Edit(property::bitmapName, "Dots");
    sheet.Apply();
    // An item's menu keeps its selection type once it holds an item.
    Named("File")->Send(D_SELECT);
    sheet.Edit(property::pullDownSelectionType, QEL_MULTIPLE_SELECTION);
    sheet.Apply();

    std::vector<StoragePath> paths;
    for (QelWindowObject* window : made) {
        EXPECT_EQ(window->Send(D_STORE_OBJECT), D_STORE_OBJECT);
        paths.push_back(PathOf(*window));
    }
    EXPECT_EQ(file->storage.Save(), ERROR_NONE);
    for (QelWindowObject* window : made)
        DeleteElement(window);
    Settle();

    // The designer opens the file again, and tries the windows out as the program will have them.
    QelDesignerStorage saved("design.vdf", FILE_READ);
    QelDesignerPersistence designer(saved, builtInDataClasses, DesignerWindowClassTable);
    std::vector<QelWindowObject*> tried;
    for (const StoragePath& path : paths) {
        SCOPED_TRACE(path.Text());
        const std::unique_ptr<QelWindowObject> opened = designer.ReadObject(path);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(IsDesignObject(*opened));
        const ScopedValue trying(testMode, true);
        tried.push_back(Show(opened->Duplicate()));
        EXPECT_FALSE(IsDesignObject(*tried.back()));
    }
    Settle();
    ExpectCleanScreen();
    SaveScreenshot("every_tool");
    QelWindowObject* field = tried.front()->GetObject("String");
    Click(field);
    Type("Hello");
    EXPECT_THAT(field->Text(), testing::EndsWith("Hello"));

    // A program reads them through the framework's own tables, with nothing of the designer's.
    QelObjectPersistence program(&saved, builtInDataClasses, builtInObjectClasses);
    std::vector<std::unique_ptr<QelWindow>> read;
    for (const PlacementWindow& window : placementWindows) {
        if (window.mdiParent)
            read.push_back(std::make_unique<QelMDIWindow>(window.name, program));
        else
            read.push_back(std::make_unique<QelWindow>(window.name, program));
        EXPECT_EQ(read.back()->Error(), ERROR_NONE) << window.name;
    }
    const auto find = [&](const char* name) -> QelWindowObject* {
        for (const std::unique_ptr<QelWindow>& window : read) {
            if (QelWindowObject* object = name ? window->GetObject(name) : window->PullDownMenu())
                return object;
        }
        return nullptr;
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.tool);
        const QelWindowObject* object = find(placement.name);
        if (View(placement.tool) == View(QelWindowObject::className)) {
            // A blank object stands for a class of the program's own, which the framework's tables do not hold.
            EXPECT_FALSE(object);
            continue;
        }
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ClassID(), RowOf(placement.tool)->classID);
    }
    EXPECT_EQ(read.front()->GetAs<QelPullDownItem>("File")->Menu().SelectionType(), QEL_MULTIPLE_SELECTION);
    EXPECT_EQ(read.front()->GetAs<QelBitmap>("Picture")->BitmapData()->Width(), 16);
}

} // namespace
} // namespace qel::designer
