#pragma once

// The vocabulary in which the designer's windows are written. Every length is in pixels. In a label, "&" comes before
// the hot key. Children take the focus in the order in which they are placed.

#include "containers/menus/pull_down_item.hpp"
#include "controls/prompt/prompt.hpp"
#include "controls/string/string.hpp"
#include "windows/button/button.hpp"
#include "windows/core/dialog_window.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <initializer_list>

namespace qel::designer::resources {

inline constexpr int margin = 12; ///< between a window's edge and its contents, and between unrelated controls
inline constexpr int gap = 6;     ///< between controls that belong together
inline constexpr int rowHeight = 22;
inline constexpr int rowStep = rowHeight + gap;
inline constexpr int buttonWidth = 80;
inline constexpr int buttonHeight = 24;
/// What a row of buttons takes from the bottom of a window, with the margins above and below it.
inline constexpr int buttonRowHeight = buttonHeight + 2 * margin;

/// Where a control goes in its parent, in pixels; one row high unless it says otherwise.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = rowHeight;
};

// --- Windows. The size is that of the client area.

/// A sizeable window with the standard frame and the designer's icon.
QelWindow* NewWindow(const QelIChar* title, int width, int height);
/// A modal dialog of fixed size.
QelDialogWindow* NewDialog(const QelIChar* title, int width, int height);
/// The frame of `NewWindow`, for a window of another class whose size was given in pixels.
void AddFrame(QelWindow& window, const QelIChar* title);

// --- Controls

void PlaceObject(QelWindow& parent, QelWindowObject* object, Box box, const QelIChar* name);

/// Adds the object at that place, whatever place it was made with, and answers it.
template <class Object>
Object* Place(QelWindow& parent, Object* object, Box box, const QelIChar* name = nullptr)
{
    PlaceObject(parent, object, box, name);
    return object;
}

/// Gives the object the label's text and hot key, and answers it.
template <class Object>
Object* Labelled(Object* object, QelIString label)
{
    if (const std::size_t mark = label.find('&'); mark != QelIString::npos) {
        label.erase(mark, 1);
        object->SetHotKey(label[mark], static_cast<int>(mark));
    }
    object->SetText(label.c_str());
    return object;
}

/// Makes the button or item send the command when it is selected, and answers it.
template <class Button>
Button* Sending(Button* button, QelEventType command)
{
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(command);
    return button;
}

/// What a button or a menu item says and sends.
struct Command {
    const QelIChar* label;
    QelEventType code;
    const QelIChar* name = nullptr;
    const QelIChar* help = nullptr; ///< for the help line
};

inline constexpr Command okCommand{"OK", S_DLG_OK};
inline constexpr Command cancelCommand{"Cancel", S_DLG_CANCEL};

QelPrompt* AddPrompt(QelWindow& parent, const QelIChar* label, Box box);
/// A prompt and, in the rest of the box, an empty field.
QelString* AddField(QelWindow& parent, const QelIChar* label, int labelWidth, Box box, const QelIChar* name);
QelButton* AddButton(QelWindow& parent, const Command& command, Box box);
/// A radio button or a check box. Radio buttons exclude each other inside a window of `AddChoiceGroup`.
QelButton* AddChoice(QelWindow& parent, const QelIChar* label, QelButtonType type, Box box, const QelIChar* name);
/// A frameless window in which only one choice can be selected.
QelWindow* AddChoiceGroup(QelWindow& parent, Box box);
/// Buttons in the bottom right corner, where they stay when the window is sized. The first is the default button.
void AddButtonRow(QelWindow& window, std::initializer_list<Command> commands, int width = buttonWidth);
void AddVerticalScrollBar(QelWindow& list);

// --- Menus

/// Adds a title to the window's menu bar, which is made with the first.
QelPullDownItem* AddMenu(QelWindow& window, const QelIChar* label, const QelIChar* name = nullptr);
QelPopUpItem* AddSubMenu(MenuItem& menu, const QelIChar* label);
void AddItems(MenuItem& menu, std::initializer_list<Command> commands);
void AddSeparator(MenuItem& menu);

// --- Sizing

/// What a child does, along one axis, when its parent grows.
enum class Sizing { Stay, Move, Stretch };

/// Keeps the distances that a placed child now has to the right and bottom edges of its parent.
void Follow(QelWindow& parent, QelWindowObject* child, Sizing across, Sizing down);

} // namespace qel::designer::resources
