/*
 * Turns the codes of the tool bar, the menu and the canvas into calls on the canvas, and keeps
 * buttons, menu items, palette and property sheet in step with it. Event looks a code up in the
 * tool and zoom tables first and then in its switch. The picture lives in the canvas, and the
 * editor owns the data object that presents it to the sheet. When the picture or the zoom changes,
 * S_COMPUTE_SIZE has to follow, so that FitCanvas matches the scroll region to the canvas. Before
 * a data object is replaced, LetSheetGo has to clear what still shows it.
 */
#include "designer/shell/image/image_editor.hpp"

#include "containers/panes/tool_bar.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "designer/shell/image/bmp.hpp"
#include "designer/shell/image/color_palette.hpp"
#include "designer/shell/image/image_canvas.hpp"
#include "designer/shell/image/image_data.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <cstring>

namespace qel::designer {
namespace {

// The group tool is not in this table: its button toggles, so Event sends it to SwitchGroupTool
// and not to ChooseTool.
constexpr QelEventType toolCodes[] = {
    D_IMAGE_TOOL_BRUSH,          D_IMAGE_TOOL_ELLIPSE,          D_IMAGE_TOOL_FILL,
    D_IMAGE_TOOL_FILLED_ELLIPSE, D_IMAGE_TOOL_FILLED_RECTANGLE, D_IMAGE_TOOL_LINE,
    D_IMAGE_TOOL_PENCIL,         D_IMAGE_TOOL_RECTANGLE,
};

struct Zoom {
    QelEventType code;
    int magnification;
};
constexpr Zoom zooms[] = {{D_IMAGE_ZOOM_6, 6}, {D_IMAGE_ZOOM_10, 10}, {D_IMAGE_ZOOM_20, 20}};

// Reads the state that a toggling button has after the click. An event without a window object
// counts as off, which means erase mode off or a zoom of 1.
bool SelectedSender(const QelEvent& event)
{
    const auto* sender = ClassCast<QelWindowObject>(event.object);
    return sender && sender->Selected();
}

QelImageRecord EmptySquare()
{
    return QelImageRecord(ImageEditor::squareSize, ImageEditor::squareSize);
}

} // namespace

ImageEditor::ImageEditor()
    : QelScrolledWindow(names::imageEditor, *resourcePersistence),
      palette(ChildOf<ColorPalette>(*this, names::colorPalette)), helpField(ChildOf(*this, names::imageHelpField)),
      toolBar(ChildOf<QelToolBar>(*this, names::imageToolBar)),
      eraseButton(ChildOf<QelButton>(*this, names::eraseButton)),
      groupButton(ChildOf<QelButton>(*this, names::groupButton)),
      zoomButton(ChildOf<QelButton>(*this, names::zoomButton)),
      cutItem(ChildOf<QelPopUpItem>(*this, names::imageCutItem)),
      copyItem(ChildOf<QelPopUpItem>(*this, names::imageCopyItem)),
      pasteItem(ChildOf<QelPopUpItem>(*this, names::imagePasteItem))
{
    if (Error() != ERROR_NONE)
        MissingResource(names::imageEditor);
    SetStringID(RunTimeName(names::imageEditor).c_str());
    // The place restored here is the one that S_DEINITIALIZE saves. The window is centred only
    // when restoring fails.
    if (!RestoreWindowPlace(*this))
        QelWindowManager::Center(this);
    ConvertCoordinates(QEL_PIXEL);
    SetCoordinateType(QEL_PIXEL);
    SetScrollWidth(0);
    SetScrollHeight(0);

    // The canvas starts with the pencil, magnified.
    for (QelWindowObject* button : toolBar) {
        if (const auto* tool = ClassCast<QelButton>(button); tool && tool->SendMessageValue() == D_IMAGE_TOOL_PENCIL)
            button->SetSelected(true);
    }
    // The button has to agree with the canvas, which is created below at firstZoom and not at 1.
    zoomButton.SetSelected(true);
    EnableSelectionItems(false);
    // There is nothing to paste yet. CopySelection enables the item after a cut or copy.
    pasteItem.SetDisabled(true);
    SetImageName(nullptr);
    canvas = new ImageObject(EmptySquare(), firstZoom, true);
    Add(canvas);
}

ImageEditor::~ImageEditor()
{
    // The constructor of the data object calls SetDestroyable(false), so deleting it falls to the
    // editor, here and in SetData.
    DeleteElement(data);
}

// Answers the first editor found among the window manager's windows and makes one only when there
// is none, so repeated calls share one editor and its picture.
ImageEditor& ImageEditor::Open()
{
    for (QelWindowObject* window : *windowManager) {
        if (auto* editor = ClassCast<ImageEditor>(window))
            return *editor;
    }
    auto* editor = new ImageEditor;
    windowManager->Add(editor);
    if (designerControl)
        designerControl->WindowList().AddWindowEntry(*editor);
    return *editor;
}

void ImageEditor::SetImageName(const QelIChar* name)
{
    imageName = name;
    SetText(name ? name : "<no name>");
    // Text is read after SetText, so the data object is identified by the title shown, including
    // "<no name>" when the name is null.
    if (data)
        data->SetStringID(Text());
    RefreshSheet();
}

void ImageEditor::SetData(DesignerImageData* newData)
{
    // Without this test, setting the same object again would delete it and then keep a pointer to
    // it.
    if (newData == data)
        return;
    if (data) {
        // LetSheetGo compares the sheet's object with the member, so it has to run while the
        // member still points to the old object.
        LetSheetGo();
        DeleteElement(data);
    }
    data = newData;
    if (data)
        data->SetStringID(Text());
}

// --- Events

QelEventType ImageEditor::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    if (std::ranges::count(toolCodes, code) != 0) {
        ChooseTool(event);
        return code;
    }
    if (const auto* zoom = std::ranges::find(zooms, code, &Zoom::code); zoom != std::end(zooms)) {
        // The level is remembered apart from the canvas's zoom. After choosing 20, switching the
        // zoom button off gives 1, and switching it on again gives 20.
        zoomLevel = zoom->magnification;
        SetZoom(zoomLevel);
        zoomButton.SetSelected(true);
        return code;
    }

