#pragma once

#include "containers/panes/pane_window.hpp"
#include "windows/core/hot_key.hpp"

namespace qel {

class QelNotebookTab;
class QelNotebookTabControl;

namespace option {
inline constexpr Option tabHeight = whileUnshown;
inline constexpr Option tabWidth = whileUnshown;
} // namespace option

/// A window whose children are pages, shown one at a time under a strip of tabs.
///
/// A page is a window with a title, which becomes the text of its tab. After a turn of the page the notebook is sent
/// `N_CHANGE_PAGE`, and calls its user function with it.
class QelNotebook : public PaneWindow {
    QEL_STORED_CLASS(QelNotebook, QelWindow, ID_NOTEBOOK)

    /// As an index: the tab of the current page.
    static constexpr int currentTab = -1;

    /// The notebook fills the space that its parent has left, unless its region type is changed.
    QelNotebook(int left, int top, int width, int height);
    QelNotebook(const QelNotebook& other);
    /// Opens at the first page. The tabs' hot keys are not stored.
    QelNotebook(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Pages

    /// The page loses its frame, all but the geometry manager. A support object is not taken, and stays the caller's;
    /// so does a page that would nest windows too deep, answered with null.
    QelWindowObject* Add(QelWindowObject* page, QelWindowObject* before = nullptr) override;
    /// The page leaves visible, and with its tab's text as its title.
    QelWindowObject* Subtract(QelWindowObject* page) override;

    /// -1 without pages.
    int CurrentPage() const { return Index(Current()); }
    /// Answers the page that is current afterwards: a field that refuses to give up the focus keeps its page open.
    virtual int SetCurrentPage(int index);
    virtual int SetCurrentPageObject(QelWindowObject* page) { return SetCurrentPage(Index(page)); }

    // --- Tabs

    /// Null when there is no such tab.
    QelNotebookTab* Tab(int index = currentTab) const;
    QelNotebookTabControl* TabControl() const { return tabControl; }

    virtual const QelIChar* TabText(int index = currentTab);
    virtual int SetTabText(const QelIChar* text, int index = currentTab);
    QelIChar TabHotKeyChar(int index = currentTab) const;
    int TabHotKeyIndex(int index = currentTab) const;
    virtual QelIChar SetTabHotKey(int index, QelIChar character, int underlineIndex = noHotKey);

    /// In pixels. 0 becomes the height of a cell when the notebook is laid out.
    int TabHeight() const { return tabHeight; }
    /// In pixels. With 0, each tab is as wide as its text needs.
    int TabWidth() const { return tabWidth; }
    virtual int SetTabHeight(int pixels) { return Set(option::tabHeight, tabHeight, pixels); }
    virtual int SetTabWidth(int pixels) { return Set(option::tabWidth, tabWidth, pixels); }

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    QelEventType ScrollEvent(const QelEvent&) override { return S_ERROR; }
    /// A page that gets the focus comes to the front.
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Drawing

    QelEventType DrawFrame(const QelEvent& event, QelEventType code) override;
    /// The sides and the bottom of the page's frame; the strip draws its top.
    QelEventType DrawShadow(QelRegion& area, int depth, QelEventType code) override;

protected:
    QelRegion Interior() override;
    void DeinitializeChildren() override;
    void WriteSupportObjects(QelObjectPersistence&) override {}
    void WriteChildren(QelObjectPersistence& persistence) override;

    int tabHeight = 0;
    int tabWidth = 0;

private:
    void CreateStrip();
    void MakeTab(QelWindowObject& page);
    void OpenAt(QelWindowObject* page);
    bool ShowCurrentPage();
    void PlacePage(QelWindowObject& page);
    bool OnStrip(const QelEvent& event);

    QelEventType ComputeSize(const QelEvent& event);
    QelEventType PlacePages();
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType OfferHotKey(const QelEvent& event);

    /// One of the support objects.
    QelNotebookTabControl* tabControl = nullptr;
    /// The strip, while the pointer is over it.
    QelWindowObject* pointerObject = nullptr;
    /// `SetCurrentPage` is at work, and will announce the change itself.
    bool turning = false;
};

} // namespace qel
