// Buttons of every type, a pop-up menu, and the built-in icons.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

/// The first letter of the text is the hot key.
QelButton* AddButton(QelWindow& window, int left, int top, const char* text, QelButtonType type = QEL_NATIVE_BUTTON)
{
    auto* button = new QelButton(left, top, 16, 1, text, nullptr, type);
    button->SetHotKey(text[0], 0);
    window.Add(button);
    return button;
}

/// Toggling buttons exclude each other when their window allows a single selection only.
void AddChoices(QelWindow& page, int left, QelButtonType type, std::initializer_list<const char*> texts)
{
    auto* group = new QelWindow(left, 1, 16, 3);
    group->SetSelectionType(type == QEL_RADIO_BUTTON ? QEL_SINGLE_SELECTION : QEL_MULTIPLE_SELECTION);
    for (const char* text : texts) {
        QelButton* choice = AddButton(*group, 0, group->Count(), text, type);
        choice->SetHzJustify(HZ_LEFT);
        choice->SetAllowToggling(true);
    }
    // Needs at least one text, or there is no first child to select.
    group->First()->SetSelected(true);
    page.Add(group);
}

QelEventType Count(QelWindowObject* button, QelEvent&, QelEventType code)
{
    // The button carries its own count in `userStatus`; going from 0 to 1 makes the text "Hold me:
    // 1". Other codes leave it alone.
    if (code == L_SELECT)
        button->SetText(("Hold me: " + IntegerToText(++button->userStatus)).c_str());
    return 0;
}

QelEventType OpenMenu(QelWindowObject* button, QelEvent&, QelEventType code)
{
    if (code != L_SELECT)
        return 0;

    // The menu is built anew at each press, so "Wrap lines" starts out selected whatever was
    // chosen the time before.
    auto* wrap = new QelPopUpItem("Wrap lines");
    wrap->SetAllowToggling(true);
    wrap->SetSelected(true);
    auto* edit = new QelPopUpItem("Edit");
    for (const POPUP_ITEM_TYPE type : {QEL_CUT_ITEM, QEL_COPY_ITEM, QEL_PASTE_ITEM})
        edit->Add(new QelPopUpItem(nullptr, type));

    auto* menu = new QelPopUpMenu(0, 0);
    menu->SetDestroyable(true);
    menu->Add(wrap);
    menu->Add(new QelPopUpItem(nullptr, QEL_SEPARATOR_ITEM));
    menu->Add(edit);
    // Opens just under the button, in screen coordinates: a bottom edge at 59 puts the menu at 60.
    menu->OpenAt({button->ScreenRegion().left, button->ScreenRegion().bottom + 1});
    return 0;
}

void AddIcons(QelWindow& page)
{
    QelNumberID number = QEL_APPLICATION_ICON;
    for (const char* caption : {"Application", "Asterisk", "Exclamation", "Hand", "Question"}) {
        // One number both picks the system icon and sets its column, 12 cells further right for
        // each step. The captions must therefore stand in the order of the icon numbers.
        page.Add(new QelIcon(2 + 12 * number, 5, caption, QelIcon::SystemIcon(number)));
        ++number;
    }
}

} // namespace

QelWindow* ButtonsPage()
{
    auto* page = new QelWindow(0, 0, 60, 8);
    page->AddStandardFrame("Buttons");

    QelButton* counter = AddButton(*page, 2, 1, "Hold me");
    // While the button is held down the selection repeats, and Count adds one each time.
    counter->SetAutoRepeatSelection(true);
    counter->SetUserFunction(Count);
    AddButton(*page, 2, 2, "Pop-up menu")->SetUserFunction(OpenMenu);
    AddButton(*page, 2, 3, "Disabled")->SetDisabled(true);

    // Each group is 16 cells wide, so they take cells 24 to 39 and 42 to 57 of the page's 60.
    AddChoices(*page, 24, QEL_RADIO_BUTTON, {"Left", "Centre", "Right"});
    AddChoices(*page, 42, QEL_CHECK_BOX, {"Bold", "Italic", "Underlined"});
    AddIcons(*page);
    return page;
}

} // namespace gallery
