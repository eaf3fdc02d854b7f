// The dialogs of the main window's commands.

#include "designer/protocol/names/shell.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/pictures/icon.hpp"
#include "designer/resources/subjects.hpp"
#include "windows/button/icon.hpp"

namespace qel::designer::resources {
namespace {

constexpr int dialogWidth = 340;
constexpr int contentWidth = dialogWidth - 2 * margin;

constexpr Box Row(int index)
{
    return {margin, margin + index * rowStep, contentWidth};
}

QelDialogWindow* NewDialogOfRows(const QelIChar* title, int rows)
{
    return NewDialog(title, dialogWidth, Row(rows).top - gap + buttonRowHeight);
}

void AddPasswordField(QelWindow& dialog, const QelIChar* label, int labelWidth, int row, const QelIChar* name)
{
    AddField(dialog, label, labelWidth, Row(row), name)->SetPassword(true);
}

QelWindow* VerifyPasswordDialog()
{
    constexpr int labelWidth = 72;
    QelDialogWindow* dialog = NewDialogOfRows("Password", 2);
    AddPrompt(*dialog, "This file opens only with its password.", Row(0));
    AddPasswordField(*dialog, "&Password:", labelWidth, 1, names::passwordField);
    AddButtonRow(*dialog, {okCommand, cancelCommand});
    return dialog;
}

QelWindow* ChangePasswordDialog()
{
    constexpr int labelWidth = 104;
    QelDialogWindow* dialog = NewDialogOfRows("Change Password", 3);
    AddPasswordField(*dialog, "&New password:", labelWidth, 0, names::newPasswordField);
    AddPasswordField(*dialog, "&Once more:", labelWidth, 1, names::repeatedPasswordField);
    AddPrompt(*dialog, "Leave both empty to remove the password.", Row(2));
    AddButtonRow(*dialog, {okCommand, cancelCommand});
    return dialog;
}

QelWindow* PasteWindowDialog()
{
    QelDialogWindow* dialog = NewDialogOfRows("Paste Window", 3);
    AddPrompt(*dialog, "Where should the window go?", Row(0));
    Box group = Row(1);
    group.height = rowStep + rowHeight;
    QelWindow* places = AddChoiceGroup(*dialog, group);
    const Box choice{0, 0, contentWidth};
    AddChoice(*places, "On the &screen, as a window of its own", QEL_RADIO_BUTTON, choice, nullptr)->SetSelected(true);
    AddChoice(*places, "&Inside the selected window, as a child window", QEL_RADIO_BUTTON,
              {choice.left, choice.top + rowStep, choice.width}, names::childWindowButton);
    AddButtonRow(*dialog, {okCommand, cancelCommand});
    return dialog;
}

QelWindow* AboutDialog()
{
    constexpr int textLeft = margin + designerIcon.width + 2 * margin;
    constexpr int lineHeight = 18;
    const auto line = [](int index) {
        return Box{textLeft, margin + index * lineHeight, dialogWidth - margin - textLeft, lineHeight};
    };

    QelDialogWindow* dialog = NewDialogOfRows("About Orvo Designer", 3);
    auto* icon = new QelIcon(0, 0, nullptr, NewIconData(designerIconName, designerIcon));
    Place(*dialog, icon, {margin + gap, margin + gap, designerIcon.width, designerIcon.height})->SetNoncurrent(true);
    AddPrompt(*dialog, "Orvo Designer " ORVO_VERSION, line(0))->SetFont(FONT_SYSTEM);
    AddPrompt(*dialog, "Draws the windows of an Orvo program,", line(2));
    AddPrompt(*dialog, "and writes the C++ that opens them.", line(3));
    AddButtonRow(*dialog, {okCommand});
    return dialog;
}

} // namespace

void AddShellDialogs(ResourceFile& file)
{
    file.Add(names::verifyPasswordDialog, VerifyPasswordDialog());
    file.Add(names::changePasswordDialog, ChangePasswordDialog());
    file.Add(names::pasteWindowDialog, PasteWindowDialog());
    file.Add(names::aboutDialog, AboutDialog());
    file.AddStrings({{names::applicationDirectory}}, names::signatureStamp,
                    {"Orvo data file, made with Orvo Designer " ORVO_VERSION});
}

} // namespace qel::designer::resources
