// A window's children and support objects, their selection, and its options.

#include "windows/core/window.hpp"

#include "foundation/core/scoped_value.hpp"
#include "foundation/i18n/collation.hpp"
#include "foundation/text/text.hpp"
#include "windows/core/nested_work.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qel {
namespace {

constexpr QelIChar pathSeparator = '~';

const QelIChar* TextOf(QelElement* element)
{
    auto* object = ClassCast<QelWindowObject>(element);
    return object ? object->Text() : nullptr;
}

/// The order of `CompareAscending`, where a missing text comes first.
int CompareTexts(const QelIChar* first, const QelIChar* second)
{
    if (!first || !second)
        return first ? 1 : -1;
    return StrColl(first, second);
}

} // namespace

QelWindow::QelWindow(int left, int top, int width, int height)
    : QelWindowObject(left, top, width, height), normalRegion(QelRegion::Sized(0, 0, width, height, QEL_CELL))
{}

QelWindow::QelWindow(const QelWindow& other)
    : QelWindowObject(other), QelListOf(nullptr), normalRegion(other.normalRegion), restoreRegion(other.restoreRegion),
      selectionType(other.selectionType), restoreClientArea(other.restoreClientArea)
{
    UnpackOptions(*this, storedOptions, PackOptions(other, storedOptions));
    const auto inConstructor = std::make_shared<bool>(true);
    nested_work::Run({nested_work::Family::Copy}, *this,
                     [&other, inConstructor](QelWindow& copy) { copy.CopyMembers(other, *inConstructor); });
    *inConstructor = false;
}

// A copy whose members come only once its class has finished copying it appends them as they were, unsorted, and
// keeps the current member that its class has chosen.
void QelWindow::CopyMembers(const QelWindow& other, bool inConstructor)
{
    const QelCompareFunction compare = QelList::CompareFunction();
    const WeakPointer<QelWindowObject> chosen = Current();
    if (!inConstructor)
        QelList::SetCompareFunction(nullptr);
    other.AnyMember([&](const QelWindowObject& member) {
        // A copy nests no deeper than what it copies.
        QelWindowObject* copy = AddBeyondNestingLimit(member.Duplicate());
        if (&member == other.defaultButton)
            SetDefaultButton(copy);
        return false;
    });
    if (other.defaultButton && !defaultButton)
        DesignateButtonNamed(other.defaultButton->StringID());
    if (!inConstructor) {
        QelList::SetCompareFunction(compare);
        SetCurrent(chosen.Get());
    }
    // A dialog that stood on its default button, as a message window does, has its copy stand on its own.
    if (defaultButton && other.defaultButton && other.Current() == other.defaultButton)
        SetCurrent(defaultButton);
}

namespace {

/// While a window is destroyed, the children of the windows inside it, which it destroys in its turn.
std::vector<QelWindowObject*>* orphans = nullptr;

} // namespace

QelWindow::~QelWindow()
{
    if (windowManager && windowManager->Contains(this))
        windowManager->Subtract(this);
    supportList.Destroy();
    DestroyChildren();
}

// Windows can nest deeper than the stack would allow, so the outermost one destroys all that is below it, a level at
// a time, and each window inside hands over its children instead of destroying them itself.
void QelWindow::DestroyChildren()
{
    if (orphans) {
        while (QelWindowObject* child = First()) {
            QelList::Subtract(child);
            child->SetParent(nullptr);
            orphans->push_back(child);
        }
        return;
    }

    std::vector<QelWindowObject*> waiting;
    const ScopedValue collecting(orphans, &waiting);
    QelList::Destroy();
    while (!waiting.empty()) {
        QelWindowObject* orphan = waiting.back();
        waiting.pop_back();
        DeleteElement(orphan);
    }
}

int QelWindow::NestingLevel(const QelWindowObject& object)
{
    int level = 0;
    for (const QelWindowObject* outer = &object; outer; outer = outer->Parent()) {
        if (ClassCast<QelWindow>(const_cast<QelWindowObject*>(outer)) && !outer->SupportObject())
            ++level;
    }
    return level;
}

int QelWindow::NestingHeight(QelWindowObject& object)
{
    auto* top = ClassCast<QelWindow>(&object);
    if (!top)
        return 0;
    int height = 0;
    std::vector<std::pair<QelWindow*, int>> waiting{{top, 1}};
    while (!waiting.empty()) {
        const auto [window, level] = waiting.back();
        waiting.pop_back();
        height = std::max(height, level);
        for (QelWindowObject* child = window->First(); child; child = child->Next()) {
            // A tree's items are walked in loops, not a level at a time, so they nest as deep as they like.
            auto* inner = ClassCast<QelWindow>(child);
            if (inner && !inner->IsAClassID(ID_TREE_ITEM))
                waiting.emplace_back(inner, level + 1);
        }
    }
    return height;
}

