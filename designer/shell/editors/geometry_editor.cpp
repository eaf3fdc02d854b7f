/*
 * Lets the user pick a child of a design window and edit the constraints that place it, directly
 * in the window's own geometry manager. Choices from the lists and from the visualizer's handles
 * lead to SelectConstraint, which stores the fields into the constraint being left, makes the new
 * one current and fills the fields from it. Code that removes or replaces a constraint has to keep
 * to that path, because the fields belong to currentConstraint. The templates carry names and
 * settings over a change of kind. keptCopy holds the rules as of opening or the last apply, and
 * Cancel puts it back.
 */
#include "designer/shell/editors/geometry_editor.hpp"

#include "containers/lists/combo_box.hpp"
#include "containers/lists/vt_list.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/protocol/constraint_objects.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/protocol/storage_path.hpp"
#include "designer/shell/editors/editor_support.hpp"
#include "foundation/format/format.hpp"
#include "platform/devices/beep.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

// Stands for the window itself: its entry has a null userObject, and an attachment without a
// reference is measured from the window's client area.
constexpr const QelIChar* parentName = "<Parent>";
// Indexed by an object's CoordinateType(), so the order must follow the values of that
// enumeration.
constexpr const QelIChar* unitNames[] = {"Cell",  "Minicell",      "Pixel",          "Points",
                                         "Twips", "Inches * 1000", "Milimeters * 10"};
// Indexed by side in the order of templates.attachment. An object named Ok gets the default names
// Ok_left, Ok_top, Ok_right and Ok_bottom.
constexpr const QelIChar* edgeSuffixes[] = {"%s_left", "%s_top", "%s_right", "%s_bottom"};
constexpr const QelIChar* sizeSuffixes[] = {"%s_width", "%s_height"};

// Place of an edge handle in the four-element template arrays; the handle with value 1 gives 0.
// Size handles and None also give 0, so they cannot index outside the arrays.
int EdgeIndex(Handle handle)
{
    return IsSizeHandle(handle) || handle == Handle::None ? 0 : int(handle) - 1;
}

int SizeIndex(Handle handle)
{
    return handle == Handle::Height ? 1 : 0;
}

// Brings a region into the unit in which distances are computed. The conversion works on a local
// copy, so the object does not move.
QelRegion InPixels(QelWindowObject& object)
{
    QelRegion region = object.Region();
    object.ConvertRegion(region, QEL_PIXEL);
    return region;
}

/// The client area of the window, from 0.
QelRegion ClientFromZero(QelWindow& window)
{
    QelRegion client = window.MaxRegion();
    window.ConvertRegion(client, QEL_PIXEL);
    // The region is already in pixels here, and so are the amounts subtracted: a client area from
    // 10 to 209 becomes 0 to 199.
    return client.Moved(-client.left, -client.top);
}

} // namespace

