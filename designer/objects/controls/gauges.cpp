// The progress bar and the scroll bar, which show the numbers of their scroll data.

#include "containers/pictures/progress_bar.hpp"
#include "designer/objects/controls/pictures.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::designer {
namespace {

/// A number of the scroll data; 0 when there is none.
template <class Gauge, int (QelScrollData::*Get)() const>
int GetNumber(Gauge& gauge)
{
    return gauge.ScrollData() ? (gauge.ScrollData()->*Get)() : 0;
}

template <class Gauge, int (QelScrollData::*Set)(int)>
void SetNumber(Gauge& gauge, int value)
{
    if (QelScrollData* data = gauge.ScrollData())
        (data->*Set)(value);
}

template <class Gauge, int (QelScrollData::*Get)() const, int (QelScrollData::*Set)(int)>
constexpr QelPropertyDescriptor ScrollNumber(PropertyID id, PropertyPage page, const QelIChar* label,
                                             const QelIChar* help)
{
    return Number<GetNumber<Gauge, Get>, SetNumber<Gauge, Set>>(id, page, label, help);
}

// --- The progress bar

using Bar = QelProgressBar;

constexpr PropertyPage progressBarPage{270, "Progress Bar"};

constexpr PropertyChoice directionChoices[] = {{"Vertical", 1}, {"Horizontal", 0}};
constexpr PropertyChoice barStyleChoices[] = {{"Native", QEL_PROGRESS_NATIVE},
                                              {"Indented", QEL_PROGRESS_INDENTED},
                                              {"Flat", QEL_PROGRESS_FLAT},
                                              {"Raised", QEL_PROGRESS_RAISED}};
constexpr PropertyChoice textStyleChoices[] = {
    {"None", QEL_PROGRESS_NO_TEXT}, {"Value", QEL_PROGRESS_VALUE}, {"Percent", QEL_PROGRESS_PERCENT}};

// The value is stored after the bounds, so that it is kept within the new ones, not the old.
constexpr QelPropertyDescriptor progressBarPropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::parentDrawBorder),
    Removed(property::parentPalette),
    Removed(property::parentDrawFocus),
    Removed(property::selected),
    Removed(property::helpContext),
    Removed(property::supportObject),
    Removed(property::userFunction),
    Removed(property::noncurrent),

    ScrollNumber<Bar, &QelScrollData::Delta, &QelScrollData::SetDelta>(property::progressIncrement, progressBarPage,
                                                                       "Increment", "Step value (granularity)"),
    ScrollNumber<Bar, &QelScrollData::Maximum, &QelScrollData::SetMaximum>(
        property::progressMaximum, progressBarPage, "Maximum value", "Maximum value (100% level)"),
    ScrollNumber<Bar, &QelScrollData::Minimum, &QelScrollData::SetMinimum>(property::progressMinimum, progressBarPage,
                                                                           "Minimum value", "Minimum value (0% level)"),
    ScrollNumber<Bar, &QelScrollData::Current, &QelScrollData::SetCurrent>(
        property::progressCurrent, progressBarPage, "Current value", "Initial position of progress bar"),
    Choice<&Bar::Vertical, &Bar::SetVertical>(property::progressVertical, progressBarPage, "Progress bar direction",
                                              directionChoices, "Horizontal or vertical presentation"),
    Choice<&Bar::BarStyle, &Bar::SetBarStyle>(property::progressBarStyle, progressBarPage, "Progress bar style",
                                              barStyleChoices, "Graphical drawing style"),
    Choice<&Bar::TextStyle, &Bar::SetTextStyle>(property::progressTextStyle, progressBarPage, "Text style",
                                                textStyleChoices, "Text style"),
};

struct ProgressBarDesign {
    using Base = Bar;
    static constexpr DesignRules rules{};
    static QelPropertyList Properties() { return {WindowObjectProperties(), progressBarPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        auto* bar = new Class(0, 0, 15, 1, new QelScrollData(0, 100, 50, 1, 1));
        bar->SetVertical(false);
        return bar;
    }
};

// --- The scroll bar

using Scroll = QelScrollBar;

constexpr PropertyPage scrollBarPage{390, "Scroll Bar"};

constexpr PropertyChoice scrollTypeChoices[] = {
    {"Vertical scroll", QEL_VERTICAL_SCROLL}, {"Horizontal scroll", QEL_HORIZONTAL_SCROLL},
    {"Vertical slider", QEL_VERTICAL_SLIDER}, {"Horizontal slider", QEL_HORIZONTAL_SLIDER},
    {"Corner scroll", QEL_CORNER_SCROLL},     {"Sizegrip scroll", QEL_SIZE_GRIP},
};

constexpr QelPropertyDescriptor scrollBarPropertyTable[] = {
    Removed(property::parentPalette),
    Removed(property::text),
    Removed(property::backgroundColor),
    Removed(property::font),
    Removed(property::textColor),
    Row(property::userFunction, generalPage, "User function", "Name of EXTERN referenced global function"),

    Flag<&Scroll::AutoSize, &Scroll::SetAutoSize>(property::scrollAutoSize, scrollBarPage, "Auto size",
                                                  "Allow native scrollbar width"),
    ScrollNumber<Scroll, &QelScrollData::Delta, &QelScrollData::SetDelta>(property::scrollDelta, scrollBarPage, "Delta",
                                                                          "Step value (granularity)"),
    Choice<&Scroll::ScrollType, &Scroll::SetScrollType>(property::scrollType, scrollBarPage, "Direction",
                                                        scrollTypeChoices, "Display horizontally or vertically"),
    ScrollNumber<Scroll, &QelScrollData::Maximum, &QelScrollData::SetMaximum>(
        property::scrollMaximum, scrollBarPage, "Maximum value", "Maximum scroll value (100%)"),
    ScrollNumber<Scroll, &QelScrollData::Minimum, &QelScrollData::SetMinimum>(
        property::scrollMinimum, scrollBarPage, "Minimum value", "Minimum scroll value (0%)"),
    ScrollNumber<Scroll, &QelScrollData::Current, &QelScrollData::SetCurrent>(
        property::scrollCurrent, scrollBarPage, "Current value", "Initial position of scrollbar"),
    ScrollNumber<Scroll, &QelScrollData::Showing, &QelScrollData::SetShowing>(
        property::scrollPaging, scrollBarPage, "Paging value", "Scroll delta for page-up and page-down"),
};

/// A window's own scroll bar keeps scrolling it while the window is tried out.
std::optional<QelEventType> ScrollBarEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    const bool press = code == L_BEGIN_SELECT || code == L_BEGIN_RIGHT_SELECT;
    if (press && !object.EditMode() && object.SupportObject())
        return static_cast<Scroll&>(object).Scroll::Event(event);
    return std::nullopt;
}

struct ScrollBarDesign {
    using Base = Scroll;
    static constexpr DesignRules rules{.ownEvent = ScrollBarEvent};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(scrollBarPropertyTable, {property::compareFunction}, {},
                                     {property::supportObject});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 1, new QelScrollData(0, 0, 0, 1, 1), QEL_HORIZONTAL_SLIDER);
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerProgressBar = Design<ProgressBarDesign>::New<>;
constinit const QelObjectConstructor NewDesignerScrollBar = Design<ScrollBarDesign>::New<>;

} // namespace qel::designer
