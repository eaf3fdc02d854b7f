#include "designer/objects/controls/spin_control.hpp"

#include "controls/spin/spin_control.hpp"
#include "controls/string/formatted_string.hpp"
#include "designer/objects/controls/typed_fields.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "foundation/format/format.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/time_data.hpp"

#include <charconv>

namespace qel::designer {
namespace {

using Spin = QelSpinControl;

constexpr PropertyPage spinPage{370, "Spin"};

constexpr PropertyChoice fieldClassChoices[] = {
    {"QelInteger", ID_INTEGER}, {"QelReal", ID_REAL}, {"QelBignum", ID_BIGNUM},
    {"QelDate", ID_DATE},       {"QelTime", ID_TIME}, {"QelUTime", ID_UTIME},
};

/// The framework class of the spun field, whatever name the user has derived for it; 0 without a field.
QelClassID FieldClass(const Spin& spin)
{
    return spin.Field() ? BaseClassOf(*spin.Field()) : QelClassID{0};
}

// --- The delta, in the form that suits the field's class. A span of days counts from 0, so "00,01,0000" is one day.

/// How one class of field shows its delta in the sheet.
struct DeltaForm {
    QelClassID fieldClass;
    QelClassID dataClass;
    FieldKind kind;
    QelIString (*text)(const QelData& delta);
    QelData* (*read)(const QelIChar* text);
    QelData* (*first)();
    /// The masks of the editor, for the forms that are masked texts.
    const QelIChar* formatMask = nullptr;
    const QelIChar* deleteMask = nullptr;
};

/// The numbers of a text such as "01,02,0003", each after one separator.
std::vector<int> NumbersIn(const QelIChar* text, std::size_t count)
{
    const QelIStringView digits = View(text);
    const QelIChar* at = digits.data();
    const QelIChar* end = digits.data() + digits.size();
    std::vector<int> numbers(count);
    for (int& number : numbers) {
        at = std::from_chars(at, end, number).ptr;
        at += at == end ? 0 : 1;
    }
    return numbers;
}

template <class Data>
QelIString PlainText(const QelData& delta)
{
    return static_cast<const Data&>(delta).FormattedText();
}

/// Every digit of a real, which its field shows only as far as its output format goes.
QelIString ExactText(const QelData& delta)
{
    return static_cast<const QelRealData&>(delta).ExactText();
}

template <class Data>
QelData* ReadPlain(const QelIChar* text)
{
    return new Data(text);
}

QelIString DaysText(const QelData& delta)
{
    int year = 0;
    int month = 0;
    int day = 0;
    static_cast<const QelDateData&>(delta).Export(&year, &month, &day);
    return Sprintf("%02d,%02d,%04d", month - 1, day - 1, year - 1);
}

QelData* ReadDays(const QelIChar* text)
{
    const std::vector<int> n = NumbersIn(text, 3);
    auto* delta = new QelDateData;
    delta->SetZeroBased(n[2], n[0], n[1]);
    return delta;
}

QelIString TimeText(const QelData& delta)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    static_cast<const QelTimeData&>(delta).Export(&hour, &minute, &second, &millisecond);
    return Sprintf("%02d,%02d,%02d,%03d", hour, minute, second, millisecond);
}

QelData* ReadTime(const QelIChar* text)
{
    const std::vector<int> n = NumbersIn(text, 4);
    auto* delta = new QelTimeData;
    delta->SetTime(n[0], n[1], n[2], n[3]);
    return delta;
}

QelIString MomentText(const QelData& delta)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    static_cast<const QelUTimeData&>(delta).Export(&year, &month, &day, &hour, &minute, &second, &millisecond);
    return Sprintf("%02d,%02d,%04d %02d,%02d,%02d,%03d", month - 1, day - 1, year - 1, hour, minute, second,
                   millisecond);
}

QelData* ReadMoment(const QelIChar* text)
{
    const std::vector<int> n = NumbersIn(text, 7);
    auto* delta = new QelUTimeData;
    delta->SetZeroBased(n[2], n[0], n[1], n[3], n[4], n[5], n[6]);
    return delta;
}

template <class Data>
QelData* One()
{
    return new Data(1);
}

template <class Data>
QelData* OneTenth()
{
    return new Data(0.1);
}

