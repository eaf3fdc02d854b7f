/*
 * Describes the scrolled window to the designer: its property rows, the children that it takes,
 * and how a new one is made. ScrolledDesign gathers these, and ConstrainingDesign turns it into
 * the design class behind both constructors at the end. Edits of the scroll size and of the two
 * bars pass through the setters here, which limit the value or have the scrolling computed anew.
 */
#include "windows/scroll/scrolled_window.hpp"

#include "designer/objects/family/constraining_design.hpp"
#include "designer/objects/family/switched_parts.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/framed_window.hpp"
#include "designer/objects/windows/windows.hpp"

namespace qel::designer {
namespace {

using Scrolled = QelScrolledWindow;

constexpr PropertyPage scrolledPage{460, "Scrolled Win"};

// An unchanged width causes no call. A new one is held between 0 and maxCoordinate, so that -5
// typed over 100 is stored as 0.
void SetScrollWidth(Scrolled& window, int width)
{
    if (width != window.ScrollWidth())
        window.SetScrollWidth(std::clamp(width, 0, maxCoordinate));
}

void SetScrollHeight(Scrolled& window, int height)
{
    if (height != window.ScrollHeight())
        window.SetScrollHeight(std::clamp(height, 0, maxCoordinate));
}

// Names the bar to switch first, then the other bar and the corner. The computation follows the
// switch, so that it meets the window with its parts as they are now.
void SwitchHorizontalBar(Scrolled& window, bool on)
{
    SwitchPart(window, {QEL_NUMID_HORIZONTAL_SCROLL, QEL_NUMID_VERTICAL_SCROLL, QEL_NUMID_CORNER_SCROLL, NewScrollBar},
               on);
    window.Send(S_HSCROLL_COMPUTE);
}

// Mirrors the horizontal switch with the two bars exchanged, and passes one more flag, true, that
// the horizontal one leaves at its default.
void SwitchVerticalBar(Scrolled& window, bool on)
{
    SwitchPart(window,
               {QEL_NUMID_VERTICAL_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL, QEL_NUMID_CORNER_SCROLL, NewScrollBar, true},
               on);
    window.Send(S_VSCROLL_COMPUTE);
}

// Each row joins a getter and a setter at compile time. Sizes and bars use the functions above;
// the two positions go straight to the window's own setters, so nothing here limits them.
constexpr QelPropertyDescriptor scrolledPropertyTable[] = {
    Number<&Scrolled::ScrollWidth, SetScrollWidth>(property::scrollWidth, scrolledPage, "Scroll width",
                                                   "Width of virtual scroll region"),
    Number<&Scrolled::ScrollHeight, SetScrollHeight>(property::scrollHeight, scrolledPage, "Scroll height",
                                                     "Height of virtual scroll region"),
    Flag<HasPart<QEL_NUMID_HORIZONTAL_SCROLL>, SwitchHorizontalBar>(property::horizontalScroll, scrolledPage,
                                                                    "Horizontal scroll", "Use horizontal scrollbar"),
    Number<&Scrolled::HorizontalScrollPosition, &Scrolled::SetHorizontalScrollPosition>(
        property::horizontalPosition, scrolledPage, "Horizontal position", "Initial horizontal scroll position"),
    Flag<HasPart<QEL_NUMID_VERTICAL_SCROLL>, SwitchVerticalBar>(property::verticalScroll, scrolledPage,
                                                                "Vertical scroll", "Use vertical scrollbar"),
    Number<&Scrolled::VerticalScrollPosition, &Scrolled::SetVerticalScrollPosition>(
        property::verticalPosition, scrolledPage, "Vertical position", "Initial vertical scroll position"),
};

// Narrows what WindowAccepts allows: a bitmap is refused, and so is a scrolled window within
// another. The class numbers are compared exactly, so a class with a number of its own is left to
// WindowAccepts.
bool Accepts(QelWindowObject& window, QelClassID childClass)
{
    return childClass != ID_BITMAP && childClass != ID_SCROLLED_WINDOW && WindowAccepts(window, childClass);
}

struct ScrolledDesign {
    using Base = QelScrolledWindow;
    // Unlike the plain window's rules, these name no `receives`, so a splitter dropped here is not
    // made to fill the window.
    static constexpr DesignRules rules{.isWindow = true,
                                       .accepts = Accepts,
                                       .ownEvent = AnswerPaneOffer,
                                       .afterRead = LiftTitleLimit,
                                       .afterCopy = ShareMinimizeIcon};
    static QelPropertyList Properties()
    {
        return {WindowObjectProperties(), WindowProperties(), scrolledPropertyTable};
    }

    template <class Class>
    static Class* Make()
    {
        return Framed(new Class(0, 0, 40, 5, 100, 100), "Scrolled Window");
    }
};

using DesignerScrolledWindow = ConstrainingDesign<ScrolledDesign>;

} // namespace

// Being constinit, the pointer is set before any dynamic initialization runs, so static objects
// elsewhere can use it whatever the order of their construction.
constinit const QelObjectConstructor NewDesignerScrolledWindow = DesignerScrolledWindow::New<>;

QelWindow* NewTopLevelScrolledWindow(const QelRegion& place)
{
    return NewFramedAt<DesignerScrolledWindow>(place, "Scrolled Window", 100, 20);
}

} // namespace qel::designer
