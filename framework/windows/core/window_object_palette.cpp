// How an object's colours and font are found.

#include "windows/core/window_object.hpp"

#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Works out an object's colours and font by laying palettes over one another, nearest source
// first. A palette starts out unset and a source fills only what is still unset, so the earlier
// source wins. LogicalPalette climbs from the object through its parents to the window manager,
// while OwnPalette stops at the object and serves the simple getters. The setters go through
// EditPalette, and replacing the whole palette data ends in PaletteNotify. This table is what the
// base class falls back on, with its catch-all row last.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
};

/// One of the seven values of a palette, and the three that it holds in place of a real one.
struct Component {
    std::uint8_t QelPaletteStruct::*field;
    std::uint8_t unset;
    std::uint8_t byDefault;
    std::uint8_t fromParent;
};

constexpr Component Style(std::uint8_t QelPaletteStruct::*field)
{
    return {field, STYLE_UNSET, STYLE_DEFAULT, STYLE_PARENT};
}

constexpr Component Color(std::uint8_t QelPaletteStruct::*field)
{
    return {field, COLOR_UNSET, COLOR_DEFAULT, COLOR_PARENT};
}

// The helpers below see a palette only through this table, so a value left out of it would never
// be filled or reset.
constexpr Component components[] = {
    Style(&QelPaletteStruct::lineStyle),      Style(&QelPaletteStruct::fillPattern),
    Color(&QelPaletteStruct::foreground),     Color(&QelPaletteStruct::background),
    Color(&QelPaletteStruct::monoForeground), Color(&QelPaletteStruct::monoBackground),
    Style(&QelPaletteStruct::font),
};

using Placeholder = std::uint8_t Component::*;

bool HasAny(const QelPaletteStruct& palette, Placeholder placeholder)
{
    for (const Component& component : components) {
        if (palette.*component.field == component.*placeholder)
            return true;
    }
    return false;
}

void Unset(QelPaletteStruct& palette, Placeholder placeholder)
{
    for (const Component& component : components) {
        if (palette.*component.field == component.*placeholder)
            palette.*component.field = component.unset;
    }
}

// A null source changes nothing. A placeholder such as COLOR_PARENT is copied like a real value
// and then counts as set, which keeps later sources from replacing it.
void FillUnset(QelPaletteStruct& palette, const QelPaletteEntry* source)
{
    for (const Component& component : components) {
        if (source && palette.*component.field == component.unset)
            palette.*component.field = source->palette.*component.field;
    }
}

int Report(int color, int monoColor, int* colorOut, int* monoColorOut)
{
    if (colorOut)
        *colorOut = color;
    if (monoColorOut)
        *monoColorOut = monoColor;
    return color;
}

} // namespace

// Each turn of the loop asks one object, then moves to its parent, and stops early once nothing is
// unset. If the window manager has been asked too, what is still unset is returned that way.
QelPaletteStruct QelWindowObject::LogicalPalette(QelPaletteType type, QelPaletteState state) const
{
    QelPaletteStruct palette;
    for (const QelWindowObject* object = this; object && HasAny(palette, &Component::unset);) {
        if (object->paletteData)
            FillUnset(palette, MatchPalette(object->paletteData->PaletteTable(), type, state));
        // The object's own table was asked first, so the class palette only fills gaps. With
        // parentPalette set it is passed over, and the gaps go to the parent.
        if (!object->parentPalette)
            FillUnset(palette, object->MapPalette(type, state));
        // Shown() asks about the object the search began with, not the one reached. While that one
        // is not shown, default placeholders stay in the result and count as set.
        if (Shown() && HasAny(palette, &Component::byDefault))
            object->MapDefaultPalette(palette, type, state);
        // This has to follow both fills. If the object's table gives COLOR_PARENT as the
        // background, the class palette cannot overwrite it; here it becomes COLOR_UNSET, and the
        // next object up supplies the colour.
        Unset(palette, &Component::fromParent);

        if (object == windowManager)
            break;
        object = object->parent ? object->parent : windowManager;
    }
    return palette;
}

