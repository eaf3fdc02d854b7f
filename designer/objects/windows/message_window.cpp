/*
 * Defines the design class for message windows, with a page for the message, the icon and the
 * buttons. The button rows are views of single bits in one set of flags that the box holds, so
 * they share that state with each other. The title gets its treatment from an event and not after
 * a read, because it is not in the frame until the box is registered.
 */
#include "dialogs/message_window.hpp"

#include "designer/objects/family/design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/framed_window.hpp"
#include "designer/objects/windows/windows.hpp"

namespace qel::designer {
namespace {

using Box = QelMessageWindow;

constexpr PropertyPage messagePage{570, "Message Win"};

constexpr PropertyChoice iconChoices[] = {{"Asterisk", QEL_ASTERISK_ICON},
                                          {"Exclamation", QEL_EXCLAMATION_ICON},
                                          {"Hand", QEL_HAND_ICON},
                                          {"Question", QEL_QUESTION_ICON}};
constexpr PropertyChoice buttonChoices[] = {
    {"OK", QEL_BUTTON_OK},         {"Yes", QEL_BUTTON_YES},     {"No", QEL_BUTTON_NO},
    {"Abort", QEL_BUTTON_ABORT},   {"Retry", QEL_BUTTON_RETRY}, {"Ignore", QEL_BUTTON_IGNORE},
    {"Cancel", QEL_BUTTON_CANCEL}, {"Help", QEL_BUTTON_HELP},
};

void SetMessage(Box& box, const QelIChar* text)
{
    // The text is passed as an argument and not as the format, so a message such as "100% done"
    // keeps its percent sign. Null becomes an empty message.
    box.SetMessage("%s", text ? text : "");
}

template <QelMessageButtons flag>
bool HasButton(Box& box)
{
    return (box.Buttons() & flag) != 0;
}

template <QelMessageButtons flag>
void SwitchButton(Box& box, bool on)
{
    // Only the one flag changes: with OK and Cancel on, switching Cancel off leaves OK as it was.
    if (on)
        box.AddButtons(flag);
    else
        box.ClearButtons(flag);
}

template <QelMessageButtons flag>
constexpr QelPropertyDescriptor ButtonRow(PropertyID id, const QelIChar* label, const QelIChar* help)
{
    return Flag<HasButton<flag>, SwitchButton<flag>>(id, messagePage, label, help);
}

// This table is merged last, so its `Removed` entries also override rows of the window page such
// as `modal` and `sizeable`. The page's default button, which is chosen by a child's name, gives
// way to `defaultButtonFlag`, which is chosen from the fixed buttons.
constexpr QelPropertyDescriptor messagePropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::parentPalette),
    Removed(property::regionType),
    Removed(property::bordered),
    Removed(property::disabled),
    Removed(property::noncurrent),
    Removed(property::modal),
    Removed(property::sizeable),
    Removed(property::temporary),
    Removed(property::defaultButton),

    Text<&Box::Message, SetMessage>(property::message, messagePage, "Message", "Message window text")
        .EditedAs(FieldKind::Button)
        .OnEdit(EditInExtendedEditor),
    Choice<&Box::Icon, &Box::SetIcon>(property::messageIcon, messagePage, "Icon image", iconChoices,
                                      "StringID of QelIconData or native icon to display"),
    ButtonRow<QEL_BUTTON_ABORT>(property::abortButton, "Abort button", "Show \"Abort\" button"),
    ButtonRow<QEL_BUTTON_CANCEL>(property::cancelButton, "Cancel button", "Show \"Cancel\" button"),
    ButtonRow<QEL_BUTTON_HELP>(property::helpButton, "Help button", "Show \"Help\" button"),
    ButtonRow<QEL_BUTTON_IGNORE>(property::ignoreButton, "Ignore button", "Show \"Ignore\" button"),
    ButtonRow<QEL_BUTTON_NO>(property::noButton, "No button", "Show \"No\" button"),
    ButtonRow<QEL_BUTTON_OK>(property::okButton, "OK button", "Show \"OK\" button"),
    ButtonRow<QEL_BUTTON_RETRY>(property::retryButton, "Retry button", "Show \"Retry\" button"),
    ButtonRow<QEL_BUTTON_YES>(property::yesButton, "Yes button", "Show \"Yes\" button"),
    Choice<&Box::DefaultButtonFlag, &Box::SetDefaultButtonFlag>(
        property::defaultButtonFlag, messagePage, "Default button", buttonChoices, "StringID of default button"),
};

/// The title joins the frame only when the window is shown.
std::optional<QelEventType> MessageEvent(QelWindowObject& box, const QelEvent&, QelEventType code)
{
    // Done any earlier, `LiftTitleLimit` would find no title and change nothing.
    if (code == S_REGISTER_OBJECT)
        LiftTitleLimit(box);
    // The answer is empty even after the limit is lifted, so the registration is not reported as
    // dealt with.
    return std::nullopt;
}

struct MessageDesign {
    using Base = QelMessageWindow;
    static constexpr DesignRules rules{.isWindow = true, .ownEvent = MessageEvent};
    static QelPropertyList Properties() { return {WindowObjectProperties(), WindowProperties(), messagePropertyTable}; }

    // The class is a parameter so that the same starting values can serve a design object and a
    // plain one.
    template <class Class>
    static Class* Make()
    {
        return new Class("Message window", QEL_EXCLAMATION_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "Message");
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerMessageWindow = Design<MessageDesign>::New<>;

} // namespace qel::designer
