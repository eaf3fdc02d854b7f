/*
 * Runs the menu button at the left of the title bar: it builds the menu, opens and closes it, and
 * closes the window on a double click. The menu is either the standard one, rebuilt from
 * standardItems, or the application's own, whose items are stored with the button. The items are
 * matched to the window's state just before each opening. A double click spans several events:
 * MarkDoubleClick sets the static doubleClicked, OpenMenu stays shut while it is set, and Release
 * or the next Press clears it.
 */
#include "windows/frame/system_button.hpp"

#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/shared_image.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/frame_buttons.hpp"
#include "windows/frame/frame_part.hpp"
#include "windows/frame/frame_pictures.hpp"

#include <utility>

namespace qel {
namespace {

// The order here is the order in the menu. Except for the separator, each value is also the number
// under which the item's text is looked up.
constexpr POPUP_ITEM_TYPE standardItems[] = {
    QEL_RESTORE_ITEM,  QEL_MOVE_ITEM,      QEL_SIZE_ITEM,  QEL_MINIMIZE_ITEM,
    QEL_MAXIMIZE_ITEM, QEL_SEPARATOR_ITEM, QEL_CLOSE_ITEM,
};

/// The button is this much wider than it is high.
constexpr int extraWidth = 3;

// SharedStatic is reached by type, so the picture needs a type of its own that can be built
// without arguments.
struct MenuPicture : SharedBitmap {
    MenuPicture() : SharedBitmap(frame_pictures::systemMenu) {}
};

/// Whether the item's command can be carried out on the window as it is now.
bool Applies(const QelPopUpItem& item, const QelWindow& window)
{
    // On a maximized window, restore applies but move, size and maximize do not. A minimized
    // window can still be moved. Items of other types are the application's own and keep the state
    // that it gave them.
    switch (item.ItemType()) {
    case QEL_CLOSE_ITEM: return !window.Locked();
    case QEL_MAXIMIZE_ITEM: return window.MaximizeButton() && !window.Maximized();
    case QEL_MINIMIZE_ITEM: return window.MinimizeButton() && !window.Minimized();
    case QEL_MOVE_ITEM: return window.Moveable() && !window.Maximized();
    case QEL_RESTORE_ITEM: return window.Maximized() || window.Minimized();
    case QEL_SIZE_ITEM: return window.Sizeable() && !window.Maximized() && !window.Minimized();
    default: return !item.Disabled();
    }
}

/// Enables the items that apply, and makes the first of them the current one.
void PrepareItems(QelPopUpMenu& menu, const QelWindow& window)
{
    // Cleared first, or an item left current from the last opening would keep the first one that
    // now applies from being chosen.
    menu.SetCurrent(nullptr);
    for (QelWindowObject* child : menu) {
        auto* item = ClassCast<QelPopUpItem>(child);
        if (!item)
            continue;
        item->SetDisabled(!Applies(*item, window));
        if (!menu.Current() && !item->Disabled(true) && !item->Noncurrent())
            menu.SetCurrent(item);
    }
}

} // namespace

QelSystemButton::QelSystemButton(int type) : MenuButton(nullptr, QEL_NATIVE_BUTTON)
{
    BecomeSystemButton();
    // systemButtonType starts as menuNotBuilt, so even the standard type, 0, counts as a change
    // here and the menu gets filled.
    QelSystemButton::BuildMenu(type);
}

// The type is copied directly, as BuildMenu would see a change from menuNotBuilt and empty the
// menu.
QelSystemButton::QelSystemButton(const QelSystemButton& other)
    : MenuButton(other), systemButtonType(other.systemButtonType)
{
    BecomeSystemButton();
}

QelSystemButton::QelSystemButton(const QelIChar* name, QelObjectPersistence& persistence)
    : MenuButton(name, BeginLevel<QelSystemButton>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    BecomeSystemButton();
    QelFile* file = level.File();
    // Reads in the order in which Write stores: the base class, the type, then the items. Without
    // a file the type is 0, the standard menu. The children must come after BuildMenu, which
    // empties the menu.
    QelSystemButton::BuildMenu(file ? file->NextUInt16() : 0);
    if (systemButtonType != QEL_STANDARD_SYSTEM_MENU)
        Menu().ReadChildren(persistence);
}

void QelSystemButton::BecomeSystemButton()
{
    MakeFramePart(*this, QEL_NUMID_SYSTEM, QEL_AVAILABLE_REGION);
    buttonType = QEL_3D_BUTTON;
    depth = 1;
    hzJustify = HZ_CENTER;
    IdentifyFramePart(Menu(), QEL_NUMID_SYSTEM_BUTTON_MENU);
}

void QelSystemButton::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    MenuButton::Write(persistence);
    QelFile* file = level.File();
    // Without a file neither the type nor the items can be stored.
    if (!file)
        return;
    file->WriteUInt16(systemButtonType);
    if (systemButtonType != QEL_STANDARD_SYSTEM_MENU) {
        Menu().NameMembers();
        Menu().WriteChildren(persistence);
    }
}

