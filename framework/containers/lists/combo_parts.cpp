/*
 * Supplies the two parts that a combo box puts inside itself, an arrow button and an edit field.
 * Both take the region available in their parent, and the button then narrows its share to a strip
 * at the right end. The button keeps no open or closed state: a press is sent to the parent as
 * L_SELECT, and the box decides what to do.
 */
#include "containers/lists/combo_parts.hpp"

#include "foundation/i18n/static_release.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

// clang-format off
constexpr Picture arrowPicture{
    "KKKKKKK",
    ".KKKKK.",
    "..KKK..",
    "...K...",
};
// clang-format on

struct ComboImages {
    SharedBitmap arrow{arrowPicture};
};

constexpr int maxTextLength = 128;

} // namespace

QelComboButton::QelComboButton() : QelButton(0, 0, 0, 0, nullptr, &SharedStatic<ComboImages>::Get().arrow)
{
    supportObject = noncurrent = true;
    bordered = autoSize = false;
    regionType = QEL_AVAILABLE_REGION;
}

const OptionRule* QelComboButton::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Free(option::supportObject)};
    return FindRule(rules, option, QelButton::RuleFor(option));
}

QelEventType QelComboButton::Event(const QelEvent& event)
{
    switch (MapEvent(event)) {
    case S_COMPUTE_SIZE: return TakeRightEnd(event);
    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: parent->Send(L_SELECT); return L_BEGIN_SELECT;
    default: return QelButton::Event(event);
    }
}

QelEventType QelComboButton::TakeRightEnd(const QelEvent& event)
{
    // The base class must set the region first, as the strip is cut from its result.
    QelButton::Event(event);
    QelRegion strip = region;
    // The width follows the cell height: a cell 24 pixels high puts the left edge 18 pixels from
    // the right one.
    strip.left = strip.right - 3 * display->cellHeight / 4;
    SetRegion(strip);
    return S_COMPUTE_SIZE;
}

QelEventType QelComboButton::DrawShadow(QelRegion& area, int, QelEventType code)
{
    DrawRaisedFrame(area);
    return code;
}

QelComboString::QelComboString() : QelString(0, 0, 0, "", maxTextLength)
{
    autoClear = parentPalette = true;
    bordered = false;
    regionType = QEL_AVAILABLE_REGION;
}

} // namespace qel
