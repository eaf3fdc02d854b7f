/*
 * Holds the property rows common to window objects, with helpers by which other tables pick,
 * remove or fill rows. A row joins a getter and a setter on the object, and several setters
 * compare with the present value first, so that storing an untouched row changes nothing. The
 * region rows take more work: the sheet shows its numbers in the unit chosen there, while the
 * object keeps them in its own, so they are converted both ways as though the object stood in its
 * window. Choosing another unit at first rewrites only the numbers in the sheet; the object
 * follows when the row is stored.
 */
#include "designer/objects/family/common_properties.hpp"

#include "designer/objects/family/constraints.hpp"
#include "dialogs/help_topics.hpp"
#include "platform/devices/beep.hpp"

namespace qel::designer {
namespace {

using Object = QelWindowObject;

constexpr PropertyChoice regionTypeChoices[] = {
    {"Inside", QEL_INSIDE_REGION}, {"Available", QEL_AVAILABLE_REGION}, {"Outside", QEL_OUTSIDE_REGION}};
constexpr PropertyChoice coordinateTypeChoices[] = {
    {"Cell", QEL_CELL}, {"Minicell", QEL_MINICELL}, {"Pixel", QEL_PIXEL}};
// The two special entries pass through SignedByte just as GetFont does, so that a fetched font can
// be matched with its choice.
constexpr PropertyChoice fontChoices[] = {
    {"<default>", SignedByte(STYLE_DEFAULT)},
    {"<parent>", SignedByte(STYLE_PARENT)},
    {"Small", FONT_SMALL},
    {"Dialog", FONT_DIALOG},
    {"Application", FONT_APPLICATION},
    {"System", FONT_SYSTEM},
    {"Fixed", FONT_FIXED},
};

// --- Names

void Rename(Object& object, const QelIChar* name)
{
    // Expects an object with design support, which decides whether the name is acceptable. A
    // refusal leaves the old name and only beeps.
    if (!SupportOf(&object)->Rename(name))
        Beep();
}

QelIString GetDerivedName(Object& object)
{
    return DerivedName(object);
}

void Derive(Object& object, const QelIChar* name)
{
    if (!SetDerivedName(object, QelIString(View(name))))
        Beep();
}

// --- Texts and the application's fields

const QelIChar* GetText(Object& object)
{
    return object.Text();
}

void SetText(Object& object, const QelIChar* text)
{
    if (View(text) != View(object.Text()))
        object.SetText(text);
}

QelIString GetQuickTip(Object& object)
{
    // The row has a single line, so line breaks in the tip are shown as escapes and turned back by
    // SetQuickTip.
    return EscapeNewlines(object.QuickTip());
}

void SetQuickTip(Object& object, const QelIChar* text)
{
    // A null text is passed on as null and never reaches the conversion. The converted string is a
    // temporary that lasts until SetQuickTip has returned.
    object.SetQuickTip(text ? UnescapeNewlines(text).c_str() : nullptr);
}

void OfferHelpContexts(const PropertyExchange& exchange)
{
    OfferDirectory(exchange, helpDirectory);
}

const QelIChar* GetUserText(Object& object)
{
    return object.userText;
}

void SetUserText(Object& object, const QelIChar* text)
{
    object.userText = text;
}

template <std::uint16_t Object::*Field>
int GetWord(Object& object)
{
    return object.*Field;
}

template <std::uint16_t Object::*Field>
void SetWord(Object& object, int value)
{
    // Keeps the low 16 bits: 65536 becomes 0, 70000 becomes 4464 and -1 becomes 65535. GetWord
    // therefore always gives a number from 0 to 65535.
    object.*Field = static_cast<std::uint16_t>(value);
}

/// An option as the object itself has it, whatever its ancestors say.
template <bool (Object::*Option)(bool) const>
bool Own(Object& object)
{
    // A field in a disabled window would otherwise be fetched as disabled, and storing that answer
    // would disable the field itself.
    return (object.*Option)(false);
}

// --- Colours. Storing one gives the object a palette of its own, so only a change is stored.

int GetTextColor(Object& object)
{
    return SignedByte(object.TextColor());
}

void SetTextColor(Object& object, int color)
{
    // Compared through the getter, so that the present color has gone through SignedByte like the
    // number the sheet was given.
    if (color != GetTextColor(object))
        object.SetTextColor(color, COLOR_UNSET);
}

int GetBackgroundColor(Object& object)
{
    return SignedByte(object.BackgroundColor());
}

void SetBackgroundColor(Object& object, int color)
{
    if (color != GetBackgroundColor(object))
        object.SetBackgroundColor(color, COLOR_UNSET);
}

int GetFont(Object& object)
{
    return SignedByte(object.Font());
}

void SetFont(Object& object, int font)
{
    if (font != GetFont(object))
        object.SetFont(font);
}

// --- The region, in the unit that the sheet shows

QelCoordinateType UnitInSheet(Object& object)
{
    // The sheet may already show a unit that the object has not yet taken, and its numbers are in
    // that one. The object's own unit serves when no sheet shows it or the sheet has no such row.
    SheetView* sheet = SheetShowing(object);
    const QelPropertyValue* unit = sheet ? sheet->PropertyValue(property::coordinateType) : nullptr;
    return unit ? static_cast<QelCoordinateType>(unit->value) : object.CoordinateType();
}

/// A child leaves out the margins of its cells, and must do so while it is away from its window for an apply, too.
template <class Action>
void AsInItsWindow(Object& object, const Action& action)
{
    // During an apply the object has no parent, so HomeOf supplies the window it was taken from.
    // The earlier parent, null included, is put back afterwards, and the surrounding apply finds
    // the object as it left it.
    Object* parent = object.Parent();
    object.SetParent(parent ? parent : HomeOf(object));
    action();
    object.SetParent(parent);
}

// Works on its own copy of the region, so the object keeps its place; only its surroundings and
// unit matter to the result.
QelRegion Converted(Object& object, QelRegion region, QelCoordinateType type)
{
    AsInItsWindow(object, [&] { object.ConvertRegion(region, type); });
    return region;
}

QelRegion RegionInSheetUnit(Object& object)
{
    // A region that the parent's support has stored for this object comes first and is returned as
    // it stands, without a conversion.
    DesignerObjectSupport* parent = SupportOf(object.Parent());
    if (const QelRegion* storedRegion = parent ? parent->StoredRegionOf(object) : nullptr)
        return *storedRegion;

    const auto* window = ClassCast<QelWindow>(&object);
    // A window away from its normal place is described by the region it will return to, so that
    // its passing position is not stored as its design.
    const QelRegion region = window && window->AwayFromNormalPlace() ? window->RestoreRegion() : object.Region();
    return Converted(object, region, UnitInSheet(object));
}

template <Axis axis>
int GetStart(Object& object)
{
    return RegionInSheetUnit(object).Start(axis);
}

template <Axis axis>
int GetExtent(Object& object)
{
    return RegionInSheetUnit(object).Extent(axis);
}

// Only the edges that are meant move: the others need not lie on whole units.
template <Axis axis>
void SetStart(Object& object, int start)
{
    // The object is shifted by the difference between two converted starts instead of being set to
    // the converted number. Suppose a cell is 8 pixels wide and the object starts at pixel 83,
    // shown as cell 10. Changing 10 to 12 converts to 80 and 96, so the object moves 16 pixels to
    // 99 and keeps its odd 3 pixels. An unchanged number gives a shift of 0.
    const QelRegion present = RegionInSheetUnit(object);
    const QelRegion wanted =
        present.Moved(axis, std::clamp(start, -maxCoordinate, maxCoordinate) - present.Start(axis));
    const QelRegion region = object.Region();
    const auto startOf = [&](const QelRegion& each) {
        return Converted(object, each, region.coordinateType).Start(axis);
    };
    object.SetRegion(region.Moved(axis, startOf(wanted) - startOf(present)));
}

template <Axis axis>
void SetExtent(Object& object, int extent)
{
    QelRegion wanted = RegionInSheetUnit(object);
    // An unchanged extent returns here, since converting it there and back could round the far
    // edge to another place.
    if (extent == wanted.Extent(axis))
        return;
    // The end is the last unit inside the region, hence the 1 taken off: a start of 5 and an
    // extent of 10 end at 14. An extent of 0 puts the end one before the start.
    wanted.End(axis) = wanted.Start(axis) + std::clamp(extent, 0, maxCoordinate) - 1;

    QelRegion region = object.Region();
    // Only the far edge is taken from the converted region; the near one keeps its exact value in
    // the object's own unit.
    region.End(axis) = Converted(object, wanted, region.coordinateType).End(axis);
    object.SetRegion(region);
}

void SetCoordinateType(Object& object, QelCoordinateType type)
{
    // The earlier unit is remembered because the constraints are converted after the object has
    // given it up.
    const QelCoordinateType earlier = object.CoordinateType();
    // An object that is on show is left alone, as is one that has the unit already.
    if (type == earlier || object.Shown())
        return;

    // The setter changes the unit and keeps the numbers.
    AsInItsWindow(object, [&] { object.ConvertCoordinates(type); });
    QelWindow* home = HomeOf(object);
    // The constraints follow only if the object really took the unit, as its setter reports. They
    // are looked up in the home window by the object's number, so without such a window there are
    // none to convert.
    if (object.SetCoordinateType(type) == type && home)
        ConvertConstraints(*home, object.NumberID(), earlier, type);
}

// Runs when the unit is changed in the sheet. The four numbers are taken to be in the unit held by
// exchange.cell and are converted to the one the sheet now shows, so the cell has to carry the
// unit from before the change. The object's own region is not touched.
void ConvertRegionInSheet(const PropertyExchange& exchange)
{
    auto& object = exchange.As<Object>();
    SheetView* sheet = SheetShowing(object);
    if (!sheet)
        return;

    const auto value = [&](PropertyID id) {
        // The rows for left, top, width and height have to be in the sheet whenever this handler
        // is attached, because their values are read directly. The clamp keeps typed numbers
        // within the coordinate range before they are converted.
        return std::clamp(sheet->PropertyValue(id)->value, -maxCoordinate, maxCoordinate);
    };
    QelRegion region = QelRegion::Sized(value(property::left), value(property::top), value(property::width),
                                        value(property::height), static_cast<QelCoordinateType>(exchange.cell.value));
    object.ConvertRegion(region, UnitInSheet(object));
    // All four values were read before the first is written, so no new number enters the
    // conversion. The new cells carry a number and an empty text.
    sheet->SetPropertyValue(property::left, {{}, region.left});
    sheet->SetPropertyValue(property::top, {{}, region.top});
    sheet->SetPropertyValue(property::width, {{}, region.Width()});
    sheet->SetPropertyValue(property::height, {{}, region.Height()});
}

constexpr Axis across = Axis::Horizontal;
constexpr Axis down = Axis::Vertical;

// Other classes build on this table by merging rows with the same ids after it, as the typed
// fields do with their value row for property::text, or by merging removals, as they do for
// supportObject. Changing an id here therefore affects those lists too. Disabled, Noncurrent and
// Visible are read through Own, while the other flags use the object's getter directly.
constexpr QelPropertyDescriptor windowObjectPropertyTable[] = {
    Text<GetDerivedName, Derive>(property::derivedName, advancedPage, "Derived class name",
                                 "className, ClassName(), Read() required for class")
        .OnChoices(EditAsVariableName)
        .OnChanged(RefuseNonIdentifier<NamePlace::DerivedClass>),
    Flag<&Object::AcceptDrop, &Object::SetAcceptDrop>(property::acceptDrop, advancedPage, "Accept drop",
                                                      "Responds to S_*_DROP messages"),
    Flag<&Object::CopyDraggable, &Object::SetCopyDraggable>(property::copyDraggable, advancedPage, "Copy draggable",
                                                            "Can be duplicated by AcceptDrop() object"),
    Flag<&Object::LinkDraggable, &Object::SetLinkDraggable>(property::linkDraggable, advancedPage, "Link draggable",
                                                            "Can be linked by AcceptDrop() object (user hook)"),
    Flag<&Object::MoveDraggable, &Object::SetMoveDraggable>(property::moveDraggable, advancedPage, "Move draggable",
                                                            "Can be moved to AcceptDrop() object"),
    Flag<&Object::OSDraw, &Object::SetOSDraw>(property::osDraw, advancedPage, "OSDraw",
                                              "Native window system draws object, else Draw()"),
    Flag<&Object::ParentDrawBorder, &Object::SetParentDrawBorder>(
        property::parentDrawBorder, advancedPage, "Parent draw border", "Parent object draws this object's border"),
    Flag<&Object::ParentDrawFocus, &Object::SetParentDrawFocus>(
        property::parentDrawFocus, advancedPage, "Parent draw focus", "Parent object draws this object's focus rect"),
    Flag<&Object::ParentPalette, &Object::SetParentPalette>(property::parentPalette, advancedPage, "Parent palette",
                                                            "Use parent's palette (colors, font, fill)"),
    Flag<&Object::SupportObject, &Object::SetSupportObject>(property::supportObject, advancedPage, "Support object",
                                                            "Add to support list rather than normal child list"),

    Text<&Object::StringID, Rename>(property::stringID, generalPage, "StringID", "Alphanumeric object identification")
        .OnChoices(EditAsVariableName),
    Text<GetText, SetText>(property::text, generalPage, "Text", "Text to display on this object"),
    Name<&Object::HelpContext, &Object::SetHelpContext>(property::helpContext, generalPage, "Help context",
                                                        OfferHelpContexts,
                                                        "Help context stringID to find on user <help> press"),
    Text<&Object::HelpObjectTip, &Object::SetHelpObjectTip>(property::helpObjectTip, generalPage, "Help object tip",
                                                            "Help tip to display on QelHelpTips::HelpObject()"),
    Text<GetQuickTip, SetQuickTip>(property::quickTip, generalPage, "Quick tip",
                                   "Pop up quick tip to display when mouse enters obj"),
    HookName<&DesignerObjectSupport::userFunctionName, NamePlace::Function>(
        property::userFunction, generalPage, "User function name", "Name of EXTERN referenced global function"),
    HookName<&DesignerObjectSupport::userObjectName, NamePlace::Object>(
        property::userObject, generalPage, "User object", "User hook: reference to named class (void *)"),
    Text<GetUserText, SetUserText>(property::userText, generalPage, "User text", "User hook: string data (QelIChar)"),
    Number<GetWord<&Object::userFlags>, SetWord<&Object::userFlags>>(property::userFlags, generalPage, "User flags",
                                                                     "User hook: bit field data (16 bit unsigned int)"),
    Number<GetWord<&Object::userStatus>, SetWord<&Object::userStatus>>(property::userStatus, generalPage, "User status",
                                                                       "User hook: binary data (16 bit unsigned int)"),

    Choice<&Object::RegionType, &Object::SetRegionType>(property::regionType, regionPage, "Region type",
                                                        regionTypeChoices,
                                                        "Available region takes all available space"),
    Choice<&Object::CoordinateType, SetCoordinateType>(property::coordinateType, regionPage, "Coordinate type",
                                                       coordinateTypeChoices, "Coordinate system used by this object")
        .OnChanged(ConvertRegionInSheet),
    Number<GetStart<across>, SetStart<across>>(property::left, regionPage, "Left",
                                               "Left position coordinate in above units"),
    Number<GetStart<down>, SetStart<down>>(property::top, regionPage, "Top", "Top position coordinate in above units"),
    Number<GetExtent<across>, SetExtent<across>>(property::width, regionPage, "Width",
                                                 "Object width or interior (client) area of a window"),
    Number<GetExtent<down>, SetExtent<down>>(property::height, regionPage, "Height",
                                             "Object height or interior (client) area of window"),

    Choice<GetTextColor, SetTextColor>(property::textColor, presentationPage, "Text color", colorChoices,
                                       "Text color (index into colorTable[])"),
    Choice<GetBackgroundColor, SetBackgroundColor>(property::backgroundColor, presentationPage, "Background color",
                                                   colorChoices, "Background color (index into colorTable[])"),
    Choice<GetFont, SetFont>(property::font, presentationPage, "Font", fontChoices, "Font (index into fontTable[])"),
    Flag<&Object::Bordered, &Object::SetBordered>(property::bordered, presentationPage, "Bordered",
                                                  "Draw border around object (except window)"),
    Flag<Own<&Object::Disabled>, &Object::SetDisabled>(property::disabled, presentationPage, "Disabled",
                                                       "Object user interface is disabled"),
    Flag<Own<&Object::Noncurrent>, &Object::SetNoncurrent>(property::noncurrent, presentationPage, "Noncurrent",
                                                           "Object cannot gain keyboard focus"),
    Flag<&Object::Selected, &Object::SetSelected>(property::selected, presentationPage, "Selected",
                                                  "Object is initially Selected()"),
    Flag<Own<&Object::Visible>, &Object::SetVisible>(property::visible, presentationPage, "Visible",
                                                     "Object is visible"),
};

} // namespace

PropertyTable WindowObjectProperties()
{
    return windowObjectPropertyTable;
}

// Copies the wanted rows in the order of the table, not in that of the ids. An id that the table
// lacks is passed over, and one given twice still yields a single row.
std::vector<QelPropertyDescriptor> WindowObjectRows(std::initializer_list<PropertyID> ids)
{
    std::vector<QelPropertyDescriptor> rows;
    for (const QelPropertyDescriptor& row : windowObjectPropertyTable) {
        if (std::ranges::count(ids, row.propertyID) != 0)
            rows.push_back(row);
    }
    return rows;
}

// Makes a removal for each id that is not kept. With left, top and width as ids and top kept, the
// result removes left and width, in that order.
std::vector<QelPropertyDescriptor> RemovedRows(std::span<const PropertyID> ids, std::initializer_list<PropertyID> kept)
{
    std::vector<QelPropertyDescriptor> rows;
    for (const PropertyID id : ids) {
        if (std::ranges::count(kept, id) == 0)
            rows.push_back(Removed(id));
    }
    return rows;
}

QelWindow* HomeOf(QelWindowObject& object)
{
    const DesignerObjectSupport* support = SupportOf(&object);
    // The apply is asked only when the object has no parent, for then the object may be away from
    // its window and the OffScreen guard remembers where it belongs. In the other case the parent
    // itself is the answer, or null if it is not a window.
    const OffScreen* applying = support && !object.Parent() ? support->Applying() : nullptr;
    return applying ? applying->Parent() : ClassCast<QelWindow>(object.Parent());
}

void FetchCharacter(QelPropertyValue& cell, QelIChar character)
{
    // The zero character ends the string at once and so shows as an empty cell, which CharacterIn
    // turns back into zero.
    cell.text = QelIString(1, character).c_str();
}

QelIChar CharacterIn(const QelPropertyValue& cell)
{
    // A null text and an empty one both give the zero character, the latter because its first
    // character is the terminator.
    return cell.text ? *cell.text.Get() : '\0';
}

void ClampHotKeyIndex(const PropertyExchange& exchange)
{
    SheetView* sheet = SheetShowing(exchange.object);
    // Uses the id of the row that changed, so the same handler can serve any row that holds an
    // index into the object's text.
    const QelPropertyValue* index = sheet ? sheet->PropertyValue(exchange.id) : nullptr;
    const QelPropertyValue* text = sheet ? sheet->PropertyValue(property::text) : nullptr;
    if (!index || !text)
        return;

    const int length = static_cast<int>(View(TextUnlessNone(text->text)).size());
    // For the text "Save", of length 4, an index of 7 becomes 3. An empty text makes the upper
    // bound -1, so noHotKey may not be greater than that, as std::clamp needs its bounds in order.
    // The sheet is written to only when the number really changes.
    if (const int clamped = std::clamp(index->value, noHotKey, length - 1); clamped != index->value)
        sheet->SetPropertyValue(exchange.id, {{}, clamped});
}

} // namespace qel::designer