// The references are bound to parts of the window while the members are initialised, so
// ResourceWindow must have its children by the time its constructor returns.
QelGeometryEditor::QelGeometryEditor(QelWindow& edited)
    : ResourceWindow(names::geometryEditor), window(&edited),
      templates{
          {{nullptr, QEL_LEFT_SIDE}, {nullptr, QEL_TOP_SIDE}, {nullptr, QEL_RIGHT_SIDE}, {nullptr, QEL_BOTTOM_SIDE}},
          {{nullptr, QEL_LEFT_SIDE}, {nullptr, QEL_TOP_SIDE}, {nullptr, QEL_RIGHT_SIDE}, {nullptr, QEL_BOTTOM_SIDE}},
          {{nullptr, QEL_WIDTH}, {nullptr, QEL_HEIGHT}}},
      visualizer(ChildOf<GeometryVisualizer>(*this, names::geometryVisualizer)),
      objectList(ChildOf<QelVtList>(*this, names::objectList)),
      constraintList(ChildOf<QelVtList>(*this, names::constraintList)),
      optionsContainer(ChildOf<QelWindow>(*this, names::optionsContainer)),
      attachOptions(ChildOf<QelWindow>(*this, names::attachOptions)),
      relativeOptions(ChildOf<QelWindow>(*this, names::relativeOptions)),
      dimensionOptions(ChildOf<QelWindow>(*this, names::dimensionOptions)),
      nameField(ChildOf(*this, names::constraintNameField)), unitField(ChildOf(*this, names::unitField)),
      offsetField(ChildOf<QelInteger>(*this, names::offsetField)),
      percentField(ChildOf<QelInteger>(*this, names::percentField)),
      maximumField(ChildOf<QelInteger>(*this, names::maximumField)),
      minimumField(ChildOf<QelInteger>(*this, names::minimumField)),
      referenceCombo(ChildOf<QelComboBox>(*this, names::referenceCombo)),
      attachStretch(ChildOf<QelButton>(*this, names::attachStretch)),
      attachOpposite(ChildOf<QelButton>(*this, names::attachOpposite)),
      relativeStretch(ChildOf<QelButton>(*this, names::relativeStretch)),
      relativeOpposite(ChildOf<QelButton>(*this, names::relativeOpposite)),
      relativeCenter(ChildOf<QelButton>(*this, names::relativeCenter))
{
    SetText(Sprintf("Geometry Editor - %s", View(edited.StringID()).data()).c_str());
    if (!RestorePosition())
        QelWindowManager::Center(this);

    EnableField(nameField, false);
    EnableField(unitField, false);
    // Taken out only after the references into them are bound, since ChildOf searches the window's
    // children. From here on ShowOptions puts back the one that suits the current constraint.
    for (QelWindow* options : {&attachOptions, &relativeOptions, &dimensionOptions})
        optionsContainer.Subtract(options);

    // Comes before the first selection, because choosing by object or by handle compares
    // constraint->Object().
    ResolveConstraintObjects(edited);
    manager = edited.GeometryManager();
    if (manager) {
        // Taken before any field can write to the manager, so that Cancel can return to the state
        // at opening.
        keptCopy.reset(manager->Duplicate());
    } else {
        // keptCopy stays null in this case, which tells Cancel to leave the window without a
        // manager again, unless Apply has made a copy meanwhile.
        manager = new QelGeometryManager;
        edited.Add(manager);
    }
    visualizer.SetManager(manager);
    visualizer.SetListener(this);
    FillLists();

    QelWindowObject* current = designerHost ? designerHost->CurrentObject() : nullptr;
    // Only a direct child qualifies, as the lists hold nothing deeper.
    if (current && current->Parent() == &edited)
        SelectObject(current);
    // When the designer's current object has no constraint, the manager's first one is chosen
    // instead, and its object becomes the current one. Without any constraint the first child is
    // taken if none is chosen yet.
    if (!currentConstraint && manager->First())
        SelectConstraint(manager->First());
    else if (!currentObject && edited.First())
        SelectObject(edited.First());
}

QelGeometryEditor::~QelGeometryEditor()
{
    // The options windows that are not shown are still the editor's.
    for (QelWindow* options : {&attachOptions, &relativeOptions, &dimensionOptions}) {
        if (!options->Parent())
            DeleteElement(options);
    }
}

// Searches the window manager's own objects, so it finds an editor only while it is among them.
// Null when there is none for that window.
QelGeometryEditor* QelGeometryEditor::Of(const QelWindow& window)
{
    for (QelWindowObject* object : *QelGlobals::windowManager) {
        auto* editor = dynamic_cast<QelGeometryEditor*>(object);
        if (editor && editor->window == &window)
            return editor;
    }
    return nullptr;
}

// True also when the edited window has already gone; otherwise for an object that holds the window
// or lies within it.
bool QelGeometryEditor::DependsOn(QelWindowObject& object) const
{
    return !window || object.Holds(window) || window->Holds(&object);
}

