#include "controls/spin/spin_button.hpp"

#include "foundation/i18n/static_release.hpp"
#include "foundation/images/picture.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"
#include "windows/core/auto_repeat.hpp"

namespace qel {
namespace {

// clang-format off
constexpr Picture upArrow{
    ".K.",
    "KKK",
};

constexpr Picture downArrow{
    "KKK",
    ".K.",
};
// clang-format on

struct ArrowImages {
    SharedBitmap upArrowImage{upArrow};
    SharedBitmap downArrowImage{downArrow};
};

} // namespace

QelSpinButton::QelSpinButton() : QelButton(0, 0, 0, 0, "")
{
    autoSize = false;
    bordered = false;
    noncurrent = true;
    regionType = QEL_AVAILABLE_REGION;
    supportObject = true;
}

const OptionRule* QelSpinButton::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Free(option::supportObject)};
    return FindRule(rules, option, QelButton::RuleFor(option));
}

QelEventType QelSpinButton::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return TakePlace(event);
    case S_DEINITIALIZE: pressedArrow = Arrow::None; return QelButton::Event(event);

    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: AutoRepeat::Start(*this); [[fallthrough]];
    case L_CONTINUE_SELECT: Hold(ArrowUnder(event)); [[fallthrough]];
    case N_REPEAT:
    case N_REPEAT_NEXT: SendStep(); return code;
    case L_END_SELECT: LetGo(); return code;
    default: return QelButton::Event(event);
    }
}

QelEventType QelSpinButton::TakePlace(const QelEvent& event)
{
    QelButton::Event(event);
    QelRegion place = region;
    place.left = place.right - display->cellWidth / 2;
    SetRegion(place);
    splitLine = place.Height() / 2;
    return S_COMPUTE_SIZE;
}

QelSpinButton::Arrow QelSpinButton::ArrowUnder(const QelEvent& event)
{
    if (!UnderPointer(event))
        return Arrow::None;
    return PointerPosition(event).line <= splitLine ? Arrow::Upper : Arrow::Lower;
}

void QelSpinButton::Hold(Arrow arrow)
{
    if (arrow == pressedArrow)
        return;
    pressedArrow = arrow;
    Send(S_REDISPLAY);
}

void QelSpinButton::LetGo()
{
    AutoRepeat::Stop(*this);
    Hold(Arrow::None);
}

void QelSpinButton::SendStep()
{
    if (parent && pressedArrow != Arrow::None)
        parent->Send(pressedArrow == Arrow::Upper ? S_INCREMENT : S_DECREMENT);
}

QelEventType QelSpinButton::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);

    QelRegion upper = pass.region;
    QelRegion lower = pass.region;
    upper.bottom = splitLine;
    lower.top = splitLine + 1;
    DrawArrow(Arrow::Upper, upper, code);
    DrawArrow(Arrow::Lower, lower, code);
    return code;
}

void QelSpinButton::DrawArrow(Arrow arrow, const QelRegion& half, QelEventType code)
{
    QelRegion face = half;
    DrawShadow(face, arrow == pressedArrow ? heldDepth : depth, code);
    UseTextPalette(PaletteState());
    if (!face.Empty())
        display->Rectangle(face, noOutline, /*fill=*/true);

    ArrowImages& images = SharedStatic<ArrowImages>::Get();
    QelBitmapData& image = arrow == Arrow::Upper ? images.upArrowImage : images.downArrowImage;
    display->Bitmap(half.left + half.Width() / 2 - image.Width() / 2, half.top + half.Height() / 2 - image.Height() / 2,
                    image.Bitmap());
}

QelEventType QelSpinButton::DrawShadow(QelRegion& area, int shadowDepth, QelEventType code)
{
    if (shadowDepth < 0)
        return QelButton::DrawShadow(area, shadowDepth, code);
    DrawRaisedFrame(area);
    return code;
}

} // namespace qel