    switch (code) {
    case D_IMAGE_TOOL_GROUP: SwitchGroupTool(); break;
    case D_IMAGE_ERASE: SwitchEraseMode(SelectedSender(event)); break;
    case D_IMAGE_ZOOM: SetZoom(SelectedSender(event) ? zoomLevel : 1); break;
    case D_IMAGE_ZOOM_OFF:
        SetZoom(1);
        zoomButton.SetSelected(false);
        break;
    case D_IMAGE_GRID: SwitchGrid(event); break;

    case D_IMAGE_UNDO: canvas->Undo(); break;
    case D_IMAGE_CLEAR: canvas->Clear(); break;
    case D_IMAGE_COPY:
    case D_IMAGE_CUT: CopySelection(code == D_IMAGE_CUT); break;
    case D_IMAGE_PASTE: Paste(); break;
    // The canvas reports that a selection has been drawn or moved, and from then on cut and copy
    // have something to work on.
    case D_IMAGE_SELECTION_MADE: EnableSelectionItems(true); break;

    case D_IMAGE_NEW: New(); break;
    case D_IMAGE_OPEN: OpenStored(); break;
    case D_IMAGE_SAVE: Save(); break;
    case D_IMAGE_SAVE_AS: SaveAs(); break;
    case D_IMAGE_DELETE: Delete(); break;
    case D_IMAGE_IMPORT: Import(); break;
    case D_IMAGE_EXPORT: Export(); break;

    case S_COMPUTE_SIZE: return FitCanvas(event);
    // Closing is dealt with by Leave alone; the event does not go on to the base class.
    case N_CLOSE: Leave(); return 0;
    case N_CURRENT: return BecomeCurrent(event);
    case S_DEINITIALIZE:
        // The place is saved before the base class handles the event, and only for a window that
        // is on the screen.
        if (Shown())
            SaveWindowPlace(*this);
        return QelScrolledWindow::Event(event);
    default: return QelScrolledWindow::Event(event);
    }
    return code;
}

