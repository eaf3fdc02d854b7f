/*
 * Places and draws the arrows and the thumb, and turns a click on an arrow into a key code for the
 * bar. The kind fixes a button's direction and role. On `S_COMPUTE_SIZE` a button works out its
 * region from the client area of its parent, so it depends on the parent's size being settled. A
 * selected arrow sends its `value` to the parent, which does the scrolling. A slider's thumb gets
 * a pointed shape of its own, while the other buttons are drawn by `QelButton`.
 */
#include "windows/scroll/scroll_button.hpp"

#include "foundation/i18n/static_release.hpp"
#include "foundation/images/picture.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>
#include <vector>

namespace qel {
namespace {

/// How much shorter than broad a slider's thumb is.
constexpr int sliderThumbNarrowing = 8;

// clang-format off
constexpr Picture upArrow{
    "...K...",
    "..KKK..",
    ".KKKKK.",
    "KKKKKKK",
};

constexpr Picture downArrow{
    "KKKKKKK",
    ".KKKKK.",
    "..KKK..",
    "...K...",
};

constexpr Picture leftArrow{
    "...K",
    "..KK",
    ".KKK",
    "KKKK",
    ".KKK",
    "..KK",
    "...K",
};

constexpr Picture rightArrow{
    "K...",
    "KK..",
    "KKK.",
    "KKKK",
    "KKK.",
    "KK..",
    "K...",
};
// clang-format on

struct Arrows {
    QelBitmapData* For(QelScrollButton::Kind kind)
    {
        // Indexed by the value of `Kind`, so the order must match that enumeration. The null
        // entries are the two thumbs, which have no picture.
        QelBitmapData* const byKind[] = {&up, nullptr, &down, &left, nullptr, &right};
        return byKind[static_cast<int>(kind)];
    }

    SharedBitmap up{upArrow};
    SharedBitmap down{downArrow};
    SharedBitmap left{leftArrow};
    SharedBitmap right{rightArrow};
};

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_DARK_EDGE, STATE_DISABLED, SolidPalette(LIGHT_GRAY, DARK_GRAY)},
    {},
};

struct Corner {
    int along;
    int across;
};

// Takes corners as distances along and across the bar, so one list serves both directions: {3, 7}
// becomes x 3 and y 7 on a horizontal bar, x 7 and y 3 on a vertical one.
void DrawPath(QelDisplay& display, Axis axis, std::initializer_list<Corner> corners, bool fill = false)
{
    std::vector<int> points;
    for (const Corner& corner : corners) {
        points.push_back(axis == Axis::Horizontal ? corner.along : corner.across);
        points.push_back(axis == Axis::Horizontal ? corner.across : corner.along);
    }
    display.Polygon(static_cast<int>(corners.size()), points.data(), fill ? noOutline : hairline, fill);
}

} // namespace

QelScrollButton::QelScrollButton(Kind kind) : QelButton(0, 0, 0, 0), kind(kind)
{
    bordered = false;
    regionType = QEL_AVAILABLE_REGION;
    autoRepeatSelection = true;
    depth = 1;
    memberUserFunction = static_cast<MemberUserFunction>(&QelScrollButton::StepBar);
    if (!IsThumb()) {
        bitmapData.Reset(ArrowImage(kind));
        // Left and right arrows also send `L_UP` and `L_DOWN`. The bar moves by the same step for
        // these as for `L_LEFT` and `L_RIGHT`.
        value = IsDecrement() ? L_UP : L_DOWN;
    }
}

QelBitmapData* QelScrollButton::ArrowImage(Kind kind)
{
    return SharedStatic<Arrows>::Get().For(kind);
}

bool QelScrollButton::InSlider() const
{
    const auto* bar = ClassCast<QelScrollBar>(parent);
    return bar && bar->IsSlider();
}

QelEventType QelScrollButton::Event(const QelEvent& event)
{
    return event.type == S_COMPUTE_SIZE ? TakePlace() : QelButton::Event(event);
}

QelEventType QelScrollButton::TakePlace()
{
    const auto* bar = ClassCast<QelWindow>(parent);
    if (!bar)
        return S_COMPUTE_SIZE;

    const Axis axis = Direction();
    QelRegion place = bar->ClientArea();
    // The far edges serve as length and breadth. In a client area of 0 to 16 by 0 to 99 the arrows
    // take 0 to 16 and 83 to 99. When the length is only 30, the limits of a third and a half make
    // them end at 10 and start at 15, so they do not overlap. The thumb gets just a first size at
    // the start of the bar; the bar itself moves it along the track.
    const int length = place.End(axis);
    const int breadth = place.End(Across(axis));
    if (IsThumb())
        place.End(axis) = InSlider() ? breadth - sliderThumbNarrowing : breadth;
    else if (IsDecrement())
        place.End(axis) = std::min(breadth, length / 3);
    else
        place.Start(axis) = length - std::min(breadth, length / 2);
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

QelEventType QelScrollButton::StepBar(const QelEvent&, QelEventType code)
{
    // The thumb has the same user function but sends nothing, as it carries no step.
    if (code == L_SELECT && parent && !IsThumb())
        parent->Send(value);
    return 0;
}

QelEventType QelScrollButton::Draw(const QelEvent& event, QelEventType code)
{
    if (region.Empty())
        return code;
    if (!InSlider())
        return QelButton::Draw(event, code);
    DrawPointedThumb();
    return code;
}

void QelScrollButton::DrawPointedThumb()
{
    const DrawingPass pass(BeginDraw());
    const Axis axis = Direction();
    const QelRegion body = pass.region.Inset(1);
    const int first = body.Start(axis);
    const int last = body.End(axis);
    const int middle = (first + last) / 2;
    const int back = body.Start(Across(axis));
    const int tip = body.End(Across(axis));
    // The point begins as far before the tip as half the thumb is long, which gives slopes of 45
    // degrees: from 1 to 9 along, with the tip at 17, the middle is 5 and the shoulder 13.
    const int shoulder = tip - (middle - first);

    display->SetAttributes(LogicalPalette(PALETTE_BUTTON, PaletteState()));
    // The order matters from here on: the body is filled first, and the edges go on top. The light
    // and the last dark path share the far back corner and the tip, which end up dark.
    DrawPath(*display, axis, {{first, back}, {last, back}, {last, shoulder}, {middle, tip}, {first, shoulder}}, true);

    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, PaletteState());
    display->SetForeground(dark.foreground);
    DrawPath(*display, axis, {{last - 1, back}, {last - 1, shoulder}, {middle, tip - 1}});
    display->SetForeground(LogicalPalette(PALETTE_LIGHT_EDGE, PaletteState()).background);
    DrawPath(*display, axis, {{last, back}, {first, back}, {first, shoulder}, {middle, tip}});
    display->SetForeground(dark.background);
    DrawPath(*display, axis, {{last, back}, {last, shoulder}, {middle, tip}});
}

QelEventType QelScrollButton::DrawShadow(QelRegion& area, int shadowDepth, QelEventType code)
{
    // A thumb is given the same raised edges whatever the depth; only arrows take the base class's
    // look for a negative one.
    if (shadowDepth < 0 && !IsThumb())
        return QelWindowObject::DrawShadow(area, shadowDepth, code);

    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, PaletteState());
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, PaletteState());
    display->SetAttributes(dark);
    DrawingPass::DrawRing(area, light.foreground, dark.background);
    DrawingPass::DrawRing(area, light.background, dark.foreground);
    return code;
}

const QelPaletteEntry* QelScrollButton::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, QelButton::MapPalette(type, state));
}

} // namespace qel
