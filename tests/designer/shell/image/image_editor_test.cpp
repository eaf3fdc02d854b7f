#include "containers/panes/tool_bar.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/shell/image/color_palette.hpp"
#include "designer/shell/image/image_canvas.hpp"
#include "designer/shell/image/image_data.hpp"
#include "designer/shell/image/image_editor.hpp"
#include "designer/shell/image/image_rows.hpp"
#include "support/designer_test.hpp"
#include "windows/button/button.hpp"

#include <algorithm>

namespace qel::test {
namespace {

using namespace designer;

/// The editor, opened from the main window's menu, on a picture of 32 by 32 at ten times its size.
class ImageEditing : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        Press('e', M_ALT);
        Press('i');
        ASSERT_TRUE(FindEditor());
    }

    static ImageEditor* FindEditor()
    {
        for (QelWindowObject* window : *windowManager) {
            if (auto* editor = ClassCast<ImageEditor>(window))
                return editor;
        }
        return nullptr;
    }

    ImageEditor& Editor() const { return *FindEditor(); }
    ImageObject& Canvas() const { return Editor().Canvas(); }

    /// The middle of a pixel's cell on the screen.
    Point Cell(int x, int y) const
    {
        const int zoom = Canvas().Zoom();
        return At(&Canvas(), x * zoom + zoom / 2, y * zoom + zoom / 2);
    }

    void Tool(QelEventType code)
    {
        for (QelWindowObject* button : ChildOf<QelToolBar>(Editor(), names::imageToolBar)) {
            if (ClassCast<QelButton>(button)->SendMessageValue() == code)
                return Click(button);
        }
        ADD_FAILURE() << "no tool " << code;
    }

    /// A menu of the editor, by the hot keys of the menu and of its item.
    void Choose(char menu, char item)
    {
        Press(menu, M_ALT);
        Press(item);
    }

    /// The top left corner of the picture.
    Rows Corner(int width, int height) const
    {
        Rows rows;
        for (const std::string& row : RowsOf(Canvas().Image()))
            rows.push_back(row.substr(0, width));
        rows.resize(height);
        return rows;
    }

    /// Gives the property sheet's rows these values, and applies them.
    void ApplyInSheet(std::initializer_list<std::pair<PropertyID, QelPropertyValue>> rows)
    {
        for (const auto& [id, value] : rows)
            Main().Sheet()->SetPropertyValue(id, value);
        Click(ChildOf(*windowManager->GetObject(RunTimeName(names::propertySheet).c_str()), names::applyButton));
    }

    void SaveImage(const std::string& name, bool asIcon = false)
    {
        InModalLoop([=, this] {
            EXPECT_STREQ(FrontWindow()->Text(), "Save As...");
            Press(KEY_END);
            Type(std::string(20, '\b') + name);
            if (asIcon) {
                Press(KEY_TAB);
                Press(KEY_DOWN);
                Press(KEY_TAB, M_SHIFT);
            }
            Press(KEY_ENTER);
        });
        Choose('f', 'a');
    }
};

TEST_F(ImageEditing, EachToolDrawsItsShapeAndUndoTakesBackTheLastStroke)
{
    const struct {
        QelEventType tool;
        designer::Point from, to;
        Rows rows;
    } cases[] = {
        {D_IMAGE_TOOL_PENCIL, {0, 0}, {4, 2}, {"0....", ".00..", "...00", "....."}},
        {D_IMAGE_TOOL_LINE, {4, 0}, {0, 3}, {"....0", "...0.", "..0..", "00..."}},
        {D_IMAGE_TOOL_RECTANGLE, {0, 0}, {3, 2}, {"0000.", "0..0.", "0000.", "....."}},
        {D_IMAGE_TOOL_FILLED_RECTANGLE, {1, 1}, {3, 2}, {".....", ".000.", ".000.", "....."}},
        {D_IMAGE_TOOL_ELLIPSE, {0, 0}, {4, 3}, {".000.", "0...0", "0...0", ".000."}},
        {D_IMAGE_TOOL_FILLED_ELLIPSE, {0, 0}, {4, 3}, {".000.", "00000", "00000", ".000."}},
        {D_IMAGE_TOOL_BRUSH, {1, 1}, {1, 1}, {"000..", "000..", "000..", "....."}},
        {D_IMAGE_TOOL_FILL, {2, 2}, {2, 2}, {"00000", "00000", "00000", "00000"}},
    };
    for (const auto& [tool, from, to, rows] : cases) {
        Choose('e', 'l');
        Tool(tool);
        Drag(Cell(from.x, from.y), Cell(to.x, to.y));
        EXPECT_EQ(Corner(5, 4), rows) << "tool " << tool;
    }
    ExpectCleanScreen();
    SaveScreenshot("image_editor");

    // The fill was one stroke, over the whole picture.
    Choose('e', 'u');
    EXPECT_EQ(Corner(5, 4), Rows(4, "....."));
    Tool(D_IMAGE_TOOL_PENCIL);
    Drag(Cell(0, 0), Cell(0, 0));
    Drag(Cell(1, 0), Cell(2, 0));
    Choose('e', 'u');
    EXPECT_EQ(Corner(5, 1), Rows{"0...."});
}

