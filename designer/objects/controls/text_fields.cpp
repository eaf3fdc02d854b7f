// The one-line field, the masked field, the multi-line field and the label.

#include "designer/objects/controls/text_fields.hpp"

#include "controls/prompt/prompt.hpp"
#include "controls/string/formatted_string.hpp"
#include "controls/text/text.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/switched_parts.hpp"
#include "designer/objects/family/window_properties.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage formattedStringPage{220, "Fmt. String"};
constexpr PropertyPage promptPage{280, "Prompt"};
constexpr PropertyPage textPage{320, "Text"};

// --- The one-line field

enum TextCase { normalCase = 0, lowerCase = 1, upperCase = 2 };

constexpr PropertyChoice caseChoices[] = {{"Normal", normalCase}, {"Lower case", lowerCase}, {"Upper case", upperCase}};

int GetCase(QelString& field)
{
    return field.UpperCase() ? upperCase : field.LowerCase() ? lowerCase : normalCase;
}

void SetCase(QelString& field, int textCase)
{
    if (textCase == normalCase) {
        field.SetLowerCase(false);
        field.SetUpperCase(false);
    } else if (textCase == upperCase) {
        field.SetUpperCase(true);
    } else {
        field.SetLowerCase(true);
    }
}

/// The limit of a field's text, which lives in its string data.
template <class Field>
int GetMaxLength(Field& field)
{
    return field.StringData() ? field.StringData()->MaxLength() : QelStringData::noLimit;
}

template <class Field>
void SetMaxLength(Field& field, int limit)
{
    if (QelStringData* text = field.StringData())
        text->SetMaxLength(limit);
}

/// A list of formats or ranges, one a line, which the sheet shows on one.
struct FormatList {
    const QelIChar* (QelString::*get)() const;
    int (QelString::*setData)(QelStringData*);
    int (QelString::*set)(const QelIChar*);
};

constexpr FormatList inputFormats{&QelString::InputFormat, &QelString::SetInputFormatData, &QelString::SetInputFormat};
constexpr FormatList outputFormat{&QelString::OutputFormat, &QelString::SetOutputFormatData,
                                  &QelString::SetOutputFormat};
constexpr FormatList ranges{&QelString::Range, &QelString::SetRangeData, &QelString::SetRange};

template <const FormatList& list>
QelIString GetList(QelString& field)
{
    return EscapeNewlines((field.*list.get)());
}

template <const FormatList& list>
void SetList(QelString& field, const QelIChar* text)
{
    if (!text) {
        (field.*list.setData)(nullptr);
        return;
    }
    const QelIString lines = UnescapeNewlines(text);
    if (lines != View((field.*list.get)()))
        (field.*list.set)(lines.c_str());
}

constexpr QelPropertyDescriptor stringPropertyTable[] = {
    Removed(property::supportObject),

    Row(property::text, stringPage, "Text", "Initial text"),
    Flag<&QelString::AutoClear, &QelString::SetAutoClear>(property::autoClear, stringPage, "Auto clear",
                                                          "Select (highlight) text on focus"),
    Choice<GetCase, SetCase>(property::textCase, stringPage, "Case", caseChoices, "Convert text case input and output"),
    Choice<&QelString::HzJustify, &QelString::SetHzJustify>(property::hzJustify, stringPage, "Hz justification",
                                                            hzJustifyChoices, "Horizontal justification"),
    Number<GetMaxLength<QelString>, SetMaxLength<QelString>>(property::maxLength, stringPage, "Maxlength",
                                                             "Maximum number of characters"),
    Flag<&QelString::Invalid, &QelString::SetInvalid>(property::invalid, stringPage, "Invalid",
                                                      "Initial Invalid() state"),
    Flag<&QelString::Password, &QelString::SetPassword>(property::password, stringPage, "Password",
                                                        "Hide actual data and display \"*\" instead"),
    Flag<&QelString::Unanswered, &QelString::SetUnanswered>(property::unanswered, stringPage, "Unanswered",
                                                            "Initial Unanswered() state"),
    Flag<&QelString::VariableName, &QelString::SetVariableName>(property::variableName, stringPage, "Variable name",
                                                                "Convert spaces to underscores"),
    Flag<&QelString::ViewOnly, &QelString::SetViewOnly>(property::stringViewOnly, stringPage, "View only",
                                                        "Prevent keyboard editing"),
    Text<GetList<inputFormats>, SetList<inputFormats>>(property::inputFormat, stringPage, "Input format",
                                                       "Scanf input format(s) (\\n separates)"),
    Text<GetList<outputFormat>, SetList<outputFormat>>(property::outputFormat, stringPage, "Output format",
                                                       "Printf output format"),
    Text<GetList<ranges>, SetList<ranges>>(property::range, stringPage, "Range",
                                           "Range of valid values (e.g. 1..10, 20..99)"),
    Flag<&QelString::AllowInvalid, &QelString::SetAllowInvalid>(property::allowInvalid, stringPage, "Allow Invalid",
                                                                "Allow user to leave value Invalid()"),
    Flag<&QelString::ReportInvalid, &QelString::SetReportInvalid>(property::reportInvalid, stringPage, "Report Invalid",
                                                                  "Display validation dialog for invalid values"),
};

