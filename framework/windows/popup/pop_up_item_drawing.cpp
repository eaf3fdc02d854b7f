// How a pop-up item is sized and drawn.

#include "windows/popup/pop_up_item.hpp"

#include "foundation/i18n/static_release.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE, FONT_SMALL)},
    {PALETTE_TEXT, STATE_FOCUSED, SolidPalette(WHITE, WHITE, FONT_SMALL)},
    {PALETTE_BACKGROUND, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY, FONT_SMALL)},
    {PALETTE_BACKGROUND | PALETTE_BUTTON, STATE_FOCUSED, SolidPalette(WHITE, BLUE, FONT_SMALL)},
    {PALETTE_BUTTON, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_SMALL}},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE, FONT_SMALL)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK, FONT_SMALL)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY, FONT_SMALL)},
};

// clang-format off
constexpr Picture checkPicture{
    "........K",
    "........K",
    ".......KK",
    ".......K.",
    "......KK.",
    ".K....K..",
    "KKK..KK..",
    "..KK.K...",
    "...KKK...",
    "....K....",
};

constexpr Picture currentCheckPicture{
    "........W",
    "........W",
    ".......WW",
    ".......W.",
    "......WW.",
    ".W....W..",
    "WWW..WW..",
    "..WW.W...",
    "...WWW...",
    "....W....",
};

constexpr Picture arrowPicture{
    "K....",
    "KK...",
    "KKK..",
    "KKKK.",
    "KKKKK",
    "KKKK.",
    "KKK..",
    "KK...",
    "K....",
};

constexpr Picture currentArrowPicture{
    "W....",
    "WW...",
    "WWW..",
    "WWWW.",
    "WWWWW",
    "WWWW.",
    "WWW..",
    "WW...",
    "W....",
};
// clang-format on

struct ItemImages {
    SharedBitmap popupCheck{checkPicture};
    SharedBitmap popupCheckCurrent{currentCheckPicture};
    SharedBitmap popupArrow{arrowPicture};
    SharedBitmap popupArrowCurrent{currentArrowPicture};
};

constexpr int sideMargin = 4;   // in pixels
constexpr int checkColumns = 2; // in cells, before the text
constexpr int shortcutGap = 3;  // in cells, at least, between a command and its key

/// An item's text is a command and, after a tab, the key that gives it.
struct ItemText {
    explicit ItemText(const QelIChar* text) : command(View(text))
    {
        if (const std::size_t tab = command.find('\t'); tab != QelIString::npos) {
            shortcut = command.substr(tab + 1);
            command.resize(tab);
        }
    }

    QelIString command;
    QelIString shortcut;
};

void DrawCentered(QelBitmapData& image, int left, const QelRegion& area)
{
    QelGlobals::display->Bitmap(left, area.top + (area.Height() - image.Height()) / 2, image.Bitmap());
}

} // namespace

QelEventType QelPopUpItem::ComputeSize(const QelEvent& event)
{
    MenuItem::Event(event);
    if (itemType == QEL_SEPARATOR_ITEM) {
        region.right = region.left;
        region.bottom = region.top + display->cellHeight / 2;
        return S_COMPUTE_SIZE;
    }

    UseTextPalette(STATE_ANY);
    const ItemText text(Text());
    const QelRegion command = display->TextSize(text.command.c_str());
    region.bottom = region.top + command.Height();
    region.right = region.left + command.Width() + display->cellHeight;
    if (!text.shortcut.empty())
        region.right += shortcutGap * display->cellWidth + display->TextSize(text.shortcut.c_str()).Width();
    if (HasItems())
        region.right += display->cellHeight / 2;
    return S_COMPUTE_SIZE;
}

QelEventType QelPopUpItem::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    QelRegion area = pass.region;
    // The line that two items share is the lower one's, whichever is painted last.
    if (Next() && Next()->Visible())
        DrawingPass::NarrowClip({area.left, area.top, area.right, area.bottom - 1});
    DrawBackground(area, code);
    if (itemType == QEL_SEPARATOR_ITEM) {
        DrawSeparator(area);
        return code;
    }

    ItemImages& images = SharedStatic<ItemImages>::Get();
    area.left += sideMargin;
    if (selected && allowToggling)
        DrawCentered(focus ? images.popupCheckCurrent : images.popupCheck, area.left, area);
    if (HasItems()) {
        area.right -= arrowPicture.width;
        DrawCentered(focus ? images.popupArrowCurrent : images.popupArrow, area.right, area);
    }

    area.left += checkColumns * display->cellWidth;
    area.right -= sideMargin;
    const QelPaletteStruct palette = UseTextPalette(PaletteState());
    if (Disabled(true)) {
        display->SetForeground(palette.background);
        DrawText(area.Moved(1, 1));
        display->SetForeground(palette.foreground);
    }
    DrawText(area);
    return code;
}

void QelPopUpItem::DrawSeparator(const QelRegion& area)
{
    const int middle = (area.top + area.bottom) / 2;
    display->SetAttributes(LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY));
    display->Line(area.left + 1, middle, area.right - 1, middle);
    display->SetForeground(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    display->Line(area.left + 1, middle + 1, area.right - 1, middle + 1);
}

void QelPopUpItem::DrawText(const QelRegion& box)
{
    const ItemText text(Text());
    display->Text(box, text.command.c_str(), wholeText, HZ_LEFT, VT_CENTER, hotKey.index);
    display->Text(box, text.shortcut.c_str(), wholeText, HZ_RIGHT, VT_CENTER);
}

const QelPaletteEntry* QelPopUpItem::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, MenuItem::MapPalette(type, state));
}

} // namespace qel
