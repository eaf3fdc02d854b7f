// The windows of the editors, and the pictures that they show.

#include "designer/protocol/names/editors.hpp"
#include "containers/lists/combo_box.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/lists/vt_list.hpp"
#include "containers/panes/group.hpp"
#include "controls/text/text.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/resources/bars.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/pictures/handles.hpp"
#include "designer/resources/subjects.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "designer/shell/editors/language_editor.hpp"
#include "foundation/files/file.hpp"

#include <deque>

namespace qel::designer::resources {
namespace {

constexpr const QelIChar* geometryTopic = "Geometry";

// --- The handles' pictures

/// Pixels made while the file is written, which the images point into until it is saved.
std::deque<std::vector<QelColor>> madePictures;

// Keeps the pixels in the deque and answers a view of them there. The view owns nothing: the
// stored vector must not be resized or removed while an image still points at it. Adding further
// pictures does not disturb the earlier ones, since a deque grows at its end without moving its
// elements.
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
    // Height and width change places here too; in the old order the lines would be cut at the
    // wrong length.
    return Made(picture.height, picture.width, std::move(pixels));
}

// Makes a copy in which the transparent pixels are light cyan, so the handle stands on a filled
// ground. The source is left as it is, because the plain version is stored as well.
PictureView Lit(PictureView picture)
{
    std::vector<QelColor> pixels(picture.pixels, picture.pixels + std::size_t(picture.width) * picture.height);
    std::ranges::replace(pixels, QelColor{TRANSPARENT}, QelColor{LIGHT_CYAN});
    return Made(picture.width, picture.height, std::move(pixels));
}

// Answers the bitmaps in the order of handleImageNames, which must match the order of the loops:
// upright before lying, then free, hard and soft, each plain and then lit. That makes 2 * 3 * 2 =
// 12 pictures; the lit soft handle that lies across has index 6 + 4 + 1 = 11.
std::array<QelBitmapData*, handleImageCount> HandlePictures()
{
    std::vector<PictureView> pictures;
    for (const bool across : {false, true}) {
        for (const PictureView lying :
             {PictureView(picture::freeHandle), PictureView(picture::hardHandle), PictureView(picture::softHandle)}) {
            // Only the lying handles are drawn by hand; the upright ones are made from them.
            const PictureView handle = across ? lying : Turned(lying);
            pictures.push_back(handle);
            pictures.push_back(Lit(handle));
        }
    }
    std::array<QelBitmapData*, handleImageCount> images{};
    // The index is not checked against the pictures made, so handleImageCount must not exceed 12.
    // A new kind of handle needs its names and the count changed along with the loop above.
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index] = NewBitmap(handleImageNames[index], pictures[index]);
    return images;
}

// --- The geometry editor

constexpr int listWidth = 150;
constexpr int labelWidth = 84;
constexpr int optionsWidth = 250;

// The label takes the first 84 pixels of the box and the field the rest: in a row of 250 the field
// is 166 wide. Answers the field, so that the caller can go on setting it up.
QelInteger* AddNumber(QelWindow& parent, const QelIChar* label, Box box, const QelIChar* name)
{
    AddPrompt(parent, label, {box.left, box.top, labelWidth, box.height});
    return Place(parent, new QelInteger(0, 0, 0, 0),
                 {box.left + labelWidth, box.top, box.width - labelWidth, box.height}, name);
}

// The box includes the label, which takes one rowHeight off the top; the list itself is that much
// shorter than the height asked for.
QelVtList* AddList(QelWindow& parent, const QelIChar* label, Box box, const QelIChar* name)
{
    AddPrompt(parent, label, {box.left, box.top, box.width, rowHeight});
    auto* list = new QelVtList(0, 0, 0, 0);
    AddVerticalScrollBar(*list);
    return Place(parent, list, {box.left, box.top + rowHeight, box.width, box.height - rowHeight}, name);
}

// Makes a borderless panel in the container's top left corner. The panels of the different kinds
// of rule therefore lie on top of one another, and each has its own name so that it can be shown
// or hidden by itself. `rows` must cover the highest OptionRow used in it.
QelWindow* NewOptions(QelWindow& container, const QelIChar* name, int rows)
{
    auto* options = new QelWindow(0, 0, 0, 0);
    options->SetBordered(false);
    return Place(container, options, {0, 0, optionsWidth, rows * rowStep}, name);
}

// The box is counted from the panel's corner, not the window's: row 2 starts at 2 * rowStep.
constexpr Box OptionRow(int index)
{
    return {0, index * rowStep, optionsWidth};
}

void AddAttachOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::attachOptions, 4);
    AddPrompt(options, "Referen&ce:", {0, 0, labelWidth});
    // The box is one line high; the list that drops down keeps the size that the box is made with.
    constexpr int shownItems = 6;
    // Made one cell wide and six high; Place then sets the box that is seen.
    auto* reference = new QelComboBox(0, 0, 1, shownItems);
    reference->SetViewOnly(true);
    AddVerticalScrollBar(*reference);
    Place(options, reference, {labelWidth, 0, optionsWidth - labelWidth}, names::referenceCombo);
    AddNumber(options, "O&ffset:", OptionRow(1), names::offsetField);
    AddChoice(options, "&Stretch", QEL_CHECK_BOX, OptionRow(2), names::attachStretch);
    AddChoice(options, "O&pposite edge", QEL_CHECK_BOX, OptionRow(3), names::attachOpposite);
}

// Stretch and Opposite edge appear in the attach panel too, with the same hot keys but other
// names, so code must address the pair that belongs to the panel in use.
void AddRelativeOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::relativeOptions, 4);
    AddNumber(options, "Percen&t:", OptionRow(0), names::percentField);
    AddChoice(options, "&Stretch", QEL_CHECK_BOX, OptionRow(1), names::relativeStretch);
    AddChoice(options, "O&pposite edge", QEL_CHECK_BOX, OptionRow(2), names::relativeOpposite);
    AddChoice(options, "C&entre on it", QEL_CHECK_BOX, OptionRow(3), names::relativeCenter);
}

// Only two rows high, so it leaves the lower half of the container uncovered.
void AddDimensionOptions(QelWindow& container)
{
    QelWindow& options = *NewOptions(container, names::dimensionOptions, 2);
    AddNumber(options, "Ma&ximum:", OptionRow(0), names::maximumField);
    AddNumber(options, "M&inimum:", OptionRow(1), names::minimumField);
}

// Three columns: the objects, then the visualizer above the rules, then the fields of the chosen
// rule. The width comes to 150 + 150 + 250 and four margins.
QelWindow* GeometryEditor()
{
    constexpr int visualizerSize = 120; // room for handles of 24 by 10 pixels
    constexpr int listsHeight = 260;
    constexpr int middle = margin + listWidth + margin;
    constexpr int right = middle + listWidth + margin;
    constexpr int width = right + optionsWidth + margin;
    constexpr int height = margin + listsHeight + buttonRowHeight;

    QelWindow* window = NewWindow("Geometry Editor", width, height);
    window->SetHelpContext(geometryTopic);
    // The size is fixed, so the columns get no Follow rules; making the window sizeable would mean
    // adding them.
    window->SetSizeable(false);

    AddList(*window, "&Objects:", {margin, margin, listWidth, listsHeight}, names::objectList)
        ->SetHelpObjectTip("Choose the object whose rules are shown");

    // The visualizer is given its pictures when it is made. Their pixels partly lie in
    // madePictures, which has to last until the window is saved.
    auto* visualizer = new GeometryVisualizer(0, 0, 0, 0, HandlePictures());
    visualizer->SetHelpObjectTip("Click a side to choose it, and again to change how it is held");
    Place(*window, visualizer, {middle, margin, listWidth, visualizerSize}, names::geometryVisualizer);

    // The rules share the middle column with the visualizer above and the two move buttons below.
    // The buttons end level with the object list, and the rules get what lies between: 140 less
    // the button height and two gaps.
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

    // Starts below the two rows of fields and is four rows high, as much as the tallest panel
    // needs. The panels are placed in it, so moving the container moves them together.
    auto* container = new QelWindow(0, 0, 0, 0);
    container->SetBordered(false);
    Place(*window, container, {right, margin + 2 * rowStep + gap, optionsWidth, 4 * rowStep}, names::optionsContainer);
    AddAttachOptions(*container);
    AddRelativeOptions(*container);
    AddDimensionOptions(*container);

    // This is a plain window and not a dialog, so OK and Cancel send codes of the editor's own
    // instead of the shared okCommand and cancelCommand.
    AddButtonRow(*window, {{"OK", D_GEOMETRY_OK, nullptr, "Keep the rules and close"},
                           {"Cancel", D_GEOMETRY_CANCEL, nullptr, "Take back what was not applied, and close"},
                           {"&Apply", D_GEOMETRY_APPLY, nullptr, "Place the window's objects by the rules"}});
    AddHelpLine(*window, names::editorHelpLine);
    return window;
}