// Each entry keeps its constraint or child in userObject, from which the select commands and
// ButtonOf find the way back. The combo's entries send no command; their choice is read when the
// constraint is stored.
void QelGeometryEditor::FillLists()
{
    for (QelConstraint* constraint : *manager)
        constraintList.Add(NewListEntry(constraint->StringID(), constraint, D_GEOMETRY_SELECT_CONSTRAINT));
    for (QelWindowObject* child : *window) {
        referenceCombo.Add(NewListEntry(child->StringID(), child));
        objectList.Add(NewListEntry(child->StringID(), child, D_GEOMETRY_SELECT_OBJECT));
    }
}

// Tries the editor itself, then its support list, then its children with all they hold. The two
// lists are compared by their own number only, without a search of their entries.
QelWindowObject* QelGeometryEditor::GetObject(QelNumberID number)
{
    if (NumberID() == number)
        return this;
    for (QelWindowObject* part : supportList) {
        if (QelWindowObject* found = part->GetObject(number))
            return found;
    }
    // The buttons that the editor makes must never be found in place of the window's objects.
    for (QelWindowObject* child : *this) {
        if (child == &objectList || child == &constraintList) {
            if (child->NumberID() == number)
                return child;
        } else if (QelWindowObject* found = child->GetObject(number)) {
            return found;
        }
    }
    return nullptr;
}

// --- Choosing

void QelGeometryEditor::SelectObject(QelWindowObject* object)
{
    // Ends the mutual recursion with SelectConstraint, which calls back here with the object of
    // the constraint it is choosing.
    if (object == currentObject)
        return;
    // Must be set before SelectConstraint runs below. The store for the constraint being left then
    // sees that it belongs to another object and keeps out of the fresh templates.
    currentObject = object;
    // The templates describe one object only, so they start afresh for a new one, and the first
    // constraint that places it becomes current. An object without constraints leads to
    // SelectConstraint(nullptr), which clears the fields of the previous one.
    if (object && (!currentConstraint || currentConstraint->Object() != object)) {
        ResetTemplates();
        QelConstraint* first = nullptr;
        for (QelConstraint* constraint : *manager) {
            if (constraint->Object() == object) {
                first = constraint;
                break;
            }
        }
        SelectConstraint(first);
    }
    // Entries are found by name here, as NewListEntry names each one after its text.
    if (object)
        Choose(objectList, objectList.GetObject(object->StringID()));
    visualizer.SetObject(object);
}

// Needs a current object. Attachments and relative constraints share the edge templates; of the
// relative ones only the centre flag is used.
void QelGeometryEditor::ResetTemplates()
{
    const QelIChar* name = currentObject->StringID();
    for (int side = 0; side < 4; ++side) {
        QelAttachment& attachment = templates.attachment[side];
        attachment.SetStringID(Sprintf(edgeSuffixes[side], View(name).data()).c_str());
        attachment.SetOffset(0);
        attachment.SetReference(nullptr);
        attachment.SetStretch(false);
        attachment.SetOpposite(false);
        templates.relative[side].SetCenter(false);
    }
    for (int type = 0; type < 2; ++type) {
        QelDimensionConstraint& dimension = templates.dimension[type];
        dimension.SetStringID(Sprintf(sizeSuffixes[type], View(name).data()).c_str());
        dimension.SetMinimum(0);
        dimension.SetMaximum(0);
    }
}

// Stores the constraint being left while the fields still show it. SelectObject may in turn choose
// the first constraint of a new object; the assignment after it then replaces that choice with the
// one asked for.
void QelGeometryEditor::SelectConstraint(QelConstraint* constraint)
{
    if (constraint == currentConstraint)
        return;
    if (currentConstraint)
        StoreConstraint();
    if (constraint)
        SelectObject(constraint->Object());
    // Set before ShowConstraint, which reads only currentConstraint.
    currentConstraint = constraint;
    ShowConstraint();
    visualizer.DrawHandles();
}

