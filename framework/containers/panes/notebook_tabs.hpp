#pragma once

#include "windows/button/button.hpp"
#include "windows/core/window.hpp"

namespace qel {

/// One tab of a notebook. Disabling it closes its page to the user.
class QelNotebookTab : public QelButton {
public:
    explicit QelNotebookTab(TextSource text);

    QelEventType Event(const QelEvent& event) override;
    bool DataChanged() override;
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    /// The outline, open at the bottom.
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;

private:
    QelEventType TurnToPage();
    QelEventType ComputeSize(const QelEvent& event);
};

/// The two arrows at the right end of a notebook's strip, which scroll it for as long as one of them is held.
class QelNotebookScrollArrows : public QelButton {
public:
    QelNotebookScrollArrows();

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;

private:
    enum class Half : std::uint8_t { None, Left, Right };

    QelEventType ComputeSize(const QelEvent& event);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    Half HalfAt(QelPosition position) const;
    void SetPressed(Half half);
    void Scroll();
    void DrawHalf(QelRegion box, Half half, QelEventType code);

    /// The last column of the left arrow.
    int split = 0;
    Half pressed = Half::None;
};

/// The strip along the top of a notebook, which makes and owns it. Its children are the tabs, in the pages' order.
class QelNotebookTabControl : public QelWindow {
public:
    QelNotebookTabControl();

    QelWindowObject* Add(QelWindowObject* tab, QelWindowObject* before = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* tab) override;

    QelNotebookTab* Tab(int index) const { return static_cast<QelNotebookTab*>(Get(index)); }
    QelNotebookTab* CurrentTab() const { return currentTab; }
    /// The one at the left end of what can be seen.
    QelNotebookTab* FirstTab() const { return firstTab; }
    /// Lifts that tab above the others, and scrolls it into view.
    void SelectTab(int index);
    /// Sizes and places the tabs anew, and repaints the strip.
    void Rearrange();

    QelEventType Event(const QelEvent& event) override;
    /// Scrolls by one tab: back for a negative `scroll.delta`, else on.
    QelEventType ScrollEvent(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;

    QelRegion MaxRegion(QelWindowObject* object = nullptr, VerticalPreference vertical = VerticalPreference::Top,
                        HorizontalPreference horizontal = HorizontalPreference::Left) override;
    QelPosition ScrollOffset() const override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawFrame(const QelEvent& event, QelEventType code) override;

protected:
    void RedisplayChildren(const QelRegion& area, Repair when) override;

private:
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType PlaceTabs();
    QelEventType PointAtMember(const QelEvent& event, QelEventType code);
    void ScrollToCurrentTab();
    QelEventType PlaceAndReveal();

    WeakPointer<QelNotebookTab> currentTab;
    WeakPointer<QelNotebookTab> firstTab;
};

} // namespace qel
