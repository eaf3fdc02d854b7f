// The code view, and the templates of the generated files, which are the files in templates/.

#include "designer/protocol/names/code_view.hpp"
#include "containers/panes/group.hpp"
#include "controls/text/text.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/subjects.hpp"

namespace qel::designer::resources {
namespace {

// The view lies whole on the smallest screen, 640 by 480, and grows from there.
constexpr int columnWidth = 192;
// The texts show whole lines of the dialog font inside their borders, so that no line is cut at the bottom.
constexpr int textLineHeight = 14;
constexpr int textBorder = 2;
constexpr int textLines = 23;
constexpr int textHeight = textLines * textLineHeight + 2 * textBorder;
constexpr int choiceWidth = 84;
constexpr int groupHeight = 50;

struct Column {
    const names::SourceFile& source;
    const QelIChar* title;
};

constexpr Column columns[] = {
    {names::cppFile, "Main program (.cpp)"},
    {names::hppFile, "Header (.hpp)"},
    {names::incFile, "Tables (.inc)"},
};

/// The choice between the template and what it makes, under a title, and the text that shows the one chosen.
void AddColumn(QelWindow& window, const Column& column, int left)
{
    auto* group = Place(window, new QelGroup(0, 0, 1, 1, column.title), {left, margin, columnWidth, groupHeight});
    group->SetSelectionType(QEL_SINGLE_SELECTION);
    Box choice{margin, 0, choiceWidth};
    for (const auto& [label, shown] :
         {std::pair{"Template", column.source.showTemplate}, std::pair{"Generated", column.source.showGenerated}}) {
        Sending(AddChoice(*group, label, QEL_RADIO_BUTTON, choice, shown.button), shown.code);
        choice.left += choiceWidth + gap;
    }

    auto* text = new QelText(0, 0, 1, 1, "");
    text->SetViewOnly(true);
    AddVerticalScrollBar(*text);
    Place(window, text, {left, margin + groupHeight + gap, columnWidth, textHeight}, column.source.textField);
    Follow(window, text, Sizing::Stay, Sizing::Stretch);
}

QelWindow* CodeViewWindow()
{
    constexpr int columnCount = static_cast<int>(std::size(columns));
    constexpr int width = columnCount * columnWidth + (columnCount + 1) * margin;
    constexpr int height = margin + groupHeight + gap + textHeight + buttonRowHeight;

    QelWindow* window = NewWindow("Code View", width, height);
    window->SetHelpContext("YourCode");
    int left = margin;
    for (const Column& column : columns) {
        AddColumn(*window, column, left);
        left += columnWidth + margin;
    }
    AddButtonRow(*window, {{"&Generate", D_CODE_VIEW_GENERATE, nullptr, "Write the three files"},
                           {"&Close", D_CODE_VIEW_CLOSE, nullptr, "Stop editing the settings"}});
    return window;
}

} // namespace

void AddCodeView(ResourceFile& file)
{
    file.Add(names::codeViewWindow, CodeViewWindow());
    for (const names::SourceFile* source : names::sourceFiles) {
        file.AddStrings({{names::applicationDirectory}, {names::templateDirectory}}, source->templateName,
                        {file.ReadSource(QelIString("templates/") + source->templateName + ".txt")});
    }
}

} // namespace qel::designer::resources
