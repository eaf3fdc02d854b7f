/*
 * Keeps a stack of pages of which one is shown, with a strip of tabs to choose among them. Each
 * page has the tab of the same index, so Add and Subtract change both lists together. The current
 * page decides what is visible: ShowCurrentPage hides the others and selects the tab, whether the
 * change came from OpenAt or from a move of the focus. A page's title and hot key live in its tab
 * while it is here, and go back into a title when the page is stored or taken out.
 */
#include "containers/panes/notebook.hpp"

#include "containers/panes/notebook_tabs.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/title.hpp"

namespace qel {
namespace {

// In pixels
constexpr int pageFrameWidth = 2;
constexpr int pageMargin = 2;

// Frame parts have negative numbers. The geometry manager stays because the page's layout needs
// it, and own parts stay so that a page which is itself a notebook keeps its strip.
void RemoveFrame(QelWindowObject& page)
{
    auto* window = ClassCast<QelWindow>(&page);
    if (!window)
        return;
    for (QelWindowObject* part : window->supportList) {
        const QelNumberID number = part->NumberID();
        if (number < 0 && number != QEL_NUMID_GEOMETRY && number != QEL_NUMID_OWN_PART)
            DeleteElement(part);
    }
}

QelNotebookTab* NewTab(const QelIChar* text)
{
    auto* tab = new QelNotebookTab(text);
    tab->SetNumberID(QEL_NUMID_OWN_PART);
    return tab;
}

/// Gives a page the title from which its tab can be made again, hot key and all, and answers it; null when the page
/// needs none. The title is not shown, so the page's layout stays as it is.
QelTitle* GiveTitle(QelWindowObject& page, QelNotebookTab* tab)
{
    auto* window = ClassCast<QelWindow>(&page);
    if (!window || window->Text() || !tab || !tab->Text())
        return nullptr;

    auto* title = new QelTitle(tab->Text());
    title->CarryTabHotKey(tab->HotKeyChar(), tab->HotKeyIndex());
    // The title goes into the list directly and not through Add, so its parent has to be set by
    // hand.
    title->SetParent(window);
    window->supportList.Insert(title, window->supportList.First());
    return title;
}

} // namespace

QelNotebook::QelNotebook(int left, int top, int width, int height) : PaneWindow(left, top, width, height)
{
    regionType = QEL_AVAILABLE_REGION;
    CreateStrip();
}

QelNotebook::QelNotebook(const QelNotebook& other)
    : PaneWindow(other), tabHeight(other.tabHeight), tabWidth(other.tabWidth)
{
    // The strip has come across as a plain window.
    supportList.Destroy();
    CreateStrip();
    // Pages and tabs correspond by index, so the copied tabs are appended in the order of the
    // pages.
    for (int index = 0; index < Count(); ++index) {
        QelNotebookTab& original = *other.Tab(index);
        auto* tab = NewTab(original.Text());
        tab->SetHotKey(original.HotKeyChar(), original.HotKeyIndex());
        tab->SetDisabled(original.Disabled());
        tabControl->Add(tab);
    }
    // The copy opens at its first page, whichever page is open in the other notebook.
    OpenAt(First());
}

QelNotebook::QelNotebook(const QelIChar* name, QelObjectPersistence& persistence)
    : PaneWindow(name, BeginLevel<QelNotebook>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        tabHeight = ReadCoordinate(*file);
        tabWidth = ReadCoordinate(*file);
    }
    // The strip must exist before MakeTab can add to it. The pages are already there, read by the
    // base class.
    CreateStrip();
    for (QelWindowObject* page : *this)
        MakeTab(*page);
    OpenAt(First());
}

void QelNotebook::CreateStrip()
{
    tabControl = new QelNotebookTabControl;
    tabControl->SetNumberID(QEL_NUMID_OWN_PART);
    // The base class's version is needed: this class's Add only looks up support objects and does
    // not insert them.
    QelWindow::Add(tabControl);
}

void QelNotebook::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteInt32(tabHeight);
        file->WriteInt32(tabWidth);
    }
}