// --- The message editor

constexpr const QelIChar* messagesTopic = "Messages";

/// It takes no more than a stored text can hold.
QelText* AddTextField(QelWindow& parent, Box box, const QelIChar* name)
{
    auto* text = new QelText(0, 0, 1, 1, "", QelFile::maxStringLength);
    text->SetAutoClear(false);
    AddVerticalScrollBar(*text);
    return Place(parent, text, box, name);
}

/// A hot key: its character and where it stands in the text.
void AddHotKey(QelWindow& parent, Box box, const QelIChar* charName, const QelIChar* indexName)
{
    constexpr int charWidth = 40;
    constexpr int atWidth = 24;
    AddPrompt(parent, "Hot &key:", {box.left, box.top, labelWidth});
    auto* character = new QelString(0, 0, 1, "", 1);
    Place(parent, character, {box.left + labelWidth, box.top, charWidth}, charName);
    const int at = box.left + labelWidth + charWidth + gap;
    AddPrompt(parent, "at", {at, box.top, atWidth});
    Place(parent, new QelInteger(0, 0, 0, 0), {at + atWidth, box.top, box.left + box.width - at - atWidth}, indexName);
}

// Shows the same message in a second language. The boxes inside are counted from the group's
// corner, and the fields are view only, since editing happens in the main part.
void AddReference(QelWindow& editor, Box box)
{
    auto* group = new QelGroup(0, 0, 0, 0, "Reference");
    Place(editor, group, box, names::referenceArea);
    const int inner = box.width - 2 * margin;
    constexpr int comboWidth = 120;
    constexpr int shownItems = 6;
    auto* languages = new QelComboBox(0, 0, 1, shownItems);
    languages->SetViewOnly(true);
    AddVerticalScrollBar(*languages);
    Place(*group, languages, {margin, margin + gap, comboWidth}, names::referenceSelect)
        ->SetHelpObjectTip("The language shown beside the edited one");
    // The width takes off the combo box and the gap, so the right edge ends one margin short of
    // the group's.
    QelText* text =
        AddTextField(*group, {margin + comboWidth + gap, margin + gap, inner - comboWidth - gap, 2 * rowHeight},
                     names::referenceText);
    text->SetViewOnly(true);
    auto* character = new QelString(0, 0, 1, "", 1);
    character->SetViewOnly(true);
    Place(*group, character, {margin, margin + gap + rowStep, 40}, names::referenceChar);
    auto* index = new QelInteger(0, 0, 0, 0);
    index->SetViewOnly(true);
    // Character and index together are as wide as the combo box above: 40, a gap, and what is left
    // of 120.
    Place(*group, index, {margin + 40 + gap, margin + gap + rowStep, comboWidth - 40 - gap}, names::referenceIndex);
}

/// The tree of messages, and under it the choice of what its top level shows.
void AddMessageTree(QelWindow& dialog, Box box)
{
    // The tree gives up one rowStep and a gap at the bottom for the two order buttons.
    auto* tree = new QelTreeList(0, 0, 0, 0);
    AddVerticalScrollBar(*tree);
    Place(dialog, tree, {box.left, box.top, box.width, box.height - rowStep - gap}, names::messageTree)
        ->SetHelpObjectTip("The messages of each language, or the languages of each message");
    // The group has no title; it serves to hold the two radio buttons as one choice. Each sends
    // its own code, so the receiver need not ask which is set.
    auto* order = new QelGroup(0, 0, 0, 0);
    Place(dialog, order, {box.left, box.top + box.height - rowStep, box.width, rowStep});
    const int half = box.width / 2;
    Sending(AddChoice(*order, "&By language", QEL_RADIO_BUTTON, {0, 0, half}, names::languageOrderButton),
            D_MSG_LANGUAGE_ORDER);
    Sending(AddChoice(*order, "By m&essage", QEL_RADIO_BUTTON, {half, 0, half}, names::messageOrderButton),
            D_MSG_MESSAGE_ORDER);
}

