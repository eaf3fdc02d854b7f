/*
 * Builds an icon on top of a flat button: a picture with a caption, placed by the two
 * justifications. It replaces the button's sizing, drawing and picture exchange with versions that
 * work on iconData, and leaves other events to QelButton. An icon of type QEL_MINIMIZE_ICON stands
 * for a minimized window instead: it draws nothing itself and turns clicks into moving, restoring
 * or the system menu of its parent. FitContents sizes what PictureBox and CaptionBox later
 * arrange, so these three must agree.
 */
#include "windows/button/icon.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

// Used for both reading and writing, so a type must fit in the low four bits to survive storage.
constexpr int storedTypeMask = 0x000F;

// In pixels: what a text, and then the whole, is given beyond its size
constexpr int captionSlack = 2;
constexpr int iconSlack = 4;

} // namespace

QelIcon::QelIcon(int left, int top, TextSource text, QelIconData* data, QelIconType type)
    : QelButton(left, top, 0, 0, text, nullptr, QEL_FLAT_BUTTON), iconType(type)
{
    // Makes SendMessage queue the icon's message on a double click and not on a single selection.
    sendOnDoubleClick = true;
    iconData.Reset(data);
    ApplyIconType();
}

QelIcon::QelIcon(const QelIcon& other) : QelButton(other), iconType(other.iconType)
{
    iconData.CopyOrShare(other.iconData);
    ApplyIconType();
}

// QelButton reads its part first, then the icon's fields follow in the order in which Write stores
// them.
QelIcon::QelIcon(const QelIChar* name, QelObjectPersistence& persistence)
    : QelButton(name, BeginLevel<QelIcon>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadIconFields(*file, persistence);
    ApplyIconType();
}

void QelIcon::ReadIconFields(QelFile& file, QelObjectPersistence& persistence)
{
    iconType = static_cast<QelIconType>(file.NextUInt16() & storedTypeMask);
    const OwnedText dataName = file.NextString();
    // A built-in icon of that name is preferred to stored data. With no name, or after a read
    // error, the icon has no picture.
    if (QelIconData* builtIn = SystemIconNamed(dataName))
        iconData.Reset(builtIn);
    else if (!IsEmpty(dataName) && !persistence.Error())
        iconData.Reset(new QelIconData(dataName, persistence));
}

void QelIcon::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelButton::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteUInt16(iconType & storedTypeMask);
        // The name is written even when there is no picture, because ReadIconFields reads a string
        // in any case.
        file->WriteString(iconData ? iconData->StringID() : "");
        if (iconData)
            iconData->Write(persistence);
    }
}

int QelIcon::SetIconData(QelIconData* data)
{
    iconData.Reset(data);
    return RecomputeSize();
}

// An unknown number changes nothing. The result is the icon in use afterwards, which need not be
// the one asked for.
QelIconData* QelIcon::SetSystemIcon(QelNumberID number)
{
    if (QelIconData* builtIn = SystemIcon(number))
        SetIconData(builtIn);
    return iconData;
}

QelIconType QelIcon::SetIconType(QelIconType type)
{
    if (Change(option::iconType, iconType, type))
        ApplyIconType();
    return iconType;
}

void QelIcon::ApplyIconType()
{
    if (iconType == QEL_MINIMIZE_ICON) {
        IdentifyFramePart(*this, QEL_NUMID_MIN_ICON);
        // The class is named because constructors call this too, so the same version runs during
        // and after construction.
        QelIcon::SetSupportObject(true);
    }
}

bool QelIcon::SetSupportObject(bool on)
{
    // A window sorts its members into children and support objects when they are added.
    if (!parent)
        supportObject = on;
    return supportObject;
}

const OptionRule* QelIcon::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::allowDefault, false),
        Fixed(option::allowToggling, false),
        Fixed(option::autoRepeatSelection, false),
        Fixed(option::bitmapData),
        Fixed(option::buttonType, QEL_FLAT_BUTTON),
        Fixed(option::depth, 0),
        Fixed(option::hotKey),
        Fixed(option::regionType, QEL_INSIDE_REGION),
        Free(option::supportObject),
    };
    // The icon's own rules come first; the button's rule serves for options that are not listed.
    return FindRule(rules, option, QelButton::RuleFor(option));
}