TEST_F(ImageEditing, ThePaletteGivesEachButtonItsColourAndEraseModeItsEmptyOnes)
{
    ColorPalette& palette = ChildOf<ColorPalette>(Editor(), names::colorPalette);
    EXPECT_EQ(palette.Region().Width(), 150);
    const auto swatch = [&](int column, int row) { return At(&palette, 30 + 15 * column + 7, 15 * row + 7); };

    // The right part of the chosen colours' square counts as the first column, and its left part as none.
    Click(swatch(4, 1)); // light red, in the second row
    Click(At(&palette, 10, 7));
    EXPECT_EQ(Canvas().LeftColor(), LIGHT_RED);
    Click(At(&palette, 20, 7));
    EXPECT_EQ(Canvas().LeftColor(), BLACK);
    Click(swatch(4, 1));
    RightClick(swatch(1, 0));
    Tool(D_IMAGE_TOOL_PENCIL);
    Click(Cell(0, 0));
    RightClick(Cell(1, 0));
    EXPECT_EQ(Corner(2, 1), Rows{"C1"});
    EXPECT_EQ(PixelAt(Cell(0, 0)), LIGHT_RED);

    Tool(D_IMAGE_ERASE);
    EXPECT_EQ(palette.Region().Width(), 180);
    Click(swatch(3, 0)); // cyan for empty pixels
    Click(Cell(0, 0));
    EXPECT_EQ(Corner(2, 1), Rows{".1"});
    EXPECT_EQ(PixelAt(Cell(0, 0)), CYAN);
    ExpectCleanScreen();
    SaveScreenshot("image_editor_erase");

    // Unsaved, the picture goes without a question, and the sheet lets go of it.
    Press(KEY_F4, M_ALT);
    EXPECT_FALSE(FindEditor());
    EXPECT_FALSE(Main().CurrentData());
    EXPECT_FALSE(Main().Sheet()->ShownObject());
}

TEST_F(ImageEditing, ZoomChangesTheCellsAndTheGridSeparatesThem)
{
    Tool(D_IMAGE_TOOL_FILLED_RECTANGLE);
    Drag(Cell(0, 0), Cell(1, 0));
    EXPECT_EQ(Canvas().Region().Width(), 321);
    // A cell of ten pixels has nine of its colour, and the grid between.
    EXPECT_EQ(PixelAt(At(&Canvas(), 9, 5)), BLACK);
    EXPECT_EQ(PixelAt(At(&Canvas(), 10, 5)), DARK_GRAY);

    Choose('v', 'g');
    EXPECT_FALSE(Canvas().Grid());
    EXPECT_EQ(PixelAt(At(&Canvas(), 10, 5)), BLACK);

    Tool(D_IMAGE_ZOOM);
    EXPECT_EQ(Canvas().Region().Width(), 33);
    Choose('v', '2');
    EXPECT_EQ(Canvas().Zoom(), 20);
    EXPECT_EQ(Canvas().Region().Width(), 641);
    EXPECT_TRUE(ChildOf(Editor(), names::zoomButton).Selected());
    Choose('v', 'a');
    EXPECT_EQ(Canvas().Zoom(), 1);
    // Each pixel lies one past the canvas's edge, and the pointer sets the one that it is on.
    Click(At(&Canvas(), 5, 3));
    EXPECT_EQ(PixelAt(At(&Canvas(), 5, 3)), BLACK);
    EXPECT_EQ(Canvas().Picture().At(4, 2), BLACK);
    EXPECT_EQ(std::ranges::count(Canvas().Image().Pixels(), BLACK), 3);
    Tool(D_IMAGE_ZOOM);
    EXPECT_EQ(Canvas().Zoom(), 20);
    Drag(Cell(2, 0), Cell(2, 0));
    EXPECT_EQ(Corner(4, 1), Rows{"000."});
    ExpectCleanScreen();
}

