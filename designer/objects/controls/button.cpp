#include "designer/objects/controls/button.hpp"

#include "containers/lists/combo_box.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "foundation/format/format.hpp"
#include "windows/button/button.hpp"

namespace qel::designer {
namespace {

constexpr PropertyChoice typeChoices[] = {
    {"Native", QEL_NATIVE_BUTTON}, {"Radio button", QEL_RADIO_BUTTON}, {"Check box", QEL_CHECK_BOX},
    {"3D", QEL_3D_BUTTON},         {"Flat", QEL_FLAT_BUTTON},          {"Toolbar button", QEL_TOOL_BAR_BUTTON},
};

/// The mark of a check box or a radio button, which the framework keeps, is not a picture of the user's.
bool ShowsMark(QelButton& button)
{
    QelBitmapData* picture = button.BitmapData();
    return picture && picture->Image().deviceShared;
}

const QelIChar* GetBitmapName(QelButton& button)
{
    return ShowsMark(button) ? nullptr : NameOf(button.BitmapData());
}

void SetBitmapName(QelButton& button, const QelIChar* name)
{
    if (View(name) != View(GetBitmapName(button)))
        button.SetBitmapData(StoredData<QelBitmapData>(name));
}

/// Setting the type also sets the depth, which the user may have chosen.
void SetType(QelButton& button, QelButtonType type)
{
    if (type == button.ButtonType())
        return;
    button.SetButtonType(type);
    if (ShowsMark(button))
        button.SetBitmapData(nullptr);
}

void SetDepth(QelButton& button, int depth)
{
    button.SetDepth(std::clamp(depth, -maxCoordinate, maxCoordinate));
}

/// Lets any number be typed, and lists the present one when it has no name.
void OfferUserEvents(const PropertyExchange& exchange)
{
    auto* list = ClassCast<QelComboBox>(exchange.editor);
    if (!list || !list->ViewOnly())
        return;

    const OffScreen offScreen(*list);
    list->SetViewOnly(false);
    list->SetAutoSort(true);
    const int value = exchange.cell.value;
    if (std::ranges::count(exchange.choices, value, &PropertyChoice::value) == 0)
        list->Add(NewChoiceItem(Sprintf("%s: %d", "User", value).c_str(), value));
}

constexpr QelPropertyDescriptor buttonPropertyTable[] = {
    Removed(property::supportObject),
    Row(property::text, buttonPage, "Text", "Main button text"),
    Name<GetBitmapName, SetBitmapName>(property::buttonBitmap, buttonPage, "Bitmap name", OfferStored<QelBitmapData>,
                                       "StringID of QelBitmapData button image"),
    Flag<&QelButton::AllowDefault, &QelButton::SetAllowDefault>(property::allowDefault, buttonPage, "Allow default",
                                                                "Reserve space for default button appearance"),
    Flag<&QelButton::AllowToggling, &QelButton::SetAllowToggling>(property::allowToggling, buttonPage, "Allow toggling",
                                                                  "Do not reset Selected() state after selection"),
    Flag<&QelButton::AutoRepeatSelection, &QelButton::SetAutoRepeatSelection>(
        property::autoRepeat, buttonPage, "Auto repeat", "Repeat button action while depressed"),
    Flag<&QelButton::AutoSize, &QelButton::SetAutoSize>(property::buttonAutoSize, buttonPage, "Auto size",
                                                        "Autosize button vertically to contents (bottom up)"),
    Number<&QelButton::Depth, SetDepth>(property::depth, buttonPage, "Depth",
                                        "Number of pixels \"deep\" to draw shadow"),
    HotKeyCharRow<QelButton>(property::hotKeyChar, buttonPage, "Hot key character (ALT+) to trigger this button"),
    HotKeyIndexRow<QelButton>(property::hotKeyIndex, buttonPage, "Zero based index of character to underline"),
    Choice<&QelButton::HzJustify, &QelButton::SetHzJustify>(property::buttonHzJustify, buttonPage, "Hz justify",
                                                            hzJustifyChoices,
                                                            "Horizontal positioning of bitmap and text"),
    Flag<&QelButton::SendMessageWhenSelected, &QelButton::SetSendMessageWhenSelected>(
        property::sendMessage, buttonPage, "Send message", "Send a message when button is selected"),
    Choice<&QelButton::SendMessageValue, &QelButton::SetSendMessageValue>(
        property::sendMessageValue, buttonPage, "Send message value", eventNames,
        "Value of message to send (>10,000 for user events)")
        .OnChoices(OfferUserEvents),
    Text<&QelButton::SendMessageText, &QelButton::SetSendMessageText>(
        property::sendMessageText, buttonPage, "Send message text", "Text to attach to message (user must delete)"),
    Flag<&QelButton::SendOnDoubleClick, &QelButton::SetSendOnDoubleClick>(
        property::sendOnDoubleClick, buttonPage, "Send on double-click",
        "Double click to send message (up-click normal)"),
    Flag<&QelButton::SendOnDownClick, &QelButton::SetSendOnDownClick>(
        property::sendOnDownClick, buttonPage, "Send on down-click", "Down click to send message (up-click normal)"),
    Choice<&QelButton::ButtonType, SetType>(property::buttonType, buttonPage, "Type", typeChoices,
                                            "Button appearance style"),
    Choice<&QelButton::VtJustify, &QelButton::SetVtJustify>(property::buttonVtJustify, buttonPage, "Vt justify",
                                                            vtJustifyChoices,
                                                            "Vertical positioning of bitmap and text"),
};

template <class Class>
Class* MakeButton(const QelIChar* text, QelButtonType type)
{
    auto* button = new Class(0, 0, 15, 1, text, nullptr, type);
    if (type != QEL_NATIVE_BUTTON) {
        button->SetHzJustify(HZ_LEFT);
        button->SetAllowToggling(true);
    }
    return button;
}

struct ButtonDesign {
    using Base = QelButton;
    static constexpr DesignRules rules{.withholdsKeys = true,
                                       .refitsOnSelect = true,
                                       .afterRead = LiftTextLimit<QelButton>,
                                       .afterCopy = ShareBitmap<QelButton>};
    static QelPropertyList Properties() { return {WindowObjectProperties(), buttonPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return MakeButton<Class>("button", QEL_NATIVE_BUTTON);
    }
};

struct CheckBoxTool {
    template <class Class>
    static Class* Make()
    {
        return MakeButton<Class>("check box", QEL_CHECK_BOX);
    }
};

struct RadioButtonTool {
    template <class Class>
    static Class* Make()
    {
        return MakeButton<Class>("radio button", QEL_RADIO_BUTTON);
    }
};

using DesignerButton = Design<ButtonDesign>;

} // namespace

PropertyTable ButtonProperties()
{
    return buttonPropertyTable;
}

constinit const QelObjectConstructor NewDesignerButton = DesignerButton::New<>;
constinit const QelObjectConstructor NewDesignerCheckBox = DesignerButton::New<CheckBoxTool>;
constinit const QelObjectConstructor NewDesignerRadioButton = DesignerButton::New<RadioButtonTool>;

} // namespace qel::designer