QelData* OneDay()
{
    auto* day = new QelDateData;
    day->SetZeroBased(0, 0, 1);
    return day;
}

QelData* OneMinute()
{
    return new QelTimeData(0, 1, 0, 0);
}

QelData* OneDayOfMoments()
{
    auto* day = new QelUTimeData;
    day->SetZeroBased(0, 0, 1, 0, 0, 0, 0);
    return day;
}

const DeltaForm deltaForms[] = {
    {ID_INTEGER, ID_INTEGER_DATA, FieldKind::Integer, PlainText<QelIntegerData>, ReadPlain<QelIntegerData>,
     One<QelIntegerData>},
    {ID_DATE, ID_DATE_DATA, FieldKind::FormattedString, DaysText, ReadDays, OneDay, "NNLNNLNNNN", "mm,dd,yyyy"},
    {ID_TIME, ID_TIME_DATA, FieldKind::FormattedString, TimeText, ReadTime, OneMinute, "NNLNNLNNLNNN", "hh,MM,ss,KKK"},
    {ID_BIGNUM, ID_BIGNUM_DATA, FieldKind::Bignum, PlainText<QelBignumData>, ReadPlain<QelBignumData>,
     OneTenth<QelBignumData>},
    {ID_REAL, ID_REAL_DATA, FieldKind::Real, ExactText, ReadPlain<QelRealData>, OneTenth<QelRealData>},
    {ID_UTIME, ID_UTIME_DATA, FieldKind::FormattedString, MomentText, ReadMoment, OneDayOfMoments,
     "NNLNNLNNNNLNNLNNLNNLNNN", "mm,dd,yyyy hh,MM,ss,KKK"},
};

const DeltaForm* FormFor(QelClassID fieldClass)
{
    const auto* form = std::ranges::find(deltaForms, fieldClass, &DeltaForm::fieldClass);
    return form == std::end(deltaForms) ? nullptr : form;
}

/// Empty when there is no delta, or it is of another class than the form's, as while the field is being replaced.
QelIString DeltaText(const DeltaForm* form, const QelData* delta)
{
    return form && delta && delta->IsAClassID(form->dataClass) ? form->text(*delta) : QelIString();
}

void FetchDelta(const PropertyExchange& exchange)
{
    const auto& spin = exchange.As<Spin>();
    const DeltaForm* form = FormFor(FieldClass(spin));
    if (form)
        OfferRow(exchange, true, form->kind);
    exchange.cell.text = DeltaText(form, spin.DeltaData()).c_str();
}

void StoreDelta(const PropertyExchange& exchange)
{
    auto& spin = exchange.As<Spin>();
    const DeltaForm* form = FormFor(FieldClass(spin));
    // An unchanged delta keeps its data, and the name under which it is stored.
    if (form && (!spin.DeltaData() || View(exchange.cell.text) != DeltaText(form, spin.DeltaData())))
        spin.SetDeltaData(form->read(exchange.cell.text));
}

/// A class is chosen by its name; 0 for a name that is none of the choices.
QelClassID ChosenClass(const QelPropertyValue& cell)
{
    if (!cell.text)
        return static_cast<QelClassID>(cell.value);
    const auto* choice = std::ranges::find(fieldClassChoices, View(cell.text),
                                           [](const PropertyChoice& each) { return View(each.name); });
    return choice == std::end(fieldClassChoices) ? QelClassID{0} : static_cast<QelClassID>(choice->value);
}

/// The class that the sheet holds now, which may not have been applied yet.
QelClassID ClassInSheet(const PropertyExchange& exchange)
{
    SheetView* sheet = SheetShowing(exchange.object);
    const QelPropertyValue* chosen = sheet ? sheet->PropertyValue(property::spinFieldClass) : nullptr;
    return chosen ? ChosenClass(*chosen) : FieldClass(exchange.As<Spin>());
}

/// A date or time delta is typed into a masked field of its own shape.
void MaskDeltaEditor(const PropertyExchange& exchange)
{
    auto* editor = ClassCast<QelFormattedString>(exchange.editor);
    const DeltaForm* form = FormFor(ClassInSheet(exchange));
    if (!editor || !form || !form->formatMask)
        return;

    const OffScreen offScreen(*editor);
    editor->SetFormatMask(form->formatMask);
    editor->SetDeleteMask(form->deleteMask);
}

