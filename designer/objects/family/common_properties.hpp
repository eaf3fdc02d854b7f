#pragma once

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/protocol/property_rows.hpp"
#include "foundation/values/string_data.hpp"
#include "platform/display/display.hpp"

// The properties that every design object has, and what the tables of several classes share.

namespace qel::designer {

inline constexpr PropertyPage advancedPage{90, "Advanced"};
inline constexpr PropertyPage presentationPage{95, "Presentation"};
inline constexpr PropertyPage generalPage{96, "General"};

namespace property {
enum : PropertyID {
    bordered = 500,
    noncurrent = 501,
    disabled = 502,
    visible = 503,
    userFlags = 504,
    userStatus = 505,
    acceptDrop = 506,
    copyDraggable = 507,
    linkDraggable = 508,
    moveDraggable = 509,
    osDraw = 511,
    parentDrawBorder = 512,
    parentPalette = 513,
    parentDrawFocus = 514,
    selected = 515,
    helpObjectTip = 517,
    quickTip = 518,
    helpContext = 519,
    regionType = 520,
    backgroundColor = 521,
    font = 522,
    textColor = 523,
    text = 524,
    supportObject = 529,
    coordinateType = 530,
    userFunction = 558,
    stringID = 559,
    derivedName = 560,
    userText = 561,
    userObject = 562,
};
} // namespace property

inline constexpr PropertyChoice hzJustifyChoices[] = {{"Left", HZ_LEFT}, {"Right", HZ_RIGHT}, {"Center", HZ_CENTER}};
inline constexpr PropertyChoice vtJustifyChoices[] = {{"Top", VT_TOP}, {"Bottom", VT_BOTTOM}, {"Center", VT_CENTER}};

/// In the sheet a palette's bytes are signed.
constexpr int SignedByte(int byte)
{
    return static_cast<std::int8_t>(byte);
}

inline constexpr PropertyChoice colorChoices[] = {
    {"<default>", SignedByte(COLOR_DEFAULT)},
    {"<parent>", SignedByte(COLOR_PARENT)},
    {"Black", BLACK},
    {"Blue", BLUE},
    {"Green", GREEN},
    {"Cyan", CYAN},
    {"Red", RED},
    {"Magenta", MAGENTA},
    {"Brown", BROWN},
    {"Dark gray", DARK_GRAY},
    {"Light gray", LIGHT_GRAY},
    {"Light blue", LIGHT_BLUE},
    {"Light green", LIGHT_GREEN},
    {"Light cyan", LIGHT_CYAN},
    {"Light red", LIGHT_RED},
    {"Light magenta", LIGHT_MAGENTA},
    {"Yellow", YELLOW},
    {"White", WHITE},
};

/// No place or size that is typed into the sheet goes beyond this.
inline constexpr int maxCoordinate = 100000;

/// The table that every window object's properties begin with.
PropertyTable WindowObjectProperties();
/// Those of its rows, to show again what a further table has marked as not applying.
std::vector<QelPropertyDescriptor> WindowObjectRows(std::initializer_list<PropertyID> ids);
/// Rows that mark these as not applying, but for those that are `kept`.
std::vector<QelPropertyDescriptor> RemovedRows(std::span<const PropertyID> ids,
                                               std::initializer_list<PropertyID> kept = {});

/// The object's parent, or the one that it has left while properties are being applied to it.
QelWindow* HomeOf(QelWindowObject& object);

// A hot key is edited as a text of one character, or an empty one.
void FetchCharacter(QelPropertyValue& cell, QelIChar character);
QelIChar CharacterIn(const QelPropertyValue& cell);

/// Keeps the underline index of a hot key, just changed in the sheet, within the text that is about to be applied.
void ClampHotKeyIndex(const PropertyExchange& exchange);

/// The row of one of the names that a design object keeps for its hooks, which the generated code puts in that place.
template <OwnedText DesignerObjectSupport::*name, NamePlace place>
constexpr QelPropertyDescriptor HookName(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Row(id, page, label, help)
        .OnFetch([](const PropertyExchange& exchange) {
            exchange.cell.text = TextOrNone(SupportOf(&exchange.As<QelWindowObject>())->*name);
        })
        .OnStore([](const PropertyExchange& exchange) {
            // The generated program names the hook in C++.
            if (IsIdentifierOrNone<place>(exchange.cell.text))
                SupportOf(&exchange.As<QelWindowObject>())->*name = TextUnlessNone(exchange.cell.text);
        })
        .OnChanged(RefuseNonIdentifier<place>);
}

/// The two rows of the hot key of a class that has `HotKeyChar`, `HotKeyIndex` and `SetHotKey`.
template <class Class>
constexpr QelPropertyDescriptor HotKeyCharRow(PropertyID id, PropertyPage page, const QelIChar* help)
{
    return Row(id, page, "Hot key char", help)
        .OnFetch(
            [](const PropertyExchange& exchange) { FetchCharacter(exchange.cell, exchange.As<Class>().HotKeyChar()); })
        .OnStore([](const PropertyExchange& exchange) {
            exchange.As<Class>().SetHotKey(CharacterIn(exchange.cell), exchange.As<Class>().HotKeyIndex());
        });
}

template <class Class>
constexpr QelPropertyDescriptor HotKeyIndexRow(PropertyID id, PropertyPage page, const QelIChar* help)
{
    return Row(id, page, "Hot key index", help)
        .EditedAs(FieldKind::Spin)
        .OnFetch(binding::FetchNumber<&Class::HotKeyIndex>)
        .OnStore([](const PropertyExchange& exchange) {
            exchange.As<Class>().SetHotKey(exchange.As<Class>().HotKeyChar(), exchange.cell.value);
        })
        .OnChanged(ClampHotKeyIndex);
}

/// Offers the names of the open file's data objects of that class.
template <class Data>
void OfferStored(const PropertyExchange& exchange)
{
    OfferDirectory(exchange, Data::className);
}

/// For `DesignRules::afterCopy`, in a class that has `BitmapData`.
template <class Class>
void ShareBitmap(QelWindowObject& copy, const QelWindowObject& source)
{
    if (auto* picture = static_cast<const Class&>(source).BitmapData())
        static_cast<Class&>(copy).SetBitmapData(picture);
}

/// For `DesignRules::afterRead`, in a class whose text has string data of its own: the text may be of any length.
template <class Class>
void LiftTextLimit(QelWindowObject& object)
{
    if (QelStringData* text = static_cast<Class&>(object).StringData())
        text->SetMaxLength(QelStringData::noLimit);
}

/// The name of a data object that may be missing.
inline const QelIChar* NameOf(const QelElement* data)
{
    return data ? data->StringID() : nullptr;
}

/// The open file's data object of that name, newly read; null for no name. What has that name already is kept.
template <class Data>
Data* StoredData(const QelIChar* name, Data* present = nullptr)
{
    if (present && View(name) == View(present->StringID()))
        return present;
    QelDesignerPersistence* file = OpenFilePersistence();
    return name && file ? new Data(name, *file) : nullptr;
}

} // namespace qel::designer