struct StringDesign {
    using Base = QelString;
    static constexpr DesignRules rules{.withholdsKeys = true};
    static QelPropertyList Properties() { return {WindowObjectProperties(), stringPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, new QelStringData("string"));
    }
};

// --- The masked field

using Masked = QelFormattedString;

const QelIChar* GetDeleteMask(Masked& field)
{
    return field.DeleteMaskData() ? field.DeleteMaskData()->Text() : nullptr;
}

void SetDeleteMask(Masked& field, const QelIChar* mask)
{
    field.SetDeleteMask(mask);
}

/// The format mask takes any text as it stands, "<none>" too.
void FetchFormatMask(const PropertyExchange& exchange)
{
    const QelStringData* mask = exchange.As<Masked>().FormatMaskData();
    exchange.cell.text = mask ? mask->Text() : nullptr;
}

void StoreFormatMask(const PropertyExchange& exchange)
{
    auto& field = exchange.As<Masked>();
    const QelStringData* mask = field.FormatMaskData();
    if (View(exchange.cell.text) != View(mask ? mask->Text() : nullptr))
        field.SetFormatMask(exchange.cell.text);
}

constexpr QelPropertyDescriptor formattedStringPropertyTable[] = {
    Removed(property::supportObject),
    Removed(property::textCase),
    Removed(property::password),
    Removed(property::variableName),
    Removed(property::inputFormat),
    Removed(property::outputFormat),

    Row(property::text, formattedStringPage, "Compressed text", "Initial text contents without formatting"),
    Text<GetDeleteMask, SetDeleteMask>(property::deleteMask, formattedStringPage, "Delete mask",
                                       "Delete mask showing character place holders"),
    Row(property::formatMask, formattedStringPage, "Format mask", "Format mask showing fixed literal characters")
        .OnFetch(FetchFormatMask)
        .OnStore(StoreFormatMask),
};

struct FormattedStringDesign {
    using Base = Masked;
    static constexpr DesignRules rules{.withholdsKeys = true};
    static QelPropertyList Properties()
    {
        return {WindowObjectProperties(), stringPropertyTable, formattedStringPropertyTable};
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, new QelStringData("8005551234"), new QelStringData("LNNNLLNNNLNNNN"),
                         new QelStringData("(...) ...-...."));
    }
};

// --- The multi-line field

const QelIChar* GetTextOfText(QelText& field)
{
    return field.Text();
}

void SetTextOfText(QelText& field, const QelIChar* text)
{
    if (View(text) != View(field.Text()))
        field.SetText(text);
}

template <const CorneredPart& bar>
void SwitchBar(QelText& field, bool on)
{
    SwitchPart(field, bar, on);
}