// Fills every field that StoreConstraint reads for this kind, so that storing an untouched
// constraint changes nothing. Without a constraint it returns early and leaves selectedHandle
// alone, so a new constraint can still be made for the same handle.
void QelGeometryEditor::ShowConstraint()
{
    EnableField(unitField, currentConstraint != nullptr);
    if (!currentConstraint) {
        unitField.SetText("");
        ShowOptions(nullptr);
        nameField.SetText("");
        EnableField(nameField, false);
        return;
    }

    const int unit = currentObject ? currentObject->CoordinateType() : QEL_PIXEL;
    // A unit outside the table leaves the field's text as it was.
    if (unit >= 0 && unit < int(std::size(unitNames)))
        unitField.SetText(unitNames[unit]);
    const Handle handle = HandleOf(*currentConstraint);
    if (handle != selectedHandle) {
        selectedHandle = handle;
        visualizer.SetSelectedHandle(handle);
    }

    EnableField(nameField, true);
    nameField.SetText(currentConstraint->StringID());
    if (auto* attachment = ClassCast<QelAttachment>(currentConstraint)) {
        ShowOptions(&attachOptions);
        // Has to run for each attachment shown, as the list leaves out the current object and the
        // chosen entry is what StoreConstraint takes as the reference.
        FillReferenceCombo();
        offsetField.SetValue(attachment->Offset());
        attachStretch.SetSelected(attachment->Stretch());
        attachOpposite.SetSelected(attachment->Opposite());
    } else if (auto* relative = ClassCast<QelRelativeConstraint>(currentConstraint)) {
        ShowOptions(&relativeOptions);
        percentField.SetValue(relative->Percent());
        relativeStretch.SetSelected(relative->Stretch());
        relativeOpposite.SetSelected(relative->Opposite());
        relativeCenter.SetSelected(relative->Center());
    } else if (auto* dimension = ClassCast<QelDimensionConstraint>(currentConstraint)) {
        ShowOptions(&dimensionOptions);
        maximumField.SetValue(dimension->Maximum());
        minimumField.SetValue(dimension->Minimum());
    }
    Choose(constraintList, ButtonOf(*currentConstraint));
    constraintList.Send(S_VSCROLL_CHECK);
}

// Keeps at most one of the three windows in the container, and none for null. A window taken out
// has no parent, by which the destructor knows that it must delete it.
void QelGeometryEditor::ShowOptions(QelWindow* options)
{
    for (QelWindow* shown : {&attachOptions, &relativeOptions, &dimensionOptions}) {
        if (shown != options && shown->Parent() == &optionsContainer)
            optionsContainer.Subtract(shown);
    }
    if (options && options->Parent() != &optionsContainer)
        optionsContainer.Add(options);
}

// Rebuilds the list with the parent entry first, then the children in window order. The current
// object is left out, so it cannot be attached to itself.
void QelGeometryEditor::FillReferenceCombo()
{
    auto* attachment = ClassCast<QelAttachment>(currentConstraint);
    referenceCombo.Destroy();
    QelButton* parent = NewListEntry(parentName, nullptr);
    referenceCombo.Add(parent);
    if (!attachment || !attachment->Reference())
        Choose(referenceCombo.Items(), parent);
    for (QelWindowObject* child : *window) {
        if (child == currentObject)
            continue;
        QelButton* item = NewListEntry(child->StringID(), child);
        referenceCombo.Add(item);
        if (attachment && attachment->Reference() == child)
            Choose(referenceCombo.Items(), item);
    }
}

// The current constraint is passed over, so its own name does not count as taken.
bool QelGeometryEditor::AcceptsName(const QelIChar* name) const
{
    if (!IsValidName(View(name)))
        return false;
    for (const QelConstraint* constraint : *manager) {
        if (constraint != currentConstraint && View(constraint->StringID()) == View(name))
            return false;
    }
    return true;
}

// Compares the pointer in userObject rather than the name, so it still finds the entry while a
// rename is under way. Null when no entry belongs to the constraint.
QelWindowObject* QelGeometryEditor::ButtonOf(const QelConstraint& constraint) const
{
    for (QelWindowObject* button : constraintList) {
        if (button->userObject == &constraint)
            return button;
    }
    return nullptr;
}

