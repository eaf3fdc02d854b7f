/*
 * Supplies functions that property rows bind to: they turn values into what the sheet shows and
 * back, fill choice editors, and refuse text that the generated code could not use. Each refusal
 * pairs a predicate, which can also be asked by itself, with a function that runs once the sheet
 * has the new text. That function applies the predicate and, if it fails, restores the earlier
 * value and reports the reason.
 */
#include "designer/protocol/property_rows.hpp"

#include "containers/lists/combo_box.hpp"
#include "controls/string/string.hpp"
#include "designer/protocol/cpp_names.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/off_screen.hpp"
#include "designer/protocol/questions.hpp"
#include "foundation/format/format.hpp"
#include "windows/button/button.hpp"

namespace qel::designer {
namespace {

constexpr int choiceItemWidth = 30;

QelIString Replaced(QelIStringView text, QelIStringView from, QelIStringView to)
{
    QelIString result;
    // Each match is cut off together with what precedes it, so text that was put in is not
    // searched again. Replacing "-" by "+" in "a-b-c" appends "a+" and "b+" here, and the rest,
    // "c", below. An empty `from` would match at 0 without end.
    for (std::size_t found = 0; (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

/// Gives the row its earlier value back, and tells why the text typed into it was refused.
void Refuse(const PropertyExchange& exchange, const QelIChar* reason, bool (*accepts)(const QelIChar* text))
{
    SheetView* sheet = SheetShowing(exchange.object);
    const QelPropertyValue* typed = sheet ? sheet->PropertyValue(exchange.id) : nullptr;
    if (!typed || accepts(typed->text))
        return;

    // The message is made before the cell is restored, because the typed text is read through a
    // pointer to the sheet's own value.
    const QelIString message = Sprintf(reason, typed->text.Get());
    // The sheet's cell goes back first: the message's loop may redraw the row.
    sheet->SetPropertyValue(exchange.id, exchange.cell);
    ReportError(message.c_str());
}

// The window that reports a refusal wraps its lines; a reason breaks only between its sentences.
constexpr const QelIChar* nonIdentifierReason =
    "\"%s\" cannot be a name in the generated C++ program.\n"
    "A name begins with a letter or \"_\", holds only letters, digits and \"_\", is not a C++ keyword, and is not one "
    "that the framework or the generated code uses already.";

} // namespace

void FetchChoice(QelPropertyValue& cell, PropertyChoices choices, int value)
{
    const auto choice = std::ranges::find(choices, value, &PropertyChoice::value);
    // A number that no choice has is kept with a null text, so storing the row unchanged writes
    // the same number back. With the flag choices, 1 gives "True" and 2 gives no text but still 2.
    cell = {choice == choices.end() ? nullptr : choice->name, value};
}

OwnedText TextOrNone(const QelIChar* text)
{
    return IsEmpty(text) ? noneText : text;
}

const QelIChar* TextUnlessNone(const QelIChar* text)
{
    return IsEmpty(text) || View(text) == noneText ? nullptr : text;
}

QelIString EscapeNewlines(const QelIChar* text)
{
    return Replaced(View(text), "\n", "\\n");
}

QelIString UnescapeNewlines(const QelIChar* text)
{
    return Replaced(View(text), "\\n", "\n");
}

void EditAsVariableName(const PropertyExchange& exchange)
{
    auto* field = ClassCast<QelString>(exchange.editor);
    if (field && !field->VariableName()) {
        // The field takes this option only while it is out of its window, and the end of the block
        // puts it back. A field that has the option already is not taken out at all.
        const OffScreen offScreen(*field);
        field->SetVariableName(true);
    }
}

template <NamePlace place>
bool IsIdentifierOrNone(const QelIChar* text)
{
    const QelIChar* name = TextUnlessNone(text);
    // No name at all is accepted. Without a host only the spelling is tested, since the host is
    // what knows the names in use at that place.
    return IsEmpty(name) || (IsCppIdentifier(View(name)) && !(designerHost && designerHost->NameInUse(name, place)));
}

template <NamePlace place>
void RefuseNonIdentifier(const PropertyExchange& exchange)
{
    Refuse(exchange, nonIdentifierReason, IsIdentifierOrNone<place>);
}

// The template bodies are in this source file alone, so other files can link only to the places
// listed here. A further place needs a line in both groups.
template bool IsIdentifierOrNone<NamePlace::Function>(const QelIChar* text);
template bool IsIdentifierOrNone<NamePlace::Object>(const QelIChar* text);
template bool IsIdentifierOrNone<NamePlace::Class>(const QelIChar* text);
template bool IsIdentifierOrNone<NamePlace::DerivedClass>(const QelIChar* text);
template void RefuseNonIdentifier<NamePlace::Function>(const PropertyExchange& exchange);
template void RefuseNonIdentifier<NamePlace::Object>(const PropertyExchange& exchange);
template void RefuseNonIdentifier<NamePlace::Class>(const PropertyExchange& exchange);
template void RefuseNonIdentifier<NamePlace::DerivedClass>(const PropertyExchange& exchange);

bool IsNewClassNameOrNone(const QelIChar* text)
{
    const QelDesignerPersistence* file = OpenFilePersistence();
    // With a file open, the name must also differ from those of the classes that it derives;
    // otherwise the identifier test decides alone.
    return IsIdentifierOrNone<NamePlace::Class>(text) && !(file && file->FindDerivedClass(TextUnlessNone(text)));
}

void RefuseNonNewClassName(const PropertyExchange& exchange)
{
    Refuse(exchange, nonIdentifierReason, IsNewClassNameOrNone);
}

bool IsIncludableOrNone(const QelIChar* text)
{
    return CanBeIncluded(View(TextUnlessNone(text)));
}

void RefuseUnincludable(const PropertyExchange& exchange)
{
    Refuse(exchange,
           "\"%s\" cannot name the generated files.\n"
           "The generated code includes them by their name between quotes, so that it holds no quote and no line "
           "break.",
           IsIncludableOrNone);
}

void OfferNames(const PropertyExchange& exchange, const std::vector<QelIString>& names)
{
    auto* list = ClassCast<QelComboBox>(exchange.editor);
    // An editor of another kind is left as it is.
    if (!list)
        return;

    list->SetAutoSort(true);
    list->Destroy();
    list->Add(NewChoiceItem(noneText));
    for (const QelIString& name : names)
        list->Add(NewChoiceItem(name.c_str()));
}

void OfferDirectory(const PropertyExchange& exchange, const QelIChar* directory)
{
    std::vector<QelIString> names;
    if (QelDesignerPersistence* file = OpenFilePersistence()) {
        for (const StoredEntry& entry : file->Storage().Entries({directory}))
            names.push_back(entry.name);
    }
    OfferNames(exchange, names);
}

QelWindowObject* NewChoiceItem(const QelIChar* text, int value)
{
    auto* item = new QelButton(0, 0, choiceItemWidth, 1, text, nullptr, QEL_FLAT_BUTTON);
    item->SetHzJustify(HZ_LEFT);
    item->SetAutoSize(false);
    item->SetBordered(false);
    // The item carries its number here. Items made by OfferNames all carry the default 0, so only
    // their text tells them apart.
    item->SetSendMessageValue(value);
    return item;
}

void EditInExtendedEditor(const PropertyExchange& exchange)
{
    // The marker opens as an empty text, so that it is not edited as if it were content. If no
    // sheet shows the object, nothing opens.
    const QelIChar* text = TextUnlessNone(exchange.cell.text);
    if (SheetView* sheet = SheetShowing(exchange.object))
        sheet->OpenExtendedEditor(exchange.id, text ? text : "", exchange.object.StringID(), false);
}

} // namespace qel::designer