void QelNotebook::WriteChildren(QelObjectPersistence& persistence)
{
    for (QelWindowObject* page : *this) {
        // Tabs are not stored themselves. Each page is written with a temporary title, from which
        // MakeTab builds the tab again on reading.
        QelTitle* title = GiveTitle(*page, Tab(Index(page)));
        const bool written = WriteMember(*page, persistence);
        // Taken out before the result is examined, so that a failed write also leaves the page as
        // it was.
        if (title) {
            title->List()->Subtract(title);
            DeleteElement(title);
        }
        if (!written)
            return;
    }
}

const OptionRule* QelNotebook::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Fixed(option::selectionType, QEL_SINGLE_SELECTION)};
    return FindRule(rules, option, PaneWindow::RuleFor(option));
}

// --- Pages

QelWindowObject* QelNotebook::Add(QelWindowObject* page, QelWindowObject* before)
{
    // Support objects are not pages, and get no tab.
    if (page && page->SupportObject())
        return Get(supportList.Index(page));
    // A page that is already here is answered as it stands, so it cannot get a second tab.
    if (!page || Contains(page))
        return page;

    // The page stays hidden while it is added, so that it does not show over the open one. Its
    // former state is kept for the case that it is refused.
    const bool visible = page->Visible();
    page->SetVisible(false);
    // Read before the page goes in, to tell whether this is the first one to open.
    QelWindowObject* const open = Current();
    // A sorted notebook chooses the place by the title, so that goes only afterwards. A page that would nest windows
    // too deep goes back to the caller as it came, without a tab.
    if (!QelWindow::Add(page, before)) {
        page->SetVisible(visible);
        return nullptr;
    }
    MakeTab(*page);
    // A notebook that is not shown yet places its pages later, when N_SIZE arrives.
    if (Shown())
        PlacePage(*page);
    if (!open)
        OpenAt(page);
    return page;
}

/// The page's frame gives way to a tab, which takes its hot key from the title.
void QelNotebook::MakeTab(QelWindowObject& page)
{
    QelNotebookTab* tab = NewTab(page.Text());
    auto* window = ClassCast<QelWindow>(&page);
    if (const auto* title = window ? ClassCast<QelTitle>(window->FramePart(QEL_NUMID_TITLE)) : nullptr)
        tab->SetHotKey(title->HotKeyChar(), title->HotKeyIndex());
    // The page is already in the list, so the tab now at its index belongs to the page after it,
    // and the new one goes in front. For a page inserted at 1, that is the old tab 1; for a page
    // at the end there is none, and the tab is appended.
    tabControl->Add(tab, Tab(Index(&page)));
    // Has to be last, because it deletes the title from which the text and hot key were just
    // taken.
    RemoveFrame(page);
}

QelWindowObject* QelNotebook::Subtract(QelWindowObject* page)
{
    // The strip cannot be removed this way; other objects that are not pages are left to the base
    // class.
    if (!Contains(page))
        return page == tabControl ? nullptr : QelWindow::Subtract(page);

    const Pin pinNotebook(this);
    const Pin pinPage(page);
    // Focus, index and tab are all looked up while the page is still a member; afterwards its
    // index is gone.
    const bool hadFocus = page->Focus();
    const int index = Index(page);
    const WeakPointer<QelNotebookTab> tab = Tab(index);
    QelWindowObject* following = QelWindow::Subtract(page);

    page->SetVisible(true);
    // Reads the text and hot key from the tab, so it has to come before the tab is deleted.
    GiveTitle(*page, tab);
    DeleteElement(tab.Get());
    // Tab(0) tells whether a page is left. Removing C from A, B, C leaves nothing following, so B,
    // now the last, is opened.
    if (!Current() && Tab(0)) {
        OpenAt(following ? following : Last());
        if (hadFocus)
            Current()->SetFocus(true);
    }
    return following;
}

void QelNotebook::DeinitializeChildren()
{
    // The tabs go first, so that none outlives its page.
    tabControl->Destroy();
    QelWindow::DeinitializeChildren();
}

void QelNotebook::OpenAt(QelWindowObject* page)
{
    SetCurrent(page);
    ShowCurrentPage();
}