namespace {

bool InFrame(const QelWindowObject& object)
{
    for (const QelWindowObject* outer = &object; outer; outer = outer->Parent()) {
        if (outer->SupportObject())
            return true;
    }
    return false;
}

} // namespace

QelWindowObject* QelWindow::Add(QelWindowObject* object, QelWindowObject* position)
{
    // Frame parts and what they hold count neither here nor in the height of a window, so that the order of building
    // decides nothing.
    if (object && !object->SupportObject() && !InFrame(*this) && !Contains(object) && !supportList.Contains(object) &&
        NestingLevel(*this) + NestingHeight(*object) > maxNestedWindows) {
        object->SetError(ERROR_ABOVE_RANGE);
        return nullptr;
    }
    if (object)
        ForgetRefusal(*object);
    return AddBeyondNestingLimit(object, position);
}

void QelWindow::ForgetRefusal(QelWindowObject& object)
{
    if (object.Error() == ERROR_ABOVE_RANGE)
        object.SetError(ERROR_NONE);
}

QelWindowObject* QelWindow::AddBeyondNestingLimit(QelWindowObject* object, QelWindowObject* position)
{
    if (!object)
        return nullptr;
    if (!Contains(object) && !supportList.Contains(object))
        Link(*object, position);
    else if (object == Current())
        return object;

    // The focus and the selection are taken off and put back, so that this window hears of them.
    const Pin pin(object);
    const bool hadFocus = object->Focus();
    const bool wasSelected = object->Selected();
    object->SetFocus(false);
    object->SetSelected(false);
    object->SetParent(this);

    if (Shown() && !object->Shown())
        CreateOnScreen(*object);
    // A title given back to a shown window brings back the close button that went with it, as showing it would.
    if (Shown() && object == FramePart(QEL_NUMID_TITLE)) {
        if (QelWindowObject* button = AddCloseButton())
            CreateOnScreen(*button);
    }
    if (hadFocus && focus)
        object->SetFocus(true);
    else if (hadFocus)
        SetCurrent(object);
    if (wasSelected)
        object->SetSelected(true);
    // It may have come selected, without a word to this window.
    if (object->Selected())
        NoteSelected(*object);
    return object;
}

void QelWindow::Link(QelWindowObject& object, QelWindowObject* position)
{
    if (object.SupportObject()) {
        // The minimize icon has no place until the window is minimized.
        if (object.IsAClassID(ID_ICON))
            object.SetRegion(neverPlaced);
        supportList.Insert(&object, supportList.Contains(position) ? position : nullptr);
        return;
    }

    if (Contains(position))
        Insert(&object, position);
    else
        QelList::Add(&object);
    if (!Current() && !object.Noncurrent() && !Noncurrent())
        SetCurrent(&object);
}

void QelWindow::CreateOnScreen(QelWindowObject& object)
{
    // A new frame part stays hidden until the others have made room for it.
    const bool wasVisible = std::exchange(object.visible, false);
    object.Send(S_CREATE);
    if (object.SupportObject()) {
        // It takes its space in the order that the window was shown with, not after the title's row.
        OrderFrame();
        UpdateScreenRegion();
    }
    object.SetVisible(wasVisible);
    if (object.SupportObject())
        RepaintFrame();
}

QelWindowObject* QelWindow::Subtract(QelWindowObject* object)
{
    if (!Contains(object) && !supportList.Contains(object))
        return nullptr;

    const Pin pinWindow(this);
    const Pin pinObject(object);
    if (object->IsAClassID(ID_TITLE) && object == FramePart(QEL_NUMID_TITLE))
        DeleteElement(SupportObjectOfClass(ID_CLOSE_BUTTON));

    const bool wasShown = object->Shown();
    const bool hadOwnScreenArea = wasShown && object->ScreenID() != screenID;
    QelRegion onScreen;
    if (hadOwnScreenArea)
        onScreen = object->ScreenRegion();
    else if (wasShown)
        onScreen = VisiblePartOf(*object);
    if (wasShown)
        object->Send(S_DEREGISTER_OBJECT);

    // A hook that ran when the object lost the focus may have removed it already.
    QelWindowObject* following = object->Next();
    const bool wasPart = supportList.Contains(object);
    if (!wasPart && !Contains(object))
        return nullptr;
    object->List()->Subtract(object);
    object->SetParent(nullptr);
    if (currentPart == object)
        currentPart = nullptr;

    if (wasPart)
        UpdateScreenRegion();
    if (hadOwnScreenArea) {
        windowManager->RedisplayRegion(onScreen, Repair::Now);
    } else if (wasPart) {
        if (wasShown)
            RedisplayRegion(object->region, Repair::Later, Origin::Object);
        RepaintFrame();
    } else if (wasShown && Drawable()) {
        // What a child leaves is repaired with the rest of the damage, so that a window that loses its children one
        // by one is repainted once and not once for each.
        windowManager->RedisplayRegion(onScreen, Repair::Later);
    }
    return following;
}