// A handle without a constraint can be selected too; CycleConstraint then creates one there.
// Without a current object the selection falls back to None.
void QelGeometryEditor::SelectHandle(Handle handle)
{
    if (handle == selectedHandle)
        return;
    QelConstraint* found = nullptr;
    if (currentObject)
        found = FirstConstraint(*manager, currentObject, handle);
    else
        handle = Handle::None;
    // Runs before selectedHandle changes, because the store inside it files the old constraint's
    // settings under the old handle.
    SelectConstraint(found);
    selectedHandle = handle;
    visualizer.SetSelectedHandle(handle);
}

// --- Storing

void QelGeometryEditor::StoreConstraint()
{
    if (!currentConstraint)
        return;
    // A refused name is replaced by the old one, but the other fields are still stored below.
    const QelIChar* name = nameField.Text();
    if (View(name) != View(currentConstraint->StringID()) && !AcceptsName(name)) {
        // The window stores each rule under its name, which must be its own.
        Beep();
        nameField.SetText(currentConstraint->StringID());
    } else if (View(name) != View(currentConstraint->StringID())) {
        if (QelWindowObject* button = ButtonOf(*currentConstraint)) {
            // The list entry takes both the new text and the new name, to stay in step with the
            // constraint.
            button->SetText(name);
            button->SetStringID(name);
        }
        currentConstraint->SetStringID(name);
        changed = true;
    }

    if (auto* attachment = ClassCast<QelAttachment>(currentConstraint)) {
        QelWindowObject* reference = referenceCombo.Items().Current();
        // Null both for the parent entry and when nothing is chosen; either way the attachment
        // refers to the window.
        const auto* referenced = reference ? static_cast<QelWindowObject*>(reference->userObject) : nullptr;
        // Compared before the setters run, since afterwards both sides would be equal and no
        // change would be noticed.
        changed |= attachment->Offset() != offsetField.Value() || attachment->Reference() != referenced ||
                   attachment->Stretch() != attachStretch.Selected() ||
                   attachment->Opposite() != attachOpposite.Selected();
        attachment->SetOffset(offsetField.Value());
        attachment->SetReference(const_cast<QelWindowObject*>(referenced));
        attachment->SetStretch(attachStretch.Selected());
        attachment->SetOpposite(attachOpposite.Selected());
    } else if (auto* relative = ClassCast<QelRelativeConstraint>(currentConstraint)) {
        changed |= relative->Percent() != percentField.Value() || relative->Stretch() != relativeStretch.Selected() ||
                   relative->Opposite() != relativeOpposite.Selected() ||
                   relative->Center() != relativeCenter.Selected();
        relative->SetPercent(percentField.Value());
        relative->SetStretch(relativeStretch.Selected());
        relative->SetOpposite(relativeOpposite.Selected());
        relative->SetCenter(relativeCenter.Selected());
    } else if (auto* dimension = ClassCast<QelDimensionConstraint>(currentConstraint)) {
        changed |= dimension->Maximum() != maximumField.Value() || dimension->Minimum() != minimumField.Value();
        dimension->SetMaximum(maximumField.Value());
        dimension->SetMinimum(minimumField.Value());
    }
    // While another object is being chosen, currentObject is already the new one and its templates
    // have just been reset; the old constraint must not overwrite them.
    if (currentConstraint->Object() == currentObject)
        StoreInTemplates();
}