int QelSystemButton::BuildMenu(int type)
{
    // Narrowed before the comparison, so that the value compared is the one that would be kept. An
    // unchanged type leaves the items alone, and the answer is the type in force, by which a
    // caller can see a refusal.
    const auto newType = static_cast<std::uint8_t>(type);
    if (newType == systemButtonType || Shown())
        return systemButtonType;

    systemButtonType = newType;
    Menu().Destroy();
    if (systemButtonType == QEL_STANDARD_SYSTEM_MENU)
        AddStandardItems();
    return systemButtonType;
}

void QelSystemButton::AddStandardItems()
{
    for (const POPUP_ITEM_TYPE type : standardItems) {
        if (type == QEL_SEPARATOR_ITEM) {
            Menu().Add(new QelPopUpItem(nullptr, type));
            continue;
        }

        // These defaults remain for a text without a hot key, such as that of the close item. For
        // Maximize they become 'X' and 2, the place of the x in the word.
        QelIChar hotKeyChar = 0;
        int hotKeyIndex = noHotKey;
        auto* item = new QelPopUpItem(languageData->GetMessage(type, true, &hotKeyChar, &hotKeyIndex));
        item->SetHotKey(hotKeyChar, hotKeyIndex);
        item->SetItemType(type);
        item->SetSendMessageWhenSelected(true);
        Menu().Add(item);
    }
}

bool QelSystemButton::HasCloseItem() const
{
    for (QelWindowObject* child : Menu()) {
        const auto* item = ClassCast<QelPopUpItem>(child);
        if (item && item->ItemType() == QEL_CLOSE_ITEM)
            return true;
    }
    return false;
}

QelEventType QelSystemButton::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case S_COMPUTE_SIZE: return ComputeSize();
    case L_SELECT: OpenMenu(); return code;
    case L_BEGIN_SELECT: return Press();
    case L_DOUBLE_CLICK: MarkDoubleClick(); return code;
    // Swallowed, like the press and the release, so that MenuButton does not act on the mouse as
    // well.
    case L_CONTINUE_SELECT: return code;
    case L_END_SELECT: return Release();
    case N_NON_CURRENT: return GiveFocusBack(event);
    default: return MenuButton::Event(event);
    }
}

QelEventType QelSystemButton::Initialize(const QelEvent& event)
{
    SetBitmapData(&SharedStatic<MenuPicture>::Get());
    // The test for items keeps a menu that the constructor has already filled from getting a
    // second set.
    if (systemButtonType == QEL_STANDARD_SYSTEM_MENU && !HasItems())
        AddStandardItems();
    return MenuButton::Event(event);
}