void QelWindow::DeinitializeChildren()
{
    for (QelWindowObject* child : *this)
        child->Send(S_DEREGISTER_OBJECT);
}

void QelWindow::Destroy()
{
    const Pin pin(this);
    DeinitializeChildren();
    QelList::Destroy();
    if (Drawable())
        RepaintPlace(region, Repair::Later);
}

void QelWindow::CloseChild(QelWindow& child)
{
    const Pin pinWindow(this);
    const Pin pinChild(&child);
    Subtract(&child);
    if (child.Destroyable())
        DeleteElement(&child);
    if (QelWindowObject* front = First())
        front->SetFocus(true);
}

void QelWindow::SetCurrent(QelWindowObject* object)
{
    QelList::SetCurrent(object);
    currentPart = Contains(object) ? nullptr : object;
}

QelWindowObject* QelWindow::GetObject(QelNumberID number)
{
    if (number == NumberID())
        return this;
    if (number < 0)
        return FramePart(number);

    QelWindowObject* found = nullptr;
    AnyMember([&](QelWindowObject& member) { return (found = member.GetObject(number)) != nullptr; });
    return found;
}

QelWindowObject* QelWindow::GetObject(const QelIChar* name)
{
    QelWindowObject* found = QelWindowObject::GetObject(name);
    return found || View(name).starts_with(pathSeparator) ? found : FindMember(name);
}

QelWindowObject* QelWindow::FindMember(const QelIChar* path)
{
    QelWindowObject* found = nullptr;
    const std::size_t headLength = View(path).find(pathSeparator);
    if (headLength == QelIStringView::npos) {
        AnyMember([&](QelWindowObject& member) { return (found = member.GetObject(path)) != nullptr; });
        return found;
    }

    const QelIChar* rest = path + headLength + 1;
    AnyMember([&](QelWindowObject& member) {
        if (View(member.StringID()) != QelIStringView(path, headLength))
            return false;
        found = IsEmpty(rest) ? &member : member.GetObject(rest);
        return true;
    });
    return found;
}

QelWindowObject* QelWindow::SupportObjectOfClass(QelClassID partClass) const
{
    for (QelWindowObject* part : supportList) {
        if (part->IsAClassID(partClass))
            return part;
    }
    return nullptr;
}

int QelWindow::CompareAscending(QelElement* a, QelElement* b)
{
    return CompareTexts(TextOf(a), TextOf(b));
}

int QelWindow::CompareDescending(QelElement* a, QelElement* b)
{
    return -CompareAscending(a, b);
}

QelWindow::TextCompare QelWindow::TextOrder(QelCompareFunction compare)
{
    if (compare == CompareAscending)
        return CompareTexts;
    if (compare == CompareDescending)
        return [](const QelIChar* a, const QelIChar* b) { return -CompareTexts(a, b); };
    return nullptr;
}

const QelIChar* QelWindow::Text()
{
    QelWindowObject* title = FramePart(QEL_NUMID_TITLE);
    return title ? title->Text() : nullptr;
}

int QelWindow::SetText(const QelIChar* text)
{
    QelWindowObject* title = FramePart(QEL_NUMID_TITLE);
    return title ? title->SetText(text) : ERROR_INVALID;
}

QelWindowObject* QelWindow::NotifySelection(QelWindowObject* object, bool isSelected)
{
    if (!object || object->SupportObject())
        return object;
    if (selectionType != QEL_SINGLE_SELECTION) {
        ForgetSelection();
        return object;
    }

    if (!isSelected) {
        // The last selected child stays so.
        object->selected = !AnyChildSelected();
        if (object->selected)
            NoteSelected(*object);
        return object;
    }

    SelectOnly(object);
    // The focus must not be left behind on a child that is no longer the current one.
    if (Current() && Current() != object && Current()->Focus())
        object->SetFocus(true);
    else
        SetCurrent(object);
    return object;
}

