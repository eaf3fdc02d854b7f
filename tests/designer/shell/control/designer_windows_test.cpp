#include "containers/menus/pull_down_menu.hpp"
#include "containers/panes/group.hpp"
#include "controls/prompt/prompt.hpp"
#include "designer/protocol/names/code_view.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/protocol/names/image.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/shell/control/globals.hpp"
#include "designer/shell/control/hierarchy_view.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/image/image_editor.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/format/format.hpp"
#include "foundation/text/characters.hpp"
#include "support/designer_test.hpp"
#include "windows/popup/menu_button.hpp"
#include "windows/scroll/scrolled_window.hpp"

#include <functional>
#include <map>

namespace qel::test {
namespace {

using namespace designer;

// --- Hot keys

/// Two labels that are given one letter on purpose: only one of the two buttons is shown at a time.
constexpr std::pair<std::string_view, std::string_view> sharedLetters[] = {{"Modify", "More  >>"}};

bool MayShare(std::string_view one, std::string_view other)
{
    return std::ranges::any_of(sharedLetters, [&](const auto& pair) {
        return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
    });
}

struct Label {
    QelIChar key = 0;
    int index = noHotKey;
    std::string_view text;
};

Label LabelOf(QelWindowObject& object)
{
    if (auto* button = ClassCast<QelButton>(&object))
        return {button->HotKeyChar(), button->HotKeyIndex(), View(button->Text())};
    if (auto* prompt = ClassCast<QelPrompt>(&object))
        return {prompt->HotKeyChar(), prompt->HotKeyIndex(), View(prompt->Text())};
    if (auto* group = ClassCast<QelGroup>(&object))
        return {group->HotKeyChar(), group->HotKeyIndex(), View(group->Text())};
    return {};
}

/// A frameless plain window whose children are windows shows one of them at a time, as the geometry editor's
/// options do.
bool HoldsAlternatives(const QelWindow& window)
{
    if (window.ClassID() != ID_WINDOW || window.Bordered() || window.Count() < 2)
        return false;
    for (QelWindowObject* child : window) {
        if (!ClassCast<QelWindow>(child))
            return false;
    }
    return true;
}

using KeysInUse = std::map<QelIChar, std::string_view>;

void ExpectOwnHotKeys(QelWindow& window, KeysInUse& keys);

/// A menu is a window of its own: its items need not differ from the labels of the window that it drops from.
void ExpectOwnHotKeysInMenu(QelWindow& menu)
{
    KeysInUse keys;
    ExpectOwnHotKeys(menu, keys);
}

/// Each label with a hot key has the key underlined, and no other label of the window answers the same key.
void ExpectOwnHotKeys(QelWindow& window, KeysInUse& keys)
{
    for (QelWindowObject* child : window) {
        if (const Label label = LabelOf(*child); label.key != 0) {
            const bool underlined = label.index >= 0 && label.index < static_cast<int>(label.text.size()) &&
                                    ToUpper(label.text[label.index]) == label.key;
            EXPECT_TRUE(underlined) << label.text << " has the key " << label.key << " at " << label.index;
            const auto [place, fresh] = keys.emplace(label.key, label.text);
            EXPECT_TRUE(fresh || MayShare(place->second, label.text))
                << label.text << " and " << place->second << " share Alt+" << label.key;
        }
        if (auto* item = dynamic_cast<MenuButton*>(child)) {
            ExpectOwnHotKeysInMenu(item->Menu());
        } else if (auto* inner = ClassCast<QelWindow>(child); inner && HoldsAlternatives(*inner)) {
            for (QelWindowObject* pane : *inner) {
                KeysInUse withPane = keys;
                ExpectOwnHotKeys(*ClassCast<QelWindow>(pane), withPane);
            }
        } else if (inner) {
            ExpectOwnHotKeys(*inner, keys);
        }
    }
    if (QelWindow* menuBar = window.PullDownMenu())
        ExpectOwnHotKeysInMenu(*menuBar);
}

void ExpectOwnHotKeys(QelWindow& window)
{
    SCOPED_TRACE(View(window.Text()));
    KeysInUse keys;
    ExpectOwnHotKeys(window, keys);
}

template <class Window>
std::unique_ptr<QelWindow> Read(const QelIChar* name)
{
    return std::make_unique<Window>(name, *resourcePersistence);
}

class DesignerWindows : public DesignerTest {};

TEST_F(DesignerWindows, EachLabelOfAWindowHasAHotKeyOfItsOwnAndUnderlinesIt)
{
    const std::pair<const QelIChar*, std::unique_ptr<QelWindow> (*)(const QelIChar*)> resources[] = {
        {names::mainWindow, Read<QelWindow>},
        {names::browserWindow, Read<QelWindow>},
        {names::propertySheet, Read<QelWindow>},
        {names::extendedEditor, Read<QelWindow>},
        {names::codeViewWindow, Read<QelWindow>},
        {names::geometryEditor, Read<QelWindow>},
        {names::hierarchyEditor, Read<QelWindow>},
        {names::languageEditor, Read<QelDialogWindow>},
        {names::languageDialog, Read<QelDialogWindow>},
        {names::imageEditor, Read<QelScrolledWindow>},
        {names::imageDialog, Read<QelDialogWindow>},
        {names::aboutDialog, Read<QelDialogWindow>},
        {names::verifyPasswordDialog, Read<QelDialogWindow>},
        {names::changePasswordDialog, Read<QelDialogWindow>},
        {names::pasteWindowDialog, Read<QelDialogWindow>},
    };
    for (const auto& [name, read] : resources) {
        const std::unique_ptr<QelWindow> window = read(name);
        ASSERT_EQ(window->Error(), ERROR_NONE) << name;
        ExpectOwnHotKeys(*window);
    }
}

// --- Every window on the screen

/// The designer on a screen of each size that it offers, from the smallest.
class EveryWindow : public DesignerTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindow() { arguments.push_back(GetParam()); }