/// Brings the pages and the strip into line with the current page. Answers whether they were not.
bool QelNotebook::ShowCurrentPage()
{
    const int index = CurrentPage();
    // A negative index means there is no current page. When the strip already shows the right tab
    // there is nothing to do, and the false keeps NotifyFocus from reporting a change.
    if (index < 0 || Tab(index) == tabControl->CurrentTab())
        return false;

    // The others are hidden first, so that two pages are not visible at once.
    for (QelWindowObject* page : *this) {
        if (page != Current())
            page->SetVisible(false);
    }
    Current()->SetVisible(true);
    tabControl->SelectTab(index);
    return true;
}

int QelNotebook::SetCurrentPage(int index)
{
    const int before = CurrentPage();
    QelWindowObject* page = Get(index);
    if (!page || index == before)
        return before;

    const Pin pin(this);
    // With the focus in the notebook the page is turned by moving the focus, and NotifyFocus
    // brings the strip into line. The flag keeps it from sending N_CHANGE_PAGE, which would
    // otherwise go out twice.
    if (focus) {
        const ScopedValue quietly(turning, true);
        page->SetFocus(true);
    } else {
        OpenAt(page);
    }
    // The focus may have been refused, so the page is compared again, and the answer is the page
    // that is really open.
    if (CurrentPage() != before)
        Send(N_CHANGE_PAGE);
    return CurrentPage();
}

QelWindowObject* QelNotebook::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    QelWindowObject* objector = QelWindow::NotifyFocus(object, gaining);
    if (gaining && ShowCurrentPage() && !turning)
        Send(N_CHANGE_PAGE);
    return objector;
}

// --- Tabs

QelNotebookTab* QelNotebook::Tab(int index) const
{
    // Answers null for an index without a tab; the accessors below turn that into a null text,
    // ERROR_INVALID or an empty hot key.
    return index == currentTab ? tabControl->CurrentTab() : tabControl->Tab(index);
}

const QelIChar* QelNotebook::TabText(int index)
{
    return Tab(index) ? Tab(index)->Text() : nullptr;
}

int QelNotebook::SetTabText(const QelIChar* text, int index)
{
    return Tab(index) ? Tab(index)->SetText(text) : ERROR_INVALID;
}

QelIChar QelNotebook::TabHotKeyChar(int index) const
{
    return Tab(index) ? Tab(index)->HotKeyChar() : QelIChar();
}

int QelNotebook::TabHotKeyIndex(int index) const
{
    return Tab(index) ? Tab(index)->HotKeyIndex() : noHotKey;
}

QelIChar QelNotebook::SetTabHotKey(int index, QelIChar character, int underlineIndex)
{
    QelNotebookTab* tab = Tab(index);
    if (!tab)
        return {};
    tab->SetHotKey(character, underlineIndex);
    // Setting the key is followed by a redraw, since the underlined character may have moved.
    tab->Send(S_REDISPLAY);
    return tab->HotKeyChar();
}

// --- Events

QelEventType QelNotebook::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case N_SIZE: return PlacePages();
    case N_CHANGE_PAGE: CallUserFunction(event, code); return code;
    case S_HOT_KEY: return OfferHotKey(event);

    // These move the focus within a page, never to one that is hidden.
    case L_NEXT:
    case L_PREVIOUS:
    case L_UP:
    case L_DOWN:
    case L_LEFT:
    case L_RIGHT: return SendToCurrent(event);

    // Forgets the last object under the pointer, so that the next move over the strip counts as
    // entering it.
    case N_MOUSE_ENTER: pointerObject = nullptr; return QelWindow::Event(event);
    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelNotebook::OfferHotKey(const QelEvent& event)
{
    for (int index = 0; index < Count(); ++index) {
        // The first tab that matches and is enabled wins. A disabled one is passed over, and a key
        // that no tab takes is offered to the open page.
        if (HotKey(TabHotKeyChar(index)).Matches(event) && !Tab(index)->Disabled(true)) {
            SetCurrentPage(index);
            return S_HOT_KEY;
        }
    }
    return SendToCurrent(event);
}

bool QelNotebook::OnStrip(const QelEvent& event)
{
    return tabControl->Region().Contains(PointerPosition(event));
}