/// The buttons that work on the chosen message, from the first button's box on, in rows as wide as `rowWidth`.
void AddMessageButtons(QelWindow& dialog, Box button, int rowWidth)
{
    // The loop moves button.left, so the start of the row is kept for going back to.
    const int rowStart = button.left;
    for (const Command& command :
         {Command{"&New", D_MSG_NEW, names::newButton, "Start a new message"},
          Command{"&Modify", D_MSG_ACCEPT, names::acceptButton, "Keep what the fields say"},
          Command{"&Delete", D_MSG_DELETE, names::deleteButton, "Delete the message, or the language"},
          Command{"&Undo", D_MSG_UNDO, names::undoMessageButton, "Take the last change back"},
          Command{"&Previous", D_MSG_PREVIOUS, names::previousButton, "Go to the message before"},
          Command{"Ne&xt", D_MSG_NEXT, names::nextButton, "Go to the next message"}}) {
        AddButton(dialog, command, button);
        button.left += button.width + gap;
        // Tests where the next button would start. With a gap of 8, say, a row of 320 has buttons
        // of 74: the fourth leaves the start 4 * 82 = 328 along, so the fifth, Previous, opens the
        // second row.
        if (button.left >= rowStart + rowWidth) {
            button.left = rowStart;
            button.top += button.height + gap;
        }
    }
}

/// The languages, the second language, and the buttons that close the editor, in a row from the first button's box.
void AddClosingButtons(QelDialogWindow& dialog, Box button)
{
    AddButton(dialog, {"Lan&guages...", D_MSG_LANGUAGES, names::languagesButton, "Add, rename and delete languages"},
              button);
    button.left += button.width + gap;
    // This label marks no letter with "&", so the hot key is set by hand: M, the character at
    // index 0.
    AddButton(dialog, {"More  >>", D_MSG_MORE, names::moreButton, "Show or hide another language beside it"}, button)
        ->SetHotKey('M', 0);
    button.left += button.width + gap;
    dialog.SetDefaultButton(AddButton(dialog, okCommand, button));
    button.left += button.width + gap;
    AddButton(dialog, cancelCommand, button);
}

// The tree stands on the left, the fields and buttons on the right, and the reference area below
// both. The width comes to 210 + 320 and three margins.
QelWindow* LanguageEditor()
{
    constexpr int treeWidth = 210;
    constexpr int treeHeight = 290;
    constexpr int right = margin + treeWidth + margin;
    constexpr int fieldsWidth = 320;
    constexpr int width = right + fieldsWidth + margin;
    constexpr int referenceHeight = 112;
    // The height of the part above the reference area, kept apart because the area is placed from
    // it.
    constexpr int mainHeight = margin + treeHeight + margin;
    constexpr int height = mainHeight + referenceHeight;
    const auto row = [](int index) { return Box{right, margin + index * rowStep, fieldsWidth}; };

    QelDialogWindow* dialog = NewDialog("Message Editor", width, height);
    dialog->SetHelpContext(messagesTopic);

    AddMessageTree(*dialog, {margin, margin, treeWidth, treeHeight});

    QelString* stringID = AddField(*dialog, "&String ID:", labelWidth, row(0), names::stringIdField);
    stringID->SetHelpObjectTip("The name by which a program asks for the message");
    // The same limit as the message text has: an ID that fits the field also fits a stored string.
    stringID->StringData()->SetMaxLength(QelFile::maxStringLength);
    AddNumber(*dialog, "Number ID:", row(1), names::numberIdField)->SetViewOnly(true);
    AddPrompt(*dialog, "&Text:", row(2));
    // The text starts one rowHeight below its prompt instead of a whole rowStep, so that the two
    // stay close together.
    constexpr int textTop = margin + 2 * rowStep + rowHeight;
    constexpr int textHeight = 3 * rowHeight;
    AddTextField(*dialog, {right, textTop, fieldsWidth, textHeight}, names::textField)
        ->SetHelpObjectTip("The message in the chosen language");
    constexpr int hotKeyTop = textTop + textHeight + gap;
    AddHotKey(*dialog, {right, hotKeyTop, fieldsWidth}, names::hotKeyCharField, names::hotKeyIndexField);

    // A quarter of the column once three gaps are taken off. Both sets of buttons use it, so they
    // line up.
    constexpr int smallWidth = (fieldsWidth - 3 * gap) / 4;
    AddMessageButtons(*dialog, {right, hotKeyTop + rowStep + gap, smallWidth, buttonHeight}, fieldsWidth);
    // The closing row ends level with the bottom of the tree.
    AddClosingButtons(*dialog, {right, margin + treeHeight - buttonHeight, smallWidth, buttonHeight});

    // Starts a gap above mainHeight and is a margin shorter than its share, which leaves a gap and
    // a margin free at the foot of the window.
    AddReference(*dialog, {margin, mainHeight - gap, width - 2 * margin, referenceHeight - margin});
    AddHelpLine(*dialog, names::editorHelpLine);
    return dialog;
}