bool QelWindow::HoldsSelected(const QelWindowObject* child) const
{
    return child && Contains(child) && child->Selected();
}

bool QelWindow::AnyChildSelected() const
{
    if (selectionKnown)
        return HoldsSelected(selectedChild) && !selectedChild->SupportObject();
    // A plain walk, as in `SelectOnly`.
    for (const QelWindowObject* child = First(); child; child = child->Next()) {
        if (child->Selected() && !child->SupportObject())
            return true;
    }
    return false;
}

void QelWindow::SelectOnly(QelWindowObject* chosen)
{
    if (selectionKnown && chosen) {
        const WeakPointer<QelWindowObject> former = selectedChild.Get();
        selectedChild = chosen;
        if (former == chosen || !HoldsSelected(former))
            return;
        former->SetSelected(false);
        // A child that would not be deselected leaves two selected.
        if (HoldsSelected(former) && selectedChild != former)
            ForgetSelection();
        return;
    }

    // A plain walk, not a cursor: a list of many thousand items runs this whenever its selection is not known.
    for (QelWindowObject *child = First(), *next = nullptr; child; child = next) {
        next = child->Next();
        if (!chosen && child->Selected())
            chosen = child;
        else if (child != chosen && child->Selected())
            child->SetSelected(false);
    }
    LearnSelection();
}

void QelWindow::LearnSelection()
{
    ForgetSelection();
    QelWindowObject* found = nullptr;
    for (QelWindowObject* child = First(); child; child = child->Next()) {
        if (child->Selected() && found)
            return;
        if (child->Selected())
            found = child;
    }
    selectionKnown = true;
    selectedChild = found;
}

void QelWindow::NoteSelected(QelWindowObject& child)
{
    if (!selectionKnown || &child == selectedChild || !Contains(&child))
        return;
    if (HoldsSelected(selectedChild))
        ForgetSelection();
    else
        selectedChild = &child;
}

void QelWindow::ForgetSelection()
{
    selectionKnown = false;
    selectedChild = nullptr;
}

QelSelectionType QelWindow::SetSelectionType(QelSelectionType type)
{
    if (Change(option::selectionType, selectionType, type) && selectionType == QEL_SINGLE_SELECTION) {
        ForgetSelection();
        SelectOnly(Current() && Current()->Selected() ? Current() : nullptr);
    }
    return selectionType;
}

bool QelWindow::Changed() const
{
    for (const QelWindowObject* child : *this) {
        if (child->Changed())
            return true;
    }
    return changed;
}

bool QelWindow::SetChanged(bool value)
{
    if (!QelWindowObject::SetChanged(value)) {
        for (QelWindowObject* child : *this)
            child->SetChanged(false);
    }
    return changed;
}

QelCoordinateType QelWindow::SetCoordinateType(QelCoordinateType type)
{
    const QelCoordinateType before = coordinateType;
    if (QelWindowObject::SetCoordinateType(type) != before && !Shown())
        normalRegion.coordinateType = coordinateType;
    return coordinateType;
}

bool QelWindow::SetVisible(bool value)
{
    const Pin pin(this);
    const bool wasVisible = visible;
    if (value && !visible && windowManager && windowManager->First() == this)
        SetFocus(true);

    // A child with a screen area of its own can be shown or hidden only by handing that area out anew.
    if (QelWindowObject::SetVisible(value) != wasVisible && Shown() && Container() && HasOwnScreenArea())
        RepaintPlace(region, Repair::Now);
    return visible;
}

int QelWindow::SetTopLevelOption(int value)
{
    return parent ? topLevelOption : Set(option::topLevelOption, topLevelOption, value);
}

const OptionRule* QelWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::copyDraggable, false),   Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false),   Fixed(option::parentDrawBorder, false),
        Fixed(option::parentDrawFocus, false), Fixed(option::selected, false),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

const OptionRule* InnerWindowRule(const Option& option, const OptionRule* inherited)
{
    static constexpr OptionRule rules[] = {
        Fixed(option::destroyable, false), Fixed(option::locked, false),     Fixed(option::maximized, false),
        Fixed(option::minimized, false),   Fixed(option::modal, false),      Fixed(option::moveable, false),
        Fixed(option::sizeable, false),    Fixed(option::topLevelOption, 0),
    };
    return FindRule(rules, option, inherited);
}

} // namespace qel
