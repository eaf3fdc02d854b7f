// The property sheet, which makes its own pages, and its editor of long texts.

#include "containers/panes/status_bar.hpp"
#include "controls/text/text.hpp"
#include "designer/protocol/codes.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/subjects.hpp"
#include "foundation/files/file.hpp"

namespace qel::designer::resources {
namespace {

constexpr const QelIChar* helpTopic = "PropertySheetHelp";

constexpr Command applyCommand{"&Apply", D_SHEET_APPLY, names::applyButton, "Give the object the values of all pages"};
constexpr Command undoCommand{"&Undo", D_SHEET_UNDO, names::undoButton, "Take the latest apply back"};

void AddHelpLine(QelWindow& window)
{
    auto* line = new QelString(0, 0, 1, "", QelStringData::noLimit);
    line->SetStringID(names::sheetHelpLine);
    line->SetRegionType(QEL_AVAILABLE_REGION);
    line->SetViewOnly(true);

    auto* bar = new QelStatusBar(0, 0, 1, 1);
    bar->Add(line);
    window.Add(bar);
}

/// The pages leave one line of text at the bottom, which the buttons fill.
QelWindow* PropertySheet()
{
    constexpr int width = 340;
    constexpr int height = 260;
    constexpr int narrowButton = 70;
    constexpr int lowButton = 22;

    QelWindow* window = NewWindow("Property Sheet", width, height);
    window->SetLocked(true);
    window->SetHelpContext(helpTopic);

    Box box{width - 2 * (narrowButton + gap), height - lowButton - 1, narrowButton, lowButton};
    for (const Command& command : {applyCommand, undoCommand}) {
        Follow(*window, AddButton(*window, command, box), Sizing::Move, Sizing::Move);
        box.left += narrowButton + gap;
    }
    window->SetDefaultButton(window->First());
    AddHelpLine(*window);
    return window;
}

QelWindow* ExtendedEditor()
{
    constexpr int width = 440;
    constexpr int height = 280;

    QelWindow* window = NewWindow("Text", width, height);
    window->SetHelpContext(helpTopic);

    // Every text that a row holds is stored as one string.
    auto* text = new QelText(0, 0, 1, 1, "", QelFile::maxStringLength);
    text->SetAutoClear(false);
    AddVerticalScrollBar(*text);
    Place(*window, text, {margin, margin, width - 2 * margin, height - margin - buttonRowHeight},
          names::extendedEditorText);
    Follow(*window, text, Sizing::Stretch, Sizing::Stretch);

    // Enter belongs to the text, so OK needs a hot key.
    AddButtonRow(*window, {{"&OK", S_DLG_OK}, {"&Cancel", S_DLG_CANCEL}});
    return window;
}

} // namespace

void AddPropertySheet(ResourceFile& file)
{
    file.Add(names::propertySheet, PropertySheet());
    file.Add(names::extendedEditor, ExtendedEditor());
}

} // namespace qel::designer::resources