QelEventType QelNotebook::TrackPointer(const QelEvent& event, QelEventType code)
{
    // While the notebook is being edited or something is dragged, the pointer does not work the
    // tabs.
    if (editMode || windowManager->dragObject)
        return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)

    if (OnStrip(event)) {
        // Only the first move onto the strip is turned into N_MOUSE_ENTER. Clicks and further
        // moves pass unchanged.
        if (code != L_MOUSE_MOVE || pointerObject == tabControl)
            return tabControl->Send(event);
        pointerObject = tabControl;
        return tabControl->Send(Retyped(event, N_MOUSE_ENTER));
    }
    // A double click off the strip ends here and does not reach the window's own handling.
    if (code != L_MOUSE_MOVE)
        return code == L_DOUBLE_CLICK ? code : QelWindow::Event(event);

    pointerObject = nullptr;
    eventManager->DeviceState(E_MOUSE, DM_ARROW);
    return code;
}

QelEventType QelNotebook::PointerEvent(const QelEvent& event)
{
    // Moving or resizing the notebook comes before its tabs, even when the pointer passes over the
    // strip.
    if (moveSizeMode != 0 || !OnStrip(event))
        return QelWindow::PointerEvent(event);

    if (editMode) {
        // An arrow that is being held keeps the pointer: the notebook must not begin to follow it.
        const QelEventType answer = tabControl->Send(event);
        if (tabControl->Holds(windowManager->captureObject))
            return answer;
    }
    return QelWindowObject::PointerEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

QelWindowObject* QelNotebook::HitTest(const QelEvent& event)
{
    if (Disabled(true))
        return nullptr;
    // A notebook that is being moved or sized, or holds the capture, must go on getting the
    // pointer even above a page.
    const bool keepsPointer = moveSizeMode != 0 || windowManager->captureObject == this;
    return keepsPointer || !Current() || !normalRegion.Contains(PointerPosition(event)) ? this
                                                                                        : Current()->HitTest(event);
}

// --- Place and drawing

QelEventType QelNotebook::ComputeSize(const QelEvent& event)
{
    QelWindow::Event(event);
    // Zero means that no height has been chosen. The default is kept from then on, and is stored
    // like a chosen one.
    if (tabHeight == 0)
        tabHeight = display->cellHeight;
    return S_COMPUTE_SIZE;
}

QelRegion QelNotebook::Interior()
{
    const QelRegion belowStrip = QelWindow::MaxRegion(); // NOLINT(bugprone-parent-virtual-call)
    QelRegion area = belowStrip.Inset(pageFrameWidth);
    // Inset narrows all four sides, so the top is put back: with 20 to 99 below the strip, the
    // result is 20 to 97, and the page area meets the tabs without a gap.
    area.top = belowStrip.top;
    return area;
}

QelEventType QelNotebook::PlacePages()
{
    for (QelWindowObject* page : *this)
        page->WhilePinned([&] { PlacePage(*page); });
    return N_SIZE;
}

void QelNotebook::PlacePage(QelWindowObject& page)
{
    page.Send(S_COMPUTE_SIZE);
    // Comes after S_COMPUTE_SIZE, so the notebook's area replaces whatever size the page worked
    // out for itself.
    page.SetRegion(ClientArea().Inset(pageMargin));
    page.UpdateScreenRegion();
}

QelEventType QelNotebook::DrawFrame(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(FrameRegion());
    DrawingPass::NarrowClip(event.region);
    if (bordered)
        DrawBorder(pass.region, code);
    return DrawShadow(pass.region, 0, code);
}

QelEventType QelNotebook::DrawShadow(QelRegion& area, int, QelEventType code)
{
    const QelColor light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background;
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    const QelRegion clip = display->Clip();
    // Both rings go round the whole area. The clip cuts them off above the first line under the
    // strip, so they do not run across the tabs.
    DrawingPass::NarrowClip({area.left, tabControl->Region().bottom + 1, area.right, area.bottom});
    display->SetAttributes(dark);
    DrawingPass::DrawRing(area, light, dark.background);
    DrawingPass::DrawRing(area, light, dark.foreground);
    // The caller's clip is put back, so that later drawing is not confined to the part below the
    // strip.
    display->SetClip(clip);
    return code;
}

} // namespace qel