    /// Expects the window whole on the screen and its children whole in its client area, and keeps its picture.
    void ExpectWhole(QelWindowObject* object)
    {
        auto* window = ClassCast<QelWindow>(object);
        ASSERT_NE(window, nullptr);
        const QelIString title(View(window->Text()));
        SCOPED_TRACE(title);
        SaveScreenshot(Sprintf("whole_%d_%s", display->width, title.substr(0, title.find(' ')).c_str()));
        EXPECT_TRUE(window->Region().Inside(display->Bounds()))
            << window->Region().right << ", " << window->Region().bottom;
        const QelRegion client = window->ConvertToScreenRegion(window->First(), window->ClientArea());
        for (QelWindowObject* child : *window) {
            // The message editor's second language lies below its client area while it is hidden.
            if (View(child->StringID()) != names::referenceArea) {
                EXPECT_TRUE(child->ScreenRegion().Inside(client)) << child->StringID();
            }
        }
        ++windows;
    }

    /// Expects the modal window that comes next to lie whole on the screen, and ends it with that answer.
    void WillBeWhole(QelEventType answer)
    {
        InModalLoop([=, this] {
            ExpectWhole(FrontWindow());
            Post(QelEvent(answer));
        });
    }

    static QelWindow* Find(const std::function<bool(QelWindowObject&)>& wanted)
    {
        for (QelWindowObject* window : *windowManager) {
            if (wanted(*window))
                return ClassCast<QelWindow>(window);
        }
        return nullptr;
    }

    int windows = 0;
};

TEST_P(EveryWindow, OpensWholeOnTheScreen)
{
    for (QelWindowObject* window : *windowManager)
        ExpectWhole(window);

    QelWindow* design = NewWindow("Main");
    Place("QelButton", design);
    Settle();
    ExpectWhole(design);
    Command(D_EDIT_GEOMETRY);
    Settle();
    ExpectWhole(QelGeometryEditor::Of(*design));
    design->Send(D_SELECT);
    Command(D_EDIT_HIERARCHY);
    Settle();
    ExpectWhole(HierarchyView::Open());

    Command(D_CODE_SETTINGS);
    Settle();
    ExpectWhole(ResourceWindow::Find(names::codeViewWindow));

    Command(D_NEW_IMAGE);
    Settle();
    QelWindow* imageEditor = Find([](QelWindowObject& window) { return ClassCast<ImageEditor>(&window) != nullptr; });
    ExpectWhole(imageEditor);
    WillBeWhole(S_DLG_CANCEL);
    QelEvent open(D_IMAGE_OPEN);
    open.targetObject = imageEditor;
    Post(open);

    Command(D_EDIT_HELP_CONTEXTS);
    Settle();
    Sheet().OpenExtendedEditor(property::helpText, "", "Help", true);
    Settle();
    ExpectWhole(ResourceWindow::Find(names::extendedEditor));

    Command(D_NEW_LANGUAGE);
    Settle();
    InModalLoop([&] {
        ExpectWhole(FrontWindow());
        Click(ChildOf(*FrontWindow(), names::languagesButton));
    });
    WillBeWhole(S_DLG_CANCEL);
    InModalLoop([&] { Post(QelEvent(S_DLG_CANCEL)); });
    Sheet().PageTable(756)->Exchange(D_PROPERTY_EDIT, 1);
    Settle();

    WillBeWhole(S_DLG_OK);
    Command(D_ABOUT);
    WillBeWhole(S_DLG_CANCEL);
    Command(D_CHANGE_PASSWORD);
    WillBeWhole(S_DLG_CANCEL);
    Command(D_OPEN_FILE);
    Command(D_HELP);
    Settle();
    ExpectWhole(FrontWindow());
    Press(KEY_ESCAPE);
    for (const QelIChar* dialog : {names::verifyPasswordDialog, names::pasteWindowDialog}) {
        WillBeWhole(S_DLG_CANCEL);
        ReadDialog(dialog)->Control();
    }

    // The questions of closing: one window's, and the one put for each of several.
    Apply(design, [&] { design->SetText("Changed"); });
    WillBeWhole(S_DLG_CANCEL);
    design->RootObject()->SetFocus(true);
    Press(KEY_F4, M_ALT);
    WillBeWhole(S_DLG_NO);
    Command(D_CLOSE_WINDOWS);
    EXPECT_EQ(windows, 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindow, testing::Values("-ve:31", "-ve:32", "-ve:33", "-ve:34"));

} // namespace
} // namespace qel::test