TEST_F(ImageEditing, APictureWithoutPixelsIsShownButNotDrawnOn)
{
    Canvas().SetImage(QelImageRecord(0, 0));
    for (const QelEventType tool : {D_IMAGE_TOOL_PENCIL, D_IMAGE_TOOL_FILL, D_IMAGE_TOOL_GROUP}) {
        Tool(tool);
        Drag(At(&Canvas(), 0, 0), At(&Canvas(), 30, 30));
    }
    EXPECT_EQ(Canvas().Image().Width(), 0);
    EXPECT_TRUE(Canvas().Picture().Selection().Empty());
    ExpectCleanScreen();
}

TEST_F(ImageEditing, ASelectionMovesCopiesAndPastesItsPixels)
{
    const auto& cut = ChildOf(Editor(), names::imageCutItem);
    const auto& paste = ChildOf(Editor(), names::imagePasteItem);
    Tool(D_IMAGE_TOOL_FILLED_RECTANGLE);
    Drag(Cell(0, 0), Cell(1, 1));
    EXPECT_TRUE(cut.Disabled());
    EXPECT_TRUE(paste.Disabled());

    Tool(D_IMAGE_TOOL_GROUP);
    Drag(Cell(0, 0), Cell(1, 0));
    EXPECT_FALSE(cut.Disabled());
    Drag(Cell(0, 0), Cell(2, 1)); // moves it by 2, 1
    EXPECT_EQ(Corner(4, 3), (Rows{"....", "0000", "...."}));
    ExpectCleanScreen();
    SaveScreenshot("image_editor_selection");

    Choose('e', 'c');
    EXPECT_FALSE(paste.Disabled());
    Choose('e', 't');
    EXPECT_EQ(Corner(4, 3), (Rows{"....", "00..", "...."}));
    Choose('e', 'p');
    EXPECT_EQ(Corner(4, 3), (Rows{"00..", "00..", "...."}));
    // The pasted pixels float until they are let go of.
    Drag(Cell(0, 0), Cell(2, 2));
    EXPECT_EQ(Corner(4, 3), (Rows{"....", "00..", "..00"}));
    EXPECT_TRUE(ChildOf(Editor(), names::groupButton).Selected());

    // Switched off, the select tool gives way to the tool before it, and the selection goes.
    Tool(D_IMAGE_TOOL_GROUP);
    EXPECT_EQ(Canvas().Tool(), D_IMAGE_TOOL_FILLED_RECTANGLE);
    EXPECT_TRUE(Canvas().Picture().Selection().Empty());
    EXPECT_TRUE(cut.Disabled());
    ExpectCleanScreen();
}