/// A constraint of another kind for the same handle starts from what this one says.
void QelGeometryEditor::StoreInTemplates()
{
    QelAttachment& edge = templates.attachment[EdgeIndex(selectedHandle)];
    if (auto* attachment = ClassCast<QelAttachment>(currentConstraint)) {
        edge.SetStringID(attachment->StringID());
        edge.SetOffset(attachment->Offset());
        edge.SetReference(attachment->Reference());
        edge.SetStretch(attachment->Stretch());
        edge.SetOpposite(attachment->Opposite());
    } else if (auto* relative = ClassCast<QelRelativeConstraint>(currentConstraint)) {
        // The reference is not touched, so an attachment turned into a relative constraint and
        // later back into an attachment regains its neighbour.
        edge.SetStringID(relative->StringID());
        edge.SetOffset(relative->Percent());
        edge.SetStretch(relative->Stretch());
        edge.SetOpposite(relative->Opposite());
        templates.relative[EdgeIndex(selectedHandle)].SetCenter(relative->Center());
    } else if (auto* dimension = ClassCast<QelDimensionConstraint>(currentConstraint)) {
        QelDimensionConstraint& size = templates.dimension[SizeIndex(selectedHandle)];
        size.SetStringID(dimension->StringID());
        size.SetMaximum(dimension->Maximum());
        size.SetMinimum(dimension->Minimum());
    }
}

// --- Changing the kind of a constraint

void QelGeometryEditor::CycleConstraint()
{
    // An edge goes from attachment to relative constraint to none and back to attachment; a size
    // handle alternates between a dimension constraint and none.
    if (currentConstraint)
        SetConstraintType(currentConstraint->IsAClassID(ID_ATTACHMENT) ? QelClassID{ID_RELATIVE_CONSTRAINT} : ID_NONE);
    else
        SetConstraintType(IsSizeHandle(selectedHandle) ? ID_DIMENSION_CONSTRAINT : ID_ATTACHMENT);
}

void QelGeometryEditor::SetConstraintType(QelClassID kind)
{
    // Nothing to remove, or already of that kind.
    if ((kind == ID_NONE && !currentConstraint) || (currentConstraint && currentConstraint->ClassID() == kind))
        return;
    if (kind != ID_NONE && !currentObject)
        return;
    // Brings the templates up to date with the fields, since NewConstraint takes the name and
    // settings from there.
    StoreConstraint();
    changed = true;

    // Both stay null when no constraint is replaced, and the new one then goes to the end of the
    // manager and of the list.
    QelConstraint* place = nullptr;
    QelWindowObject* buttonPlace = nullptr;
    if (currentConstraint)
        RemoveCurrentConstraint(place, buttonPlace);
    if (kind != ID_NONE) {
        QelConstraint* constraint = NewConstraint(kind);
        manager->Add(constraint, place);
        // The entry is added before the selection, so that ShowConstraint can find and choose it.
        constraintList.Add(NewListEntry(constraint->StringID(), constraint, D_GEOMETRY_SELECT_CONSTRAINT), buttonPlace);
        SelectConstraint(constraint);
    }
    visualizer.DrawHandles();
}

void QelGeometryEditor::RemoveCurrentConstraint(QelConstraint*& place, QelWindowObject*& buttonPlace)
{
    QelConstraint* removed = currentConstraint;
    QelWindowObject* button = ButtonOf(*removed);
    // The neighbours are read while the constraint and its entry are still linked. With A, B, C
    // and B removed, place is C, and a replacement added before it lands where B was.
    place = removed->Next();
    buttonPlace = button ? button->Next() : nullptr;
    // Deselecting first is essential: it stores into the constraint once more and clears
    // currentConstraint, which would otherwise point to a deleted object.
    SelectConstraint(nullptr);
    if (button) {
        constraintList.Subtract(button);
        DeleteElement(button);
    }
    DeleteElement(manager->Subtract(removed));
}