/// The scroll region is the canvas.
QelEventType ImageEditor::FitCanvas(const QelEvent& event)
{
    const QelEventType answer = QelScrolledWindow::Event(event);
    // The canvas has to work out its own size first, because the scroll sizes are read from its
    // region.
    canvas->Send(S_COMPUTE_SIZE);
    SetScrollWidth(canvas->Region().Width());
    SetScrollHeight(canvas->Region().Height());
    return answer;
}

/// The help line takes the quick tips, and the sheet shows the picture.
QelEventType ImageEditor::BecomeCurrent(const QelEvent& event)
{
    OfferHelpLine(helpField);
    const QelEventType answer = QelScrolledWindow::Event(event);
    // The test keeps the data from being selected again each time the window becomes current while
    // the host already has it. Without a host, the event is sent each time.
    if (data && (!designerHost || designerHost->CurrentData() != data))
        Tell(*data, QelEvent(D_SELECT));
    return answer;
}

QelEventType ImageEditor::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    // Drawing is clipped to the region of the event, though the rectangle below covers the whole
    // window area.
    DrawingPass::NarrowClip(event.region);
    display->SetFillPattern(PATTERN_SOLID);
    display->SetBackground(canvas->EmptyColor());
    display->Rectangle(pass.region, noOutline, true);
    return code;
}

/// The tools are a set of buttons of which one is down; the erase and zoom modes go with any of them.
void ImageEditor::ChooseTool(const QelEvent& event)
{
    for (QelWindowObject* button : toolBar) {
        // The group button is not among the exceptions, so choosing another tool releases it as
        // well.
        if (button == event.object)
            button->SetSelected(true);
        else if (button != &eraseButton && button != &zoomButton)
            button->SetSelected(false);
    }
    canvas->SetTool(event.type);
    // Leaving the group tool drops the canvas's selection, so cut and copy have nothing left to
    // act on.
    EnableSelectionItems(false);
}

/// The group tool comes on over another tool, which comes back when it goes off again.
void ImageEditor::SwitchGroupTool()
{
    // The button already has its new state here: down means that the group tool is to come on.
    if (groupButton.Selected()) {
        for (QelWindowObject* button : toolBar) {
            // At most one other tool is down, so the search stops at the first. When the group
            // tool is already on, none is found and previousToolButton keeps the tool to return
            // to.
            if (button->Selected() && button != &eraseButton && button != &zoomButton && button != &groupButton) {
                previousToolButton = ClassCast<QelButton>(button);
                button->SetSelected(false);
                break;
            }
        }
        canvas->SetTool(D_IMAGE_TOOL_GROUP);
    } else if (previousToolButton) {
        previousToolButton->SetSelected(true);
        // SetSelected only puts the button down. Running its user function as for a click is what
        // brings its tool back to the canvas.
        previousToolButton->CallUserFunction(QelEvent(L_SELECT), L_SELECT);
    }
}

void ImageEditor::SwitchEraseMode(bool on)
{
    canvas->SetEraseMode(on);
    // The palette offers the empty colours only in erase mode, so the count has to change together
    // with the canvas's mode.
    palette.SetColorCount(on ? ColorPalette::withEmptyColors : ColorPalette::standardColors);
}

void ImageEditor::CopySelection(bool cut)
{
    cut ? canvas->Cut() : canvas->Copy();
    pasteItem.SetDisabled(false);
}

/// The pasted pixels lie under the select tool, to be moved.
void ImageEditor::Paste()
{
    // The button goes down before its click is run, because SwitchGroupTool reads that state to
    // decide between on and off.
    groupButton.SetSelected(true);
    groupButton.CallUserFunction(QelEvent(L_SELECT), L_SELECT);
    canvas->Paste();
    // The pasted pixels are a selection themselves and can be cut or copied at once.
    EnableSelectionItems(true);
}

/// The item that stands for the grid shows a mark while it is on. Items of a menu cannot toggle by themselves.
void ImageEditor::SwitchGrid(const QelEvent& event)
{
    canvas->SetGrid(!canvas->Grid());
    if (auto* item = ClassCast<QelWindowObject>(event.object))
        item->SetSelected(canvas->Grid());
}