TEST_F(ImageEditing, APictureIsKeptInTheFileAndServesAButton)
{
    Tool(D_IMAGE_TOOL_LINE);
    Drag(Cell(0, 0), Cell(31, 31));
    SaveImage("diagonal");
    EXPECT_STREQ(Editor().Text(), "diagonal");
    SaveImage("Diagonal", true);
    // A name that would lead elsewhere in the file is refused.
    SaveImage("~QelWindow~Main");
    EXPECT_STREQ(Editor().ImageName(), "Diagonal");
    EXPECT_EQ(Storage().Entries({"QelBitmapData"}).size(), 1U);

    // A double click on a listed picture opens it.
    Choose('f', 'n');
    InModalLoop([this] {
        EXPECT_STREQ(FrontWindow()->Text(), "Open...");
        DoubleClick(ChildOf<QelWindow>(*FrontWindow(), names::imageList).First());
    });
    Choose('f', 'o');
    EXPECT_STREQ(Editor().ImageName(), "diagonal");
    EXPECT_EQ(Corner(2, 2), (Rows{"0.", ".0"}));

    SaveImage("spare");
    InModalLoop([this] { Type("spare\n"); });
    WillAnswer("Delete?", S_DLG_YES);
    Choose('f', 'd');
    EXPECT_FALSE(Storage().Exists({"QelBitmapData", "spare"}));
    SaveAs("pictures");

    Restart({"pictures.vdf"});
    auto* button = ClassCast<QelButton>(Place("QelButton", NewWindow("Main")));
    button->Send(D_SELECT);
    ApplyInSheet({{property::buttonBitmap, {OwnedText("diagonal")}}});
    ASSERT_TRUE(button->BitmapData());
    EXPECT_EQ(RowsOf(button->BitmapData()->Bitmap())[31], std::string(31, '.') + "0");

    // The browser opens a stored icon in the editor.
    Load({"QelIconData", "Diagonal"});
    ASSERT_TRUE(FindEditor());
    EXPECT_EQ(Editor().Type(), ImageType::Icon);
    EXPECT_STREQ(Editor().ImageName(), "Diagonal");
    EXPECT_EQ(Corner(2, 2), (Rows{"0.", ".0"}));
}

// After an apply the sheet shows what the picture took, not a size that it refused.
TEST_F(ImageEditing, TheSheetShowsTheSizeThatThePictureHasAfterAnApply)
{
    ApplyInSheet({{property::imageWidth, {{}, 9}}});
    ASSERT_EQ(Canvas().Image().Width(), 9);
    for (const int refused : {0, 100000}) {
        ApplyInSheet({{property::imageWidth, {{}, refused}}});
        EXPECT_EQ(Canvas().Image().Width(), 9);
        EXPECT_EQ(Main().Sheet()->PropertyValue(property::imageWidth)->value, 9) << refused;
    }
}

TEST_F(ImageEditing, ExchangesPicturesAsBmpFilesAndRefusesWhatItCannotRead)
{
    ApplyInSheet({{property::imageWidth, {{}, 9}}, {property::imageHeight, {{}, 2}}});
    EXPECT_EQ(Canvas().Image().Width(), 9);
    Tool(D_IMAGE_TOOL_LINE);
    Drag(Cell(0, 0), Cell(8, 1));
    const Rows drawn = RowsOf(Canvas().Image());

    WillChooseFile(directory.Path("line.bmp"));
    Choose('f', 'e');
    EXPECT_EQ(directory.Read("line.bmp").size(), 134U);
    // A name of another kind of file is refused; one without an extension gets it.
    WillChooseFile(directory.Path("line.txt"));
    InModalLoop([this] {
        EXPECT_STREQ(FrontWindow()->Text(), "Error");
        Press(KEY_ENTER);
    });
    Choose('f', 'e');
    EXPECT_EQ(directory.Read("line.txt"), "");
    WillChooseFile(directory.Path("copy"));
    Choose('f', 'e');
    EXPECT_EQ(directory.Read("copy.bmp"), directory.Read("line.bmp"));

    Choose('f', 'n');
    WillChooseFile(directory.Path("line.bmp"));
    Choose('f', 'i');
    Rows imported = drawn;
    for (std::string& row : imported)
        std::ranges::replace(row, '.', 'F');
    EXPECT_EQ(RowsOf(Canvas().Image()), imported);

    const std::string whole = directory.Read("line.bmp");
    std::string large = whole;
    large[18] = large[22] = static_cast<char>(200);
    for (const std::string& refused : {whole.substr(0, whole.size() - 4), large}) {
        directory.Write("bad.bmp", refused);
        WillChooseFile(directory.Path("bad.bmp"));
        Choose('f', 'i');
        EXPECT_EQ(RowsOf(Canvas().Image()), imported);
    }
}

} // namespace
} // namespace qel::test