// Builds the constraint for the current object and the selected handle without adding it anywhere;
// the caller hands it to the manager. Flags and names come from the templates, while offset and
// percentage are computed from the present position.
QelConstraint* QelGeometryEditor::NewConstraint(QelClassID kind) const
{
    const QelConstraintSide side = SideOf(selectedHandle);
    const QelAttachment& edge = templates.attachment[EdgeIndex(selectedHandle)];
    if (kind == ID_ATTACHMENT) {
        auto* attachment = new QelAttachment(currentObject, side);
        attachment->SetStringID(edge.StringID());
        attachment->SetReference(edge.Reference());
        attachment->SetOpposite(edge.Opposite());
        attachment->SetStretch(edge.Stretch());
        // Set last, as InitialOffset reads the reference, side and flags from the attachment. The
        // same holds for the percentage of a relative constraint.
        attachment->SetOffset(InitialOffset(*attachment));
        return attachment;
    }
    if (kind == ID_RELATIVE_CONSTRAINT) {
        auto* relative = new QelRelativeConstraint(currentObject, side);
        relative->SetStringID(edge.StringID());
        relative->SetOpposite(edge.Opposite());
        relative->SetStretch(edge.Stretch());
        relative->SetCenter(templates.relative[EdgeIndex(selectedHandle)].Center());
        relative->SetPercent(InitialPercent(*relative));
        return relative;
    }
    const QelDimensionType type = selectedHandle == Handle::Width ? QEL_WIDTH : QEL_HEIGHT;
    const QelDimensionConstraint& size = templates.dimension[SizeIndex(selectedHandle)];
    auto* dimension = new QelDimensionConstraint(currentObject, type);
    dimension->SetStringID(size.StringID());
    dimension->SetMinimum(size.Minimum());
    dimension->SetMaximum(size.Maximum());
    return dimension;
}

// Measures in pixels from the reference's region or, without one, from the client area, then
// converts to the object's own unit. Horizontal and vertical distances are converted by separate
// functions.
int QelGeometryEditor::InitialOffset(const QelAttachment& attachment) const
{
    const QelRegion reference = attachment.Reference() ? InPixels(*attachment.Reference()) : ClientFromZero(*window);
    const EdgeRule edge{attachment.Side(), attachment.Stretch(), attachment.Opposite()};
    const int pixels = DistanceToEdge(InPixels(*currentObject), edge, reference);
    const QelCoordinateType unit = currentObject->CoordinateType();
    return AxisOf(attachment.Side()) == Axis::Horizontal ? display->ConvertXValue(pixels, QEL_PIXEL, unit)
                                                         : display->ConvertYValue(pixels, QEL_PIXEL, unit);
}

int QelGeometryEditor::InitialPercent(const QelRelativeConstraint& relative) const
{
    const EdgeRule edge{relative.Side(), relative.Stretch(), relative.Opposite()};
    return ShareOfArea(InPixels(*currentObject), edge, ClientFromZero(*window));
}

// --- The commands

void QelGeometryEditor::MoveConstraint(bool up)
{
    // Works on the entry that is current in the list. Manager and list hold the same order, so
    // each step is done to both.
    QelWindowObject* button = constraintList.Current();
    auto* constraint = button ? static_cast<QelConstraint*>(button->userObject) : nullptr;
    if (!constraint)
        return;
    QelConstraint* before = nullptr;
    QelWindowObject* buttonBefore = nullptr;
    if (up) {
        // Moving C up in A, B, C adds it before B and gives A, C, B. The first one has no
        // predecessor and is added before its successor, so it stays where it is.
        before = constraint->Previous() ? constraint->Previous() : constraint->Next();
        buttonBefore = button->Previous() ? button->Previous() : button->Next();
    } else {
        if (!constraint->Next())
            return;
        // Moving A down in A, B, C adds it before C and gives B, A, C. When the successor is the
        // last, this is null and the constraint goes to the end.
        before = constraint->Next()->Next();
        buttonBefore = button->Next() ? button->Next()->Next() : nullptr;
    }
    manager->Subtract(constraint);
    manager->Add(constraint, before);
    constraintList.Subtract(button);
    constraintList.Add(button, buttonBefore);
    Choose(constraintList, button);
    // The list keeps its top entry, which may now be another than the first.
    constraintList.Send(S_VSCROLL_CHECK);
    changed = true;
}

void QelGeometryEditor::MarkWindowChanged()
{
    // One message covers all changes since the last; the flag is cleared even when the window has
    // gone.
    if (changed && window)
        window->Send(D_MARK_CHANGED);
    changed = false;
}