constexpr QelPropertyDescriptor textPropertyTable[] = {

    Text<GetTextOfText, SetTextOfText>(property::text, textPage, "Text", "Initial text")
        .EditedAs(FieldKind::Button)
        .OnEdit(EditInExtendedEditor),
    Flag<&QelText::AutoClear, &QelText::SetAutoClear>(property::textAutoClear, textPage, "Auto clear",
                                                      "Select all text when object gains focus"),
    Flag<HasPart<QEL_NUMID_HORIZONTAL_SCROLL>, SwitchBar<horizontalScrollBar>>(
        property::textHorizontalScroll, textPage, "Horizontal scroll", "Use horizontal scrollbar"),
    Choice<&QelText::HzJustify, &QelText::SetHzJustify>(property::textHzJustify, textPage, "Hz justify",
                                                        hzJustifyChoices, "Justify text horizontally"),
    Flag<&QelText::Invalid, &QelText::SetInvalid>(property::textInvalid, textPage, "Invalid",
                                                  "Initially set Invalid() property"),
    Number<GetMaxLength<QelText>, SetMaxLength<QelText>>(property::textMaxLength, textPage, "Maxlength",
                                                         "Maximum characters allowed in object"),
    Flag<&QelText::Unanswered, &QelText::SetUnanswered>(property::textUnanswered, textPage, "Unanswered",
                                                        "Initially set Unanswered() property"),
    Flag<HasPart<QEL_NUMID_VERTICAL_SCROLL>, SwitchBar<verticalScrollBar>>(property::textVerticalScroll, textPage,
                                                                           "Vertical scroll", "Use vertical scrollbar"),
    Flag<&QelText::ViewOnly, &QelText::SetViewOnly>(property::textViewOnly, textPage, "View only",
                                                    "Disallow user editting of text"),
    Flag<&QelText::WordWrap, &QelText::SetWordWrap>(property::wordWrap, textPage, "Word wrap",
                                                    "Wrap words at right edge"),
};

struct TextDesign {
    using Base = QelText;
    static constexpr DesignRules rules{.withholdsKeys = true};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(
            textPropertyTable, {property::compareFunction}, {},
            {property::copyDraggable, property::linkDraggable, property::moveDraggable, property::parentDrawBorder});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4, new QelStringData("text"));
    }
};

// --- The label

constexpr QelPropertyDescriptor promptPropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::supportObject),
    Removed(property::helpContext),
    Removed(property::userFunction),
    Removed(property::regionType),
    Removed(property::noncurrent),
    Removed(property::selected),

    Flag<&QelPrompt::AutoSize, &QelPrompt::SetAutoSize>(property::promptAutoSize, promptPage, "Auto size",
                                                        "Resize region to exactly fit text"),
    HotKeyCharRow<QelPrompt>(property::promptHotKeyChar, promptPage, "Hot key character (ALT+)"),
    // Unlike a button's, any index is kept.
    HotKeyIndexRow<QelPrompt>(property::promptHotKeyIndex, promptPage, "Zero based index of character to underline")
        .OnChanged(nullptr),
    Choice<&QelPrompt::HzJustify, &QelPrompt::SetHzJustify>(property::promptHzJustify, promptPage, "Hz justify",
                                                            hzJustifyChoices,
                                                            "Horizontal justification within specified region"),
    Flag<&QelPrompt::TransparentBackground, &QelPrompt::SetTransparentBackground>(
        property::promptTransparent, promptPage, "Transparent background", "Show parent background through prompt"),
    Choice<&QelPrompt::VtJustify, &QelPrompt::SetVtJustify>(property::promptVtJustify, promptPage, "Vt justify",
                                                            vtJustifyChoices,
                                                            "Vertical justification within specified region"),
};

struct PromptDesign {
    using Base = QelPrompt;
    static constexpr DesignRules rules{.refitsOnSelect = true, .afterRead = LiftTextLimit<QelPrompt>};
    static QelPropertyList Properties() { return {WindowObjectProperties(), promptPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, new QelStringData("prompt"));
    }
};

} // namespace

PropertyTable StringProperties()
{
    return stringPropertyTable;
}

constinit const QelObjectConstructor NewDesignerString = Design<StringDesign>::New<>;
constinit const QelObjectConstructor NewDesignerFormattedString = Design<FormattedStringDesign>::New<>;
constinit const QelObjectConstructor NewDesignerText = Design<TextDesign>::New<>;
constinit const QelObjectConstructor NewDesignerPrompt = Design<PromptDesign>::New<>;

} // namespace qel::designer
