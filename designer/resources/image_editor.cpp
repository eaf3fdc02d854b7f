// The image editor and its dialog.

#include "containers/lists/combo_box.hpp"
#include "containers/lists/vt_list.hpp"
#include "containers/panes/status_bar.hpp"
#include "containers/panes/tool_bar.hpp"
#include "designer/protocol/names/image.hpp"
#include "designer/resources/bars.hpp"
#include "designer/resources/pictures/image_tools.hpp"
#include "designer/resources/subjects.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/scroll/scroll_bar.hpp"
#include "windows/scroll/scrolled_window.hpp"

namespace qel::designer::resources {
namespace {

/// Holds the place of the editor's palette, and is stored as the designer's palette stores itself.
class ColorPalette : public QelWindowObject {
    QEL_CLASS(ColorPalette, QelWindowObject, ID_COLOR_PALETTE)

    ColorPalette() : QelWindowObject(0, 0, 0, 0) {}

    void Write(QelObjectPersistence& persistence) override
    {
        // The level is a named local, so it lasts until the end of Write, and the base class
        // writes its part while the level exists. The palette adds no data of its own.
        const PersistenceLevel level(persistence, *this, LevelType::Child);
        QelWindowObject::Write(persistence);
    }
};

constexpr int canvasSide = 32 * 10 + 1; // the first picture, at the first magnification
constexpr int paletteWidth = 150;
// The palette is placed paletteWidth wide, but the coordinate field beside it starts beyond
// widestPalette, which leaves 30 pixels for the palette to grow into.
constexpr int widestPalette = 180; // with the empty colours of erase mode
constexpr int paletteHeight = 30;
constexpr int coordinateWidth = 150;

// The help text is the fourth member of Command, so a command without a name passes nullptr in
// third place, as the menus below also do.
constexpr Command undo{"&Undo", D_IMAGE_UNDO, nullptr, "Takes back the last stroke."};

// Items are added in the order of the calls, so a separator divides the AddItems call before it
// from the one after it.
void AddImageMenus(QelWindow& window)
{
    MenuItem& file = *AddMenu(window, "&File");
    AddItems(file, {
                       {"&New", D_IMAGE_NEW, nullptr, "Starts an empty picture of 32 by 32 pixels."},
                       {"&Open...", D_IMAGE_OPEN, nullptr, "Opens a bitmap or an icon of the data file."},
                       {"&Save", D_IMAGE_SAVE, nullptr, "Stores the picture in the data file."},
                       {"Save &As...", D_IMAGE_SAVE_AS, nullptr, "Stores the picture under another name or type."},
                       {"&Delete...", D_IMAGE_DELETE, nullptr, "Deletes a bitmap or an icon of the data file."},
                   });
    AddSeparator(file);
    AddItems(file, {
                       {"&Import BMP...", D_IMAGE_IMPORT, nullptr, "Reads a BMP file of 1 or 4 bits a pixel."},
                       {"&Export BMP...", D_IMAGE_EXPORT, nullptr, "Writes the picture as a BMP file of 16 colours."},
                   });

    MenuItem& edit = *AddMenu(window, "&Edit");
    AddItems(edit, {undo});
    AddSeparator(edit);
    AddItems(edit, {
                       {"Cu&t", D_IMAGE_CUT, names::imageCutItem, "Moves the selection to the clipboard."},
                       {"&Copy", D_IMAGE_COPY, names::imageCopyItem, "Copies the selection to the clipboard."},
                       {"&Paste", D_IMAGE_PASTE, names::imagePasteItem, "Lays the clipboard over the top left corner."},
                   });
    AddSeparator(edit);
    AddItems(edit, {{"C&lear", D_IMAGE_CLEAR, nullptr, "Empties every pixel."}});

    MenuItem& view = *AddMenu(window, "&View");
    // One constant both names the item and finds it again. AddItems returns nothing, so the item
    // is looked up by its name, and the lookup has to follow the call that adds it.
    constexpr const QelIChar* gridItem = "GRID_ITEM";
    AddItems(view, {{"&Grid", D_IMAGE_GRID, gridItem, "Draws lines between the magnified pixels."}});
    auto* grid = ClassCast<QelButton>(window.GetObject(gridItem));
    grid->SetAllowToggling(true);
    grid->SetSelected(true);
    AddSeparator(view);
    AddItems(view, {
                       {"&Actual Size", D_IMAGE_ZOOM_OFF, nullptr, "Shows the picture as it will be seen."},
                       {"Zoom &6", D_IMAGE_ZOOM_6, nullptr, "Magnifies the picture 6 times."},
                       {"Zoom &10", D_IMAGE_ZOOM_10, nullptr, "Magnifies the picture 10 times."},
                       {"Zoom &20", D_IMAGE_ZOOM_20, nullptr, "Magnifies the picture 20 times."},
                   });
}

void AddImageTools(QelWindow& window)
{
    // The first four arguments fill a Command, with the tip as its label; the picture goes beside
    // it in the BarTool.
    const auto tool = [](const QelIChar* tip, QelEventType code, const QelIChar* name, const QelIChar* help,
                         PictureView picture) {
        return BarTool{{tip, code, name, help}, picture};
    };
    // Each inner list is one group of tools: 3, 5 and 3, so 11 in all.
    QelWindow* bar = AddToolBar(
        window,
        {
            {
                tool("Pencil", D_IMAGE_TOOL_PENCIL, "PENCIL_BUTTON", "Draws one pixel at a time.", toolPicture::pencil),
                tool("Brush", D_IMAGE_TOOL_BRUSH, "BRUSH_BUTTON", "Paints with a square of 3 by 3 pixels.",
                     toolPicture::brush),
                tool("Fill", D_IMAGE_TOOL_FILL, "FILL_BUTTON", "Fills the area of one colour that you click.",
                     toolPicture::fill),
            },
            {
                tool("Line", D_IMAGE_TOOL_LINE, "LINE_BUTTON", "Draws a straight line: drag from end to end.",
                     toolPicture::line),
                tool("Rectangle", D_IMAGE_TOOL_RECTANGLE, "RECTANGLE_BUTTON", "Draws the outline of a rectangle.",
                     toolPicture::rectangle),
                tool("Filled rectangle", D_IMAGE_TOOL_FILLED_RECTANGLE, "FILLED_RECTANGLE_BUTTON",
                     "Draws a filled rectangle.", toolPicture::filledRectangle),
                tool("Ellipse", D_IMAGE_TOOL_ELLIPSE, "ELLIPSE_BUTTON", "Draws the outline of an ellipse.",
                     toolPicture::ellipse),
                tool("Filled ellipse", D_IMAGE_TOOL_FILLED_ELLIPSE, "FILLED_ELLIPSE_BUTTON", "Draws a filled ellipse.",
                     toolPicture::filledEllipse),
            },
            {
                tool("Select", D_IMAGE_TOOL_GROUP, names::groupButton,
                     "Selects a rectangle, which you can then move, cut or copy.", toolPicture::group),
                tool("Erase", D_IMAGE_ERASE, names::eraseButton,
                     "Draws empty pixels; a colour then shows what is empty.", toolPicture::erase),
                tool("Zoom", D_IMAGE_ZOOM, names::zoomButton, "Switches between the magnified and the real size.",
                     toolPicture::zoom),
            },
        });
    bar->SetStringID(names::imageToolBar);
    // The editor says which tool is down: the erase and zoom modes stay down beside it.
    bar->SetSelectionType(QEL_MULTIPLE_SELECTION);
    // Runs after AddToolBar has filled the bar and casts each child, so an object of another class
    // put into the bar before this loop would be cast to a button too.
    for (QelWindowObject* button : *bar)
        ClassCast<QelButton>(button)->SetAllowToggling(true);
}

/// The colours, and where the pointer is, along the bottom.
void AddColorBar(QelWindow& window)
{
    constexpr int inset = 2;
    auto* bar = new QelToolBar(0, 0, 0, 0);
    bar->SetWrapChildren(false);
    bar->SetDockLocation(QEL_DOCK_BOTTOM);
    // The bar is 34 high: the palette's 30 and an inset of 2 above and below. Its width is that of
    // the window at this moment, so the window needs its size before AddColorBar runs.
    Place(window, bar, {0, 0, window.Region().Width(), paletteHeight + 2 * inset});
    Place(*bar, new ColorPalette, {inset, inset, paletteWidth, paletteHeight}, names::colorPalette);

    auto* where = new QelString(0, 0, 0, "", QelStringData::noLimit);
    where->SetViewOnly(true);
    where->SetNoncurrent(true);
    where->SetBordered(false);
    where->SetBackgroundColor(COLOR_PARENT);
    // Left is 2 + 180 + 12 = 194, clear of the palette at its widest. The box gives no height, so
    // the field is 22 high, and (30 - 22) / 2 = 4 centres it: the palette covers rows 2 to 31 of
    // the bar, the field rows 6 to 27.
    Place(*bar, where, {inset + widestPalette + margin, inset + (paletteHeight - rowHeight) / 2, coordinateWidth},
          names::coordinateField);
}

QelWindow* ImageEditor()
{
    // The size is 337 by 321. AddFrame sets the window to pixels before the menus, bars and scroll
    // bars are added.
    auto* window = new QelScrolledWindow(0, 0, canvasSide + 16, canvasSide, 0, 0);
    AddFrame(*window, "<no name>");
    window->SetHelpContext("ImageEditor");
    AddImageMenus(*window);
    AddImageTools(*window);
    AddHelpLine(*window, names::imageHelpField);
    AddColorBar(*window);
    window->Add(new QelScrollBar(QEL_CORNER_SCROLL));
    window->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    window->Add(new QelScrollBar(QEL_HORIZONTAL_SCROLL));
    return window;
}

QelWindow* ImageDialog()
{
    constexpr int width = 300;
    constexpr int labelWidth = 56;
    constexpr int listRows = 8;
    constexpr int typeLines = 3; // of the drop-down list, in cells
    // The rows above the list start at 12 for the name, 40 for the type and 68 for the prompt, so
    // the list starts at 12 + 56 + 22 = 90. It is 276 wide and 8 * 22 = 176 high. Another row
    // above it needs one more rowStep here.
    constexpr Box list{margin, margin + 2 * rowStep + rowHeight, width - 2 * margin, listRows * rowHeight};

    // The height follows from the list: 90 + 176 + 48 = 314. AddButtonRow measures from the
    // bottom, so the buttons start at 314 - 12 - 24 = 278, which is 12 below the list.
    QelDialogWindow* dialog = NewDialog("Images", width, list.top + list.height + buttonRowHeight);
    AddField(*dialog, "&Name:", labelWidth, {margin, margin, width - 2 * margin}, names::imageNameField);
    AddPrompt(*dialog, "&Type:", {margin, margin + rowStep, labelWidth});
    // Starts at 68 and is 220 wide, the same column as the name field, since both leave labelWidth
    // for the label.
    auto* types =
        Place(*dialog, new QelComboBox(0, 0, 0, typeLines),
              {margin + labelWidth, margin + rowStep, width - 2 * margin - labelWidth}, names::imageTypeCombo);
    types->SetViewOnly(true);
    types->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    // The label goes straight to the constructor and not through Labelled, so an "&" in it would
    // not be turned into a hot key.
    for (const Command& type : {Command{"Bitmap", D_IMAGE_LIST_BITMAPS}, Command{"Icon", D_IMAGE_LIST_ICONS}}) {
        auto* item = new QelButton(0, 0, 0, 0, type.label, nullptr, QEL_FLAT_BUTTON);
        item->SetHzJustify(HZ_LEFT);
        types->Add(Sending(item, type.code));
    }
    // The items must be in the box by now. The first is Bitmap, so the dialog starts with that
    // type.
    types->Items().First()->SetSelected(true);
    AddPrompt(*dialog, "Stored pictures of this type:", {margin, list.top - rowHeight, width - 2 * margin});

    auto* images = Place(*dialog, new QelVtList(0, 0, 0, 0), list, names::imageList);
    images->SetOSDraw(false); // each row as high as its picture
    AddVerticalScrollBar(*images);
    // OK comes first and so becomes the default button if the dialog has none yet.
    AddButtonRow(*dialog, {okCommand, cancelCommand});
    return dialog;
}

} // namespace

void AddImageEditor(ResourceFile& file)
{
    file.Add(names::imageEditor, ImageEditor());
    file.Add(names::imageDialog, ImageDialog());
}

} // namespace qel::designer::resources