// --- The spun field's class

int GetFieldClass(Spin& spin)
{
    return FieldClass(spin);
}

void StoreFieldClass(const PropertyExchange& exchange)
{
    auto& spin = exchange.As<Spin>();
    const QelClassID fieldClass = ChosenClass(exchange.cell);
    if (fieldClass == FieldClass(spin))
        return;
    if (QelWindowObject* field = NewTypedDesignField(fieldClass))
        spin.Add(field);
}

void ShowFirstDelta(const PropertyExchange& exchange)
{
    SheetView* sheet = SheetShowing(exchange.object);
    const DeltaForm* form = FormFor(ClassInSheet(exchange));
    if (!sheet || !form)
        return;
    sheet->SetPropertyKind(property::spinDelta, form->kind);
    const std::unique_ptr<QelData> first(form->first());
    sheet->SetPropertyValue(property::spinDelta, {form->text(*first).c_str(), 0});
}

constexpr QelPropertyDescriptor spinPropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::text),
    Row(property::userFunction, generalPage, "User function", "Name of EXTERN referenced global function"),

    QelPropertyDescriptor{property::spinFieldClass, spinPage, "Spin object type", "Type of QelWindowObject to \"spin\"",
                          PropertyStyle::Choice, FieldKind::Combo, fieldClassChoices,
                          binding::FetchNumber<GetFieldClass>, StoreFieldClass}
        .OnChanged(ShowFirstDelta),
    Row(property::spinDelta, spinPage, "Delta", "Step value (granularity)")
        .EditedAs(FieldKind::Integer)
        .OnFetch(FetchDelta)
        .OnStore(StoreDelta)
        .OnChoices(MaskDeltaEditor),
    Flag<&Spin::ViewOnly, &Spin::SetViewOnly>(property::spinViewOnly, spinPage, "View only",
                                              "Prevent keyboard editing"),
    Flag<&Spin::Wrapped, &Spin::SetWrapped>(property::spinWrapped, spinPage, "Wrapped data",
                                            "Wrap values at minimum and maximum"),
};

/// Nothing is dropped onto it; its field is replaced through the sheet alone.
std::optional<QelEventType> SpinEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    if (code == S_SUBTRACT_OBJECT)
        return static_cast<Spin&>(object).Spin::Event(event);
    return std::nullopt;
}

struct SpinDesign {
    using Base = Spin;
    static constexpr DesignRules rules{.withholdsKeys = true, .ownEvent = SpinEvent};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(spinPropertyTable, {property::compareFunction}, {}, {property::parentPalette});
    }

    template <class Class>
    static Class* Make()
    {
        auto* spin = new Class(0, 0, 15, new QelIntegerData(1));
        spin->Add(NewTypedDesignField(ID_INTEGER));
        return spin;
    }
};

/// The one design class that writes itself at an apply: a field that the sheet has replaced is in the file and the
/// browser at once. The copy that takes an apply back writes itself as well, so the file holds the field on the screen.
class DesignerSpinControl : public Design<SpinDesign, DesignerSpinControl> {
    using Inherited = Design<SpinDesign, DesignerSpinControl>;

public:
    using Inherited::Inherited;

    QelEventType Event(const QelEvent& event) override
    {
        const QelEventType answer = Inherited::Event(event);
        if (InTestMode())
            return answer;
        if (event.type == D_APPLY_END)
            Rewrite();
        if (auto* const* replacement = event.type == D_UNDO_CHANGES ? ArgumentOf<QelWindowObject*>(event) : nullptr) {
            if (auto* copy = dynamic_cast<DesignerSpinControl*>(*replacement))
                copy->Rewrite();
        }
        return answer;
    }

private:
    void Rewrite()
    {
        QelDesignerPersistence* file = OpenFilePersistence();
        if (!file)
            return;
        const StoragePath path = PathOf(*this);
        file->Storage().ClearDirectory(path);
        file->WriteObject(*this, path.Directory());
        if (BrowserView* browser = OpenBrowser()) {
            browser->RefreshPath(path);
            browser->SelectPath(path);
        }
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerSpinControl = DesignerSpinControl::New<>;

} // namespace qel::designer