QelEventType QelIcon::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_COPY_DATA: return CopyIcon(event);
    case S_SET_DATA: return ShareIcon(event);
    default: return iconType == QEL_MINIMIZE_ICON ? MinimizeIconEvent(event, code) : QelButton::Event(event);
    }
}

QelEventType QelIcon::CopyIcon(const QelEvent& event)
{
    const auto* source = ClassCast<QelIcon>(event.object);
    if (!source || !source->iconData || !iconData)
        return S_COPY_DATA;

    // Every message box shows the built-in icons too, so those are replaced, not painted over.
    if (iconData == SystemIconNamed(iconData->StringID()))
        SetIconData(new QelIconData(*source->iconData));
    else
        iconData->SetIconStruct(source->iconData->Icon());
    return S_COPY_DATA;
}

QelEventType QelIcon::ShareIcon(const QelEvent& event)
{
    if (auto* source = ClassCast<QelIcon>(event.object))
        TakePicture(*source);
    else if (!event.object && iconData)
        SetIconData(new QelIconData(*iconData));
    return S_SET_DATA;
}

void QelIcon::TakePicture(QelButton& source)
{
    // The cast relies on the caller: ShareIcon has checked the class, and Drop has compared it
    // with PictureSourceClass.
    QelIconData* data = static_cast<QelIcon&>(source).iconData;
    if (data && data != iconData)
        SetIconData(data);
}

QelEventType QelIcon::MinimizeIconEvent(const QelEvent& event, QelEventType code)
{
    switch (code) {
    case S_INITIALIZE:
        sendOnDoubleClick = true;
        disabled = false;
        return QelButton::Event(event);
    case S_REDISPLAY:
    // Redisplay requests end here, as Draw does nothing for this type either.
    case S_REDISPLAY_REGION: return code;
    case L_SELECT:
    case L_DOUBLE_CLICK: return RestoreWindow(code);
    case L_BEGIN_SELECT:
    case L_END_SELECT: return ClickWindow(event, code);
    default: return QelButton::Event(event);
    }
}

QelEventType QelIcon::RestoreWindow(QelEventType code)
{
    windowManager->Send(S_CLOSE_TEMPORARY);
    if (parent)
        parent->Send(S_RESTORE);
    return code;
}

/// A press begins to move the minimized window; a release where it began opens the system menu.
QelEventType QelIcon::ClickWindow(const QelEvent& event, QelEventType code)
{
    if (!parent || !OnPictureOrText(parent->PointerPosition(event)))
        return code;

    // Noted before the button handles the event, since a release clears pressedButton there.
    const bool wasPressed = pressedButton == this;
    QelButton::Event(event);
    // Handling the event can run other code, so the parent is checked again before it is used.
    if (!parent)
        return code;

    if (code == L_BEGIN_SELECT) {
        // Stored before move mode starts. If the region differs at the release, the window was
        // moved and no menu opens.
        regionAtPress = region;
        parent->Send(Retyped(event, S_MOVE_MODE));
    } else if (wasPressed && regionAtPress == region) {
        parent->Send(L_SYSTEM_MENU);
    }
    return code;
}

// Tests two boxes, each centred across the region: the picture at its top and the text at its
// bottom. In a region 100 wide and 60 high, a text of 40 by 12 starts at (100 - 40) / 2 = 30 and
// 60 - 12 = 48.
bool QelIcon::OnPictureOrText(QelPosition position)
{
    const auto centered = [&](int width, int height, int top) {
        return QelRegion::Sized((region.Width() - width) / 2, top, width, height);
    };
    UseTextPalette(STATE_ANY);
    const QelRegion text = TextExtent();
    return centered(text.Width(), text.Height(), region.Height() - text.Height()).Contains(position) ||
           (iconData && centered(iconData->Width(), iconData->Height(), 0).Contains(position));
}

// Only redraws the icon if it is shown; the region itself is set in ComputeSize.
int QelIcon::RecomputeSize()
{
    if (Shown())
        Send(S_REDISPLAY);
    return ERROR_NONE;
}