QelEventType QelSystemButton::ComputeSize()
{
    QelRegion place = TitleBarBand(*this);
    // The last column belongs to the region: a left of 4 and a height of 20 give a right of 26,
    // which makes 23 columns, 3 more than the height.
    place.right = place.left + place.Height() + extraWidth - 1;
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

QelEventType QelSystemButton::Press()
{
    // Cleared before OpenMenu, which refuses to open while the mark is set. A double click whose
    // release never arrived would otherwise block this press.
    doubleClicked = false;
    if (Menu().IsOpen())
        DismissMenu();
    else
        OpenMenu();
    return L_BEGIN_SELECT;
}

void QelSystemButton::DismissMenu()
{
    if (!Menu().IsOpen())
        return;
    // As after Esc, the focus goes back to where it was: on this button it could not be seen.
    CloseMenu();
    if (parent && focus)
        parent->Send(L_CANCEL);
}

// The second press of a double click closes the menu that the first one opened, as another press would: the window
// is closed on the release, and one that refuses to close is left as it was. An application that ends between a double
// click and its release takes the mark with it.
void QelSystemButton::MarkDoubleClick()
{
    DismissMenu();
    doubleClicked = true;
    RegisterStaticRelease(ForgetDoubleClick);
}

void QelSystemButton::OpenMenu()
{
    const auto* window = ClassCast<QelWindow>(parent);
    if (!window || !HasItems() || doubleClicked || Menu().IsOpen())
        return;
    PrepareItems(Menu(), *window);
    // The button's region is in the window's coordinates, so the window converts its lower left
    // corner to a place on the screen.
    Menu().OpenAt(window->ConvertToScreenPosition(this, {region.left, region.bottom}));
}

QelEventType QelSystemButton::Release()
{
    const auto* window = ClassCast<QelWindow>(parent);
    // The exchange stands first so that the mark is cleared even when one of the other tests ends
    // the call. After a single click it yields false, and the release does nothing.
    if (!std::exchange(doubleClicked, false) || !window || !HasCloseItem())
        return L_END_SELECT;

    // The command is queued and not sent, so the window closes only after this handler has
    // returned. A window inside another gets the MDI form of the command.
    if (window->Parent())
        eventManager->Put(QelEvent(S_MDI_CLOSE), Q_END);
    else if (!window->Locked())
        eventManager->Put(QelEvent(S_CLOSE), Q_END);
    return L_END_SELECT;
}

QelEventType QelSystemButton::GiveFocusBack(const QelEvent& event)
{
    QelWindowObject* previous = windowManager->menuReturnObject;
    if (!previous)
        return MenuButton::Event(event);
    // Forgotten before the focus moves, so that a further N_NON_CURRENT during the change does not
    // come back here for the same object.
    windowManager->menuReturnObject = nullptr;
    previous->NotifyFocus(previous, true);
    return 0;
}

QelEventType QelSystemButton::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    ClipToFrame(*this);
    DrawingPass::NarrowClip(event.region);
    display->SetAttributes(TitleBarPalette(*this));
    display->Rectangle(pass.region, noOutline, true);

    QelBitmapData& picture = SharedStatic<MenuPicture>::Get();
    const int left = (pass.region.Width() - picture.Width()) / 2;
    const int top = (pass.region.Height() - picture.Height()) / 2;
    display->Bitmap(left, top, picture.Bitmap());
    return code;
}

const QelPaletteEntry* QelSystemButton::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return TitleBarButtonPalette(type, state);
}

const OptionRule* QelSystemButton::RuleFor(const Option& option) const
{
    // These rows win over the title bar's. They leave focus free, which FramePartRule fixes as
    // false, and turn off sending on selection, which TitleBarRule fixes as true, because
    // selecting this button opens its menu.
    static constexpr OptionRule rules[] = {
        Free(option::focus),
        Fixed(option::noncurrent, false),
        Fixed(option::sendMessageValue, 0),
        Fixed(option::sendMessageWhenSelected, false),
    };
    return FindRule(rules, option, TitleBarRule(option, MenuButton::RuleFor(option)));
}

} // namespace qel