// Takes one state from each of four pairs. Active depends on the root's focus, focused on the
// object's own, so an object without focus inside a focused root is active and unfocused.
QelPaletteState QelWindowObject::PaletteState() const
{
    const QelWindowObject* root = const_cast<QelWindowObject*>(this)->RootObject();
    return (root->focus ? STATE_ACTIVE : STATE_INACTIVE) | (focus ? STATE_FOCUSED : STATE_UNFOCUSED) |
           (selected ? STATE_SELECTED : STATE_UNSELECTED) | (Disabled(true) ? STATE_DISABLED : STATE_ENABLED);
}

const QelPaletteEntry* QelWindowObject::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

const QelPaletteEntry* QelWindowObject::LookupPalette(const QelPaletteEntry* table, QelPaletteType type,
                                                      QelPaletteState state, const QelPaletteEntry* inherited)
{
    const QelPaletteEntry* row = MatchPalette(table, type, state);
    return row ? row : inherited;
}

// The base class has no defaults of its own: it unsets them after the class palette has had its
// turn, so the next object up fills them.
void QelWindowObject::MapDefaultPalette(QelPaletteStruct& palette, QelPaletteType, QelPaletteState) const
{
    Unset(palette, &Component::byDefault);
}

int QelWindowObject::PaletteChanged(QelPaletteType, QelPaletteState)
{
    if (Shown())
        Send(S_REDISPLAY);
    return 0;
}

void QelWindowObject::PaletteNotify()
{
    constexpr QelPaletteState everyState = 0xFFFF;
    PaletteChanged(PALETTE_ANY, everyState);
}

QelPaletteData* QelWindowObject::SetPaletteData(QelPaletteData* data)
{
    // The new data must be in place before the notification, because the redisplay may look
    // colours up again.
    paletteData.Reset(data);
    PaletteNotify();
    return data;
}

// Looks at the normal state only and ignores both the parents and parentPalette. Placeholders are
// not resolved, so a getter can return COLOR_PARENT itself.
QelPaletteStruct QelWindowObject::OwnPalette(QelPaletteType type) const
{
    QelPaletteStruct palette;
    if (paletteData)
        FillUnset(palette, MatchPalette(paletteData->PaletteTable(), type, STATE_NORMAL));
    FillUnset(palette, MapPalette(type, STATE_NORMAL));
    return palette;
}

int QelWindowObject::BackgroundColor(int* color, int* monoColor) const
{
    const QelPaletteStruct palette = OwnPalette(PALETTE_BACKGROUND);
    return Report(palette.background, palette.monoBackground, color, monoColor);
}

int QelWindowObject::TextColor(int* color, int* monoColor) const
{
    const QelPaletteStruct palette = OwnPalette(PALETTE_TEXT);
    return Report(palette.foreground, palette.monoForeground, color, monoColor);
}

int QelWindowObject::Font() const
{
    return OwnPalette(PALETTE_TEXT).font;
}

int QelWindowObject::SetBackgroundColor(int color, int monoColor)
{
    EditPalette(PALETTE_BACKGROUND, STATE_ANY, [&](QelPaletteStruct& palette) {
        palette.background = color;
        palette.monoBackground = monoColor;
    });
    return color;
}

// Edits the enabled state only, unlike the background, which is set for any state.
int QelWindowObject::SetTextColor(int color, int monoColor)
{
    EditPalette(PALETTE_TEXT, STATE_ENABLED, [&](QelPaletteStruct& palette) {
        palette.foreground = color;
        palette.monoForeground = monoColor;
    });
    return color;
}

int QelWindowObject::SetFont(int font)
{
    // SetTextColor edits the enabled entry, so the font goes there as well as into the one for any
    // state.
    for (const QelPaletteState state : {STATE_ENABLED, STATE_ANY})
        EditPalette(PALETTE_TEXT, state, [&](QelPaletteStruct& palette) { palette.font = font; });
    return font;
}

} // namespace qel