void ImageEditor::SetZoom(int magnification)
{
    canvas->SetZoom(magnification);
    // This reaches FitCanvas, so the scroll sizes already match the new magnification when the
    // repaint is asked for.
    Send(S_COMPUTE_SIZE);
    RedisplayRegion({}, Repair::Later, Origin::Client);
}

void ImageEditor::EnableSelectionItems(bool enabled)
{
    cutItem.SetDisabled(!enabled);
    copyItem.SetDisabled(!enabled);
}

/// Gives the picture's new name, type or size to the property sheet, when that shows the picture.
void ImageEditor::RefreshSheet() const
{
    SheetView* sheet = designerHost ? designerHost->Sheet() : nullptr;
    // A sheet that shows some other object is left as it is.
    if (sheet && data && sheet->ShownObject() == data)
        sheet->ShowData(data);
}

// Replaces the whole picture, which also resets the canvas's selection and undo. The sheet is not
// refreshed here, so a caller that needs it does so afterwards, as ImportBmp does.
void ImageEditor::TakeImage(const QelImageRecord& image)
{
    canvas->SetImage(image);
    Send(S_COMPUTE_SIZE);
    RedisplayRegion({}, Repair::Later, Origin::Client);
}

void ImageEditor::SetImageWidth(int width)
{
    Resize(width, canvas->Image().Height());
}

void ImageEditor::SetImageHeight(int height)
{
    Resize(canvas->Image().Width(), height);
}

void ImageEditor::Resize(int width, int height)
{
    const QelImageRecord& image = canvas->Image();
    // An unchanged size must not reach TakeImage, which would discard the selection and the undo
    // state for nothing.
    if (width == image.Width() && height == image.Height())
        return;
    // The sheet sets one dimension at a time: a width of 48 on a 32 by 32 picture asks for 48 by
    // 32. If Resized gives no result, the picture stays as it was.
    if (const std::optional<QelImageRecord> resized = canvas->Picture().Resized(width, height))
        TakeImage(*resized);
}

namespace {

bool IsBmpName(const QelIChar* path)
{
    // The last dot counts and case does not: "a.b.BMP" passes, while "a.bmp.txt", a name without a
    // dot and a null path fail.
    const QelIChar* dot = path ? std::strrchr(path, '.') : nullptr;
    return dot && StringCompareNoCase(dot, ".bmp") == 0;
}

} // namespace

int ImageEditor::ImportBmp(const QelIChar* path)
{
    if (!IsBmpName(path))
        return BMP_BAD_IMPORT_NAME;
    QelImageRecord image;
    // The file is read into a local record, so a failed import leaves the canvas untouched. An
    // answer of 0 means success, and other codes go back to the caller.
    const int answer = ReadBmp(path, image);
    if (answer == 0) {
        TakeImage(image);
        RefreshSheet();
    }
    return answer;
}

int ImageEditor::ExportBmp(const QelIChar* path)
{
    // The name is checked first, so a path without the right ending writes nothing.
    return IsBmpName(path) ? WriteBmp(path, canvas->Image()) : BMP_BAD_EXPORT_NAME;
}

/// The editor goes off the screen, and the sheet lets go of its picture.
void ImageEditor::Leave()
{
    if (designerControl)
        designerControl->WindowList().RemoveWindowEntry(*this);
    // The data object itself is kept; only the sheet and the host stop referring to it.
    LetSheetGo();
}

/// Before the data object goes, nothing may show it.
void ImageEditor::LetSheetGo()
{
    if (!designerHost || !data)
        return;
    // The sheet's object and the host's current data are tested separately, since either may refer
    // to this data without the other. References to other objects are left alone.
    if (SheetView* sheet = designerHost->Sheet(); sheet && sheet->ShownObject() == data)
        sheet->Clear();
    if (designerHost->CurrentData() == data)
        designerHost->SetCurrentData(nullptr);
}

} // namespace qel::designer