// The buttons send the same codes and have the same names as those of the message editor, but act
// on languages: D_MSG_ACCEPT adds or renames one here. What a code means thus depends on the
// dialog that receives it.
QelWindow* LanguageDialog()
{
    constexpr int listWidth = 150;
    constexpr int listHeight = 150;
    constexpr int right = margin + listWidth + margin;
    constexpr int fieldsWidth = 220;
    constexpr int width = right + fieldsWidth + margin;

    QelDialogWindow* dialog = NewDialog("Languages", width, margin + listHeight + buttonRowHeight);
    dialog->SetHelpContext(messagesTopic);
    AddList(*dialog, "&Languages:", {margin, margin, listWidth, listHeight}, names::languageList);
    AddField(*dialog, "&Name:", 52, {right, margin + rowHeight, fieldsWidth}, names::languageNameField)
        ->SetHelpObjectTip("A name such as de or fr, without a full stop");
    // Three buttons and two gaps share the 220 pixels of the column.
    Box button{right, margin + rowHeight + rowStep + gap, (fieldsWidth - 2 * gap) / 3, buttonHeight};
    for (const Command& command : {Command{"&Add", D_MSG_ACCEPT, names::acceptButton, "Add or rename the language"},
                                   Command{"N&ew", D_MSG_NEW, names::newButton, "Start a new language"},
                                   Command{"&Delete", D_MSG_DELETE, names::deleteButton, "Delete the language"}}) {
        AddButton(*dialog, command, button);
        button.left += button.width + gap;
    }
    AddButtonRow(*dialog, {okCommand, cancelCommand});
    return dialog;
}

// --- The hierarchy editor

QelWindow* HierarchyEditor()
{
    // The tree takes up whatever room the user adds, while the buttons keep their size in a column
    // at the right.
    constexpr int treeWidth = 260;
    constexpr int treeHeight = 300;
    constexpr int right = margin + treeWidth + margin;
    constexpr int width = right + buttonWidth + margin;
    constexpr int height = margin + treeHeight + margin;

    QelWindow* window = NewWindow("Hierarchy", width, height);
    window->SetHelpContext("Hierarchy");
    auto* tree = new QelTreeList(0, 0, 0, 0);
    AddVerticalScrollBar(*tree);
    Place(*window, tree, {margin, margin, treeWidth, treeHeight}, names::hierarchyTree)
        ->SetHelpObjectTip("Ctrl+Up and Ctrl+Down move the chosen object among its siblings");
    Follow(*window, tree, Sizing::Stretch, Sizing::Stretch);

    Box button{right, margin, buttonWidth, buttonHeight};
    for (const Command& command :
         {Command{"&Up", D_HIERARCHY_MOVE_UP, nullptr, "Move it before the one above"},
          Command{"&Down", D_HIERARCHY_MOVE_DOWN, nullptr, "Move it after the one below"},
          Command{"&Add", D_HIERARCHY_ITEM, names::addChildButton, "Give the chosen object a new child"},
          Command{"D&elete", D_HIERARCHY_DELETE, names::deleteChildButton, "Delete the chosen object"}}) {
        // The upper buttons move sideways with the right edge but stay at the top, so they remain
        // beside the growing tree.
        Follow(*window, AddButton(*window, command, button), Sizing::Move, Sizing::Stay);
        button.top += buttonHeight + gap;
    }
    // Places the lower pair from the bottom up: two buttons and a gap above the tree's lower edge,
    // so that Close ends level with it.
    button.top = margin + treeHeight - 2 * buttonHeight - gap;
    for (const Command& command : {Command{"&Store", D_HIERARCHY_STORE, nullptr, "Keep the new order, and close"},
                                   Command{"&Close", D_HIERARCHY_CLOSE, nullptr, "Close without storing"}}) {
        // These follow the lower edge as well, which keeps them level with the foot of the tree.
        Follow(*window, AddButton(*window, command, button), Sizing::Move, Sizing::Move);
        button.top += buttonHeight + gap;
    }
    return window;
}

} // namespace

// Each window is stored under the name by which the designer later asks for it. The file must be
// saved while madePictures still holds its pixels, because the geometry editor's bitmaps point
// into it.
void AddEditors(ResourceFile& file)
{
    file.Add(names::hierarchyEditor, HierarchyEditor());
    file.Add(names::geometryEditor, GeometryEditor());
    file.Add(names::languageEditor, LanguageEditor());
    file.Add(names::languageDialog, LanguageDialog());
}

} // namespace qel::designer::resources