QelEventType QelIcon::ComputeSize(const QelEvent& event)
{
    QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call): a button's sizing does not suit an icon
    // A minimize icon keeps the region that the base class gave it.
    if (iconType != QEL_MINIMIZE_ICON)
        FitContents();
    return S_COMPUTE_SIZE;
}

void QelIcon::FitContents()
{
    UseTextPalette(STATE_ANY);
    const QelRegion text = TextExtent();
    int width = text.Empty() ? 1 : text.Width() + captionSlack;
    int height = text.Empty() ? 1 : text.Height() + captionSlack;

    if (iconData) {
        // Both can be true. With HZ_LEFT and VT_TOP the caption lies diagonally below the picture,
        // so width and height both add up. A 32 by 32 picture centred above a 40 by 13 text gives
        // 42 by 48, and 46 by 52 with iconSlack.
        const bool stacked = vtJustify != VT_CENTER || hzJustify == HZ_CENTER;
        const bool sideBySide = hzJustify != HZ_CENTER;
        height = stacked ? height + iconData->Height() + 1 : std::max(height, iconData->Height());
        width = sideBySide ? width + iconData->Width() - 1 : std::max(width, iconData->Width());
    }
    region = QelRegion::Sized(region.left, region.top, width + iconSlack, height + iconSlack, region.coordinateType);
}

QelEventType QelIcon::Draw(const QelEvent& event, QelEventType code)
{
    // Returns before BeginDraw when the damaged region does not touch the icon.
    if (iconType == QEL_MINIMIZE_ICON || !OwnArea().Overlap(event.region))
        return code;

    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    // DrawBorder narrows pass.region, so the background, picture and caption then stay inside the
    // line.
    if (bordered)
        DrawBorder(pass.region, code);
    DrawBackground(pass.region, code);

    UseTextPalette(PaletteState());
    const QelRegion text = TextExtent();
    if (iconData) {
        const QelRegion picture = PictureBox(pass.region, text);
        display->Icon(picture.left, picture.top, iconData->Icon());
    }

    const QelRegion caption = CaptionBox(pass.region, text);
    if (!text.Empty())
        display->TextAt(caption.left, caption.top, Text(), wholeText, hotKey.index);
    // The parent marks the whole icon when it can. Otherwise the outline goes one pixel outside
    // the caption, and an icon without text shows none here.
    if (focus && parent && !screenObject)
        parent->DrawFocus(parent->DrawRegion(this, OwnArea()), code);
    else if (focus && !text.Empty())
        DrawFocus(caption.Inset(-1), code);
    return code;
}

// Needs iconData to be set; both callers check it first.
QelRegion QelIcon::PictureBox(const QelRegion& area, const QelRegion& text) const
{
    const int width = iconData->Width();
    const int height = iconData->Height();
    // Centred both ways, it is centred together with the caption below it.
    const int blockHeight = Centered() ? height + text.Height() : height;
    // In an area 60 high, a 32 pixel picture and a 14 pixel text form a block of 46, so a centred
    // picture starts 7 pixels down.
    const int top = area.top + JustifiedOffset(vtJustify, area.Height(), blockHeight);
    return QelRegion::Sized(area.left + JustifiedOffset(hzJustify, area.Width(), width),
                            vtJustify == VT_BOTTOM ? top - 1 : top, width, height);
}

QelRegion QelIcon::CaptionBox(const QelRegion& area, const QelRegion& text) const
{
    // Starts as if the caption stood alone. The picture then moves it on each axis where the two
    // would meet; an axis that is left alone keeps this position.
    int left = area.left + JustifiedOffset(hzJustify, area.Width(), text.Width());
    int top = area.top + JustifiedOffset(vtJustify, area.Height(), text.Height());
    if (iconData) {
        const QelRegion picture = PictureBox(area, text);
        if (hzJustify == HZ_LEFT)
            left = picture.right + 2;
        else if (hzJustify == HZ_RIGHT)
            left = picture.left - text.Width();

        if (vtJustify == VT_TOP || Centered())
            top = picture.bottom + 2;
        else if (vtJustify == VT_BOTTOM)
            top = picture.top - text.Height() - 1;
    }
    return QelRegion::Sized(left, top, text.Width(), text.Height());
}

} // namespace qel