// Stores the fields first, so that the layout and the new copy include what was typed last. From
// then on Cancel returns to this state.
void QelGeometryEditor::Apply()
{
    StoreConstraint();
    window->Send(N_SIZE);
    keptCopy.reset(manager->Duplicate());
    MarkWindowChanged();
}

void QelGeometryEditor::Cancel()
{
    // Has to come while manager is still set, and leaves no current constraint pointing into the
    // rules that are taken out.
    SelectConstraint(nullptr);
    window->Subtract(manager);
    if (keptCopy) {
        // Released before the reset below, which would otherwise delete the copy that the window
        // now uses.
        QelGeometryManager* restored = keptCopy.release();
        window->Add(restored);
        ResolveConstraintObjects(*window);
    }
    // The edited manager is kept rather than deleted at once, because the visualizer was given a
    // pointer to it. It goes with the editor.
    keptCopy.reset(manager);
    manager = nullptr;
    changed = false;
    window->Send(N_SIZE);
}

QelEventType QelGeometryEditor::KeyPress(const QelEvent& event)
{
    // Removes the constraint only while the constraint list is current, so that the key keeps its
    // usual meaning in the text fields. Manager and window are tested here because keys bypass the
    // guard in Event.
    const bool deleteKey = event.RawCode() == KEY_DELETE || event.RawCode() == KEY_PAD_DELETE;
    if (deleteKey && manager && window && Current() == &constraintList) {
        SetConstraintType(ID_NONE);
        return event.type;
    }
    return ResourceWindow::Event(event);
}

QelEventType QelGeometryEditor::Event(const QelEvent& event)
{
    const auto sender = [&event] { return ClassCast<QelWindowObject>(event.object); };
    if (event.type == E_KEY)
        return KeyPress(event);
    // Once Cancel has given the window its old rules, or the window has gone, the editor only waits to be closed.
    const bool command = event.type <= D_GEOMETRY_SELECT_OBJECT && event.type >= D_GEOMETRY_SELECT_CONSTRAINT;
    // Relies on the command numbers lying together, from -5207 for selecting a constraint up to
    // -5200 for selecting an object; a command outside that range would miss this guard.
    if (command && (!manager || !window))
        return event.type;

    switch (event.type) {
    case D_GEOMETRY_SELECT_OBJECT:
        if (QelWindowObject* button = sender())
            SelectObject(static_cast<QelWindowObject*>(button->userObject));
        return event.type;
    case D_GEOMETRY_SELECT_CONSTRAINT:
        if (QelWindowObject* button = sender())
            SelectConstraint(static_cast<QelConstraint*>(button->userObject));
        return event.type;
    case D_GEOMETRY_MOVE_UP:
    case D_GEOMETRY_MOVE_DOWN: MoveConstraint(event.type == D_GEOMETRY_MOVE_UP); return event.type;
    case D_GEOMETRY_APPLY: Apply(); return event.type;
    // Cancel after Apply loses nothing: it puts in the copy that Apply has just made of the edited
    // rules.
    case D_GEOMETRY_OK: Apply(); [[fallthrough]];
    case D_GEOMETRY_CANCEL:
        Cancel();
        Send(S_CLOSE);
        return event.type;
    case N_CLOSE:
        // Reached with a manager only when the window is closed by other means than OK or Cancel;
        // the edits then stay and the window is marked.
        if (manager && window) {
            StoreConstraint();
            MarkWindowChanged();
        }
        return 0;
    case N_NON_CURRENT: {
        const QelEventType answer = ResourceWindow::Event(event);
        // Tested after the base class has handled the event, and the fields are stored whenever
        // the editor stops being current, so the constraint is up to date while the user works
        // elsewhere.
        if (manager && window)
            StoreConstraint();
        return answer;
    }
    case N_CURRENT: OfferHelpLine(ChildOf(*this, names::editorHelpLine)); return ResourceWindow::Event(event);
    default: return ResourceWindow::Event(event);
    }
}

} // namespace qel::designer
