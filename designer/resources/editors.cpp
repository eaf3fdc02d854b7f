// The windows of the editors, and the pictures that they show.

#include "containers/lists/combo_box.hpp"
#include "containers/lists/vt_list.hpp"
#include "containers/panes/status_bar.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/pictures/handles.hpp"
#include "designer/resources/subjects.hpp"
#include "designer/shell/editors/geometry_editor.hpp"

#include <deque>

namespace qel::designer::resources {
namespace {

constexpr const QelIChar* geometryTopic = "Geometry";

// --- The handles' pictures

/// Pixels made while the file is written, which the images point into until it is saved.
std::deque<std::vector<QelColor>> madePictures;

PictureView Made(int width, int height, std::vector<QelColor> pixels)
{
    return {width, height, madePictures.emplace_back(std::move(pixels)).data()};
}

PictureView Turned(PictureView picture)
{
    std::vector<QelColor> pixels(std::size_t(picture.width) * picture.height);
    for (int line = 0; line < picture.height; ++line) {
        for (int column = 0; column < picture.width; ++column)
            pixels[std::size_t(column) * picture.height + line] = picture.pixels[line * picture.width + column];
    }
    return Made(picture.height, picture.width, std::move(pixels));
}

PictureView Lit(PictureView picture)
{
    std::vector<QelColor> pixels(picture.pixels, picture.pixels + std::size_t(picture.width) * picture.height);
    std::ranges::replace(pixels, QelColor{TRANSPARENT}, QelColor{LIGHT_CYAN});
    return Made(picture.width, picture.height, std::move(pixels));
}

std::array<QelBitmapData*, handleImageCount> HandlePictures()
{
    std::vector<PictureView> pictures;
    for (const bool across : {false, true}) {
        for (const PictureView lying : {PictureView(picture::freeHandle), PictureView(picture::hardHandle),
                                        PictureView(picture::softHandle)}) {
            const PictureView handle = across ? lying : Turned(lying);
            pictures.push_back(handle);
            pictures.push_back(Lit(handle));
        }
    }
    std::array<QelBitmapData*, handleImageCount> images{};
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index] = NewBitmap(handleImageNames[index], pictures[index]);
    return images;
}

// --- The geometry editor

constexpr int listWidth = 150;
constexpr int labelWidth = 84;
constexpr int optionsWidth = 250;

QelInteger* AddNumber(QelWindow& parent, const QelIChar* label, Box box, const QelIChar* name)
{
    AddPrompt(parent, label, {box.left, box.top, labelWidth, box.height});
    return Place(parent, new QelInteger(0, 0, 0, 0), {box.left + labelWidth, box.top, box.width - labelWidth, box.height},
                 name);
}

QelVtList* AddList(QelWindow& parent, const QelIChar* label, Box box, const QelIChar* name)
{
    AddPrompt(parent, label, {box.left, box.top, box.width, rowHeight});
    auto* list = new QelVtList(0, 0, 0, 0);
    AddVerticalScrollBar(*list);
    return Place(parent, list, {box.left, box.top + rowHeight, box.width, box.height - rowHeight}, name);
}

QelWindow* NewOptions(QelWindow& container, const QelIChar* name, int rows)
{
    auto* options = new QelWindow(0, 0, 0, 0);
    options->SetBordered(false);
    return Place(container, options, {0, 0, optionsWidth, rows * rowStep}, name);
}

constexpr Box OptionRow(int index)
{
    return {0, index * rowStep, optionsWidth};
}

void AddAttachOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::attachOptions, 4);
    AddPrompt(options, "&Reference:", {0, 0, labelWidth});
    // The box is one line high; the list that drops down keeps the size that the box is made with.
    constexpr int shownItems = 6;
    auto* reference = new QelComboBox(0, 0, 1, shownItems);
    reference->SetViewOnly(true);
    AddVerticalScrollBar(*reference);
    Place(options, reference, {labelWidth, 0, optionsWidth - labelWidth}, names::referenceCombo);
    AddNumber(options, "O&ffset:", OptionRow(1), names::offsetField);
    AddChoice(options, "&Stretch", QEL_CHECK_BOX, OptionRow(2), names::attachStretch);
    AddChoice(options, "O&pposite edge", QEL_CHECK_BOX, OptionRow(3), names::attachOpposite);
}

void AddRelativeOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::relativeOptions, 4);
    AddNumber(options, "&Percent:", OptionRow(0), names::percentField);
    AddChoice(options, "&Stretch", QEL_CHECK_BOX, OptionRow(1), names::relativeStretch);
    AddChoice(options, "O&pposite edge", QEL_CHECK_BOX, OptionRow(2), names::relativeOpposite);
    AddChoice(options, "C&entre on it", QEL_CHECK_BOX, OptionRow(3), names::relativeCenter);
}

void AddDimensionOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::dimensionOptions, 2);
    AddNumber(options, "Ma&ximum:", OptionRow(0), names::maximumField);
    AddNumber(options, "Mi&nimum:", OptionRow(1), names::minimumField);
}

void AddHelpLine(QelWindow& window)
{
    auto* line = new QelString(0, 0, 1, "", QelStringData::noLimit);
    line->SetStringID(names::editorHelpLine);
    line->SetRegionType(QEL_AVAILABLE_REGION);
    line->SetViewOnly(true);
    auto* bar = new QelStatusBar(0, 0, 1, 1);
    bar->Add(line);
    window.Add(bar);
}

QelWindow* GeometryEditor()
{
    constexpr int visualizerSize = 120;
    constexpr int listsHeight = 260;
    constexpr int middle = margin + listWidth + margin;
    constexpr int right = middle + listWidth + margin;
    constexpr int width = right + optionsWidth + margin;
    constexpr int height = margin + listsHeight + buttonRowHeight;

    QelWindow* window = NewWindow("Geometry Editor", width, height);
    window->SetHelpContext(geometryTopic);
    window->SetSizeable(false);

    AddList(*window, "&Objects:", {margin, margin, listWidth, listsHeight}, names::objectList)
        ->SetHelpObjectTip("Choose the object whose rules are shown");

    auto* visualizer = new GeometryVisualizer(0, 0, 0, 0, HandlePictures());
    visualizer->SetHelpObjectTip("Click a side to choose it, and again to change how it is held");
    Place(*window, visualizer, {middle, margin, listWidth, visualizerSize}, names::geometryVisualizer);

    constexpr int constraintsTop = margin + visualizerSize + gap;
    constexpr int moveWidth = (listWidth - gap) / 2;
    constexpr int moveTop = margin + listsHeight - buttonHeight;
    AddList(*window, "&Rules:", {middle, constraintsTop, listWidth, moveTop - gap - constraintsTop},
            names::constraintList)
        ->SetHelpObjectTip("The rules in the order in which they apply; Delete removes one");
    AddButton(*window, {"&Up", D_GEOMETRY_MOVE_UP, nullptr, "Apply the rule earlier"},
              {middle, moveTop, moveWidth, buttonHeight});
    AddButton(*window, {"Do&wn", D_GEOMETRY_MOVE_DOWN, nullptr, "Apply the rule later"},
              {middle + moveWidth + gap, moveTop, moveWidth, buttonHeight});

    AddField(*window, "&Name:", labelWidth, {right, margin, optionsWidth}, names::constraintNameField)
        ->SetHelpObjectTip("The name of the rule");
    QelString* unit = AddField(*window, "Unit:", labelWidth, {right, margin + rowStep, optionsWidth}, names::unitField);
    unit->SetViewOnly(true);

    auto* container = new QelWindow(0, 0, 0, 0);
    container->SetBordered(false);
    Place(*window, container, {right, margin + 2 * rowStep + gap, optionsWidth, 4 * rowStep}, names::optionsContainer);
    AddAttachOptions(*container);
    AddRelativeOptions(*container);
    AddDimensionOptions(*container);

    AddButtonRow(*window, {{"OK", D_GEOMETRY_OK, nullptr, "Keep the rules and close"},
                           {"Cancel", D_GEOMETRY_CANCEL, nullptr, "Take back what was not applied, and close"},
                           {"&Apply", D_GEOMETRY_APPLY, nullptr, "Place the window's objects by the rules"}});
    AddHelpLine(*window);
    return window;
}

} // namespace

void AddEditors(ResourceFile& file)
{
    file.Add(names::geometryEditor, GeometryEditor());
}

} // namespace qel::designer::resources
