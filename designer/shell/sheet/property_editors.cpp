/*
 * Builds the control for one row of the property sheet and moves the row's value into and out of
 * it. NewPropertyEditor picks the control by field kind, LoadEditor fills it from the cell, and
 * ReadEditor turns its contents back into a cell, falling back on the given one where the control
 * has nothing to offer. ConfirmEditor has typed input checked. Loading and reading both branch on
 * the class of the control, so a new kind of editor has to fit both.
 */
#include "designer/shell/sheet/property_editors.hpp"

#include "controls/spin/spin_control.hpp"
#include "controls/string/formatted_string.hpp"
#include "controls/typed/date_fields.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/protocol/codes.hpp"
#include "designer/protocol/property_rows.hpp"
#include "foundation/text/text.hpp"
#include "windows/button/button.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <charconv>

namespace qel::designer {
namespace {

constexpr int maxTextLength = 256;
constexpr const QelIChar* ellipsis = "...";

// In cells. The row gives an editor its real place.
constexpr int editorWidth = 20;
constexpr int listHeight = 3;

QelWindowObject* NewSpinEditor()
{
    auto* spin = new QelSpinControl(0, 0, editorWidth, new QelIntegerData(1));
    spin->Add(new QelInteger(0, 0, editorWidth, 0));
    return spin;
}

QelWindowObject* NewEllipsisButton()
{
    auto* button = new QelButton(0, 0, editorWidth, 1, ellipsis);
    button->SetAutoSize(false);
    button->SetAllowDefault(false);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(D_PROPERTY_EDIT);
    return button;
}

int MessageValue(QelWindowObject& item)
{
    const auto* button = ClassCast<QelButton>(&item);
    return button ? button->SendMessageValue() : 0;
}

template <class Test>
QelWindowObject* FindItem(QelComboBox& combo, const Test& test)
{
    // The first match wins, so of two choices with the same text or value the later one is not
    // found.
    for (QelWindowObject* item : combo.Items()) {
        if (test(*item))
            return item;
    }
    return nullptr;
}

QelWindowObject* ItemWithText(QelComboBox& combo, const QelIChar* text)
{
    return FindItem(combo, [&](QelWindowObject& item) { return View(item.Text()) == View(text); });
}

QelWindowObject* ItemWithValue(QelComboBox& combo, int value)
{
    return FindItem(combo, [&](QelWindowObject& item) { return MessageValue(item) == value; });
}

void LoadCombo(QelComboBox& combo, PropertyStyle style, const QelPropertyValue& cell)
{
    QelWindowObject* item =
        style == PropertyStyle::Text ? ItemWithText(combo, cell.text) : ItemWithValue(combo, cell.value);
    // With no matching item the current item is set to null, so a value outside the choices shows
    // none of them as chosen.
    combo.Items().SetCurrent(item);
    if (item)
        item->SetSelected(true);
}

/// 0 for a text that begins with no number.
std::int32_t DecimalValue(QelIStringView text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so they are skipped: " +12" gives
    // 12. For a text of blanks alone find_first_not_of answers npos, which min cuts down to the
    // text's length. A number too large for 32 bits leaves the value at 0.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QelPropertyValue ReadCombo(QelComboBox& combo, PropertyStyle style, QelPropertyValue cell)
{
    if (!combo.Text())
        return cell;

    cell.text = combo.Text();
    if (style != PropertyStyle::Text) {
        // A text that names no choice is read as a number, so "42" yields 42 even when no item is
        // called that.
        QelWindowObject* item = ItemWithText(combo, cell.text);
        cell.value = item ? MessageValue(*item) : DecimalValue(View(cell.text));
    }
    return cell;
}

/// The editor itself, or the one inside a spin control; null when nothing is typed into it.
QelString* EntryField(QelWindowObject& editor)
{
    const auto* spin = ClassCast<QelSpinControl>(&editor);
    return ClassCast<QelString>(spin ? spin->Field() : &editor);
}

QelInteger* SpunNumber(QelWindowObject& editor)
{
    // Only a number inside a spin control qualifies; a plain integer field gives null here and is
    // handled by its text.
    return editor.IsAClassID(ID_SPIN_CONTROL) ? ClassCast<QelInteger>(EntryField(editor)) : nullptr;
}

/// Every digit that was typed, which the field itself shows only as far as its format goes.
QelPropertyValue ReadReal(QelReal& real, const QelPropertyValue& cell)
{
    real.ParseText();
    real.FormatText();
    return {real.RealData()->ExactText().c_str(), cell.value};
}

} // namespace

QelIString ShownText(const QelPropertyDescriptor& property, const QelPropertyValue& cell)
{
    if (property.fieldKind == FieldKind::Button)
        return ellipsis;
    // A spin row counts as a number whatever its style. A cell without text and with value 7 shows
    // as "7"; a cell with text shows that text, even if it also has a value.
    const bool isNumber = property.style != PropertyStyle::Text || property.fieldKind == FieldKind::Spin;
    return !cell.text && isNumber ? IntegerToText(cell.value) : QelIString(View(cell.text));
}

QelPropertyCombo::QelPropertyCombo(PropertyChoices choices) : QelComboBox(0, 0, editorWidth, listHeight)
{
    QelComboBox::SetViewOnly(true);
    QelComboBox::Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    // The value given to an item here is the one that LoadCombo and ReadCombo look for through
    // MessageValue.
    for (const PropertyChoice& choice : choices)
        QelComboBox::Add(NewChoiceItem(choice.name, choice.value));
}

QelWindowObject* NewPropertyEditor(const QelPropertyDescriptor& property)
{
    switch (property.fieldKind) {
    case FieldKind::Date: return new QelDate(0, 0, editorWidth);
    case FieldKind::FormattedString: return new QelFormattedString(0, 0, editorWidth);
    case FieldKind::Integer: return new QelInteger(0, 0, editorWidth);
    case FieldKind::UTime: return new QelUTime(0, 0, editorWidth);
    case FieldKind::Real: return new QelReal(0, 0, editorWidth);
    case FieldKind::String: return new QelString(0, 0, editorWidth, "", maxTextLength);
    case FieldKind::Time: return new QelTime(0, 0, editorWidth);
    case FieldKind::Bignum: return new QelBignum(0, 0, editorWidth);
    case FieldKind::Combo: return new QelPropertyCombo(property.choices);
    case FieldKind::Spin: return NewSpinEditor();
    case FieldKind::Button: return NewEllipsisButton();
    case FieldKind::Removed: break;
    }
    return nullptr;
}

void LoadEditor(QelWindowObject& editor, const QelPropertyDescriptor& property, const QelPropertyValue& cell)
{
    const QelIString text = ShownText(property, cell);
    // The order of the tests matters: EntryField also reaches the number inside a spin control, so
    // SpunNumber must come first for the value to be set rather than the text.
    if (auto* combo = ClassCast<QelComboBox>(&editor))
        LoadCombo(*combo, property.style, cell);
    else if (QelInteger* number = SpunNumber(editor))
        number->SetValue(cell.value);
    else if (auto* masked = ClassCast<QelFormattedString>(&editor))
        masked->SetFormattedData(new QelStringData(text.c_str(), maxTextLength));
    else if (QelString* field = EntryField(editor))
        field->SetText(text.c_str());
}

QelPropertyValue ReadEditor(QelWindowObject& editor, PropertyStyle style, QelPropertyValue cell)
{
    if (auto* combo = ClassCast<QelComboBox>(&editor))
        return ReadCombo(*combo, style, std::move(cell));
    if (const auto* masked = ClassCast<QelFormattedString>(&editor))
        return {masked->FormattedData()->Text(), cell.value};

    // A button ends here: nothing can be typed into it, so the cell goes back unchanged.
    QelString* field = EntryField(editor);
    if (!field)
        return cell;
    if (auto* real = ClassCast<QelReal>(field))
        return ReadReal(*real, cell);
    // A typed field then shows its value, whether or not the text has given it a new one.
    if (field->ClassID() != ID_STRING)
        field->SetText(OwnedText(field->Text()));
    // The cell gets no text, so ShownText falls back on the number.
    if (QelInteger* number = SpunNumber(editor))
        return {{}, number->Value()};
    return {field->Text(), cell.value};
}

bool ConfirmEditor(QelWindowObject& editor)
{
    // An editor without an entry field passes unchecked. Otherwise the field judges its own text
    // on L_SELECT, and any answer but ERROR_NONE counts as a refusal.
    QelString* field = EntryField(editor);
    return !field || field->Send(L_SELECT) == ERROR_NONE;
}

} // namespace qel::designer
