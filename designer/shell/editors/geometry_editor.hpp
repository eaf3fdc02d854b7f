#pragma once

#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/editors/geometry_visualizer.hpp"
#include "windows/button/button.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

namespace qel {
class QelComboBox;
class QelInteger;
class QelVtList;
} // namespace qel

namespace qel::designer {

/// The commands of the geometry editor's window.
enum : QelEventType {
    D_GEOMETRY_SELECT_OBJECT = -5200,
    D_GEOMETRY_MOVE_UP = -5202,
    D_GEOMETRY_MOVE_DOWN = -5203,
    D_GEOMETRY_OK = -5204,
    D_GEOMETRY_CANCEL = -5205,
    D_GEOMETRY_APPLY = -5206,
    D_GEOMETRY_SELECT_CONSTRAINT = -5207,
};

/// Edits the rules by which a design window places its children: attachments to an edge, positions relative to its
/// size, and size limits. It works on the window's geometry manager in place, so the window follows every change, and
/// keeps a copy for Cancel. There is one editor for a window; it closes before the window or a child goes.
class QelGeometryEditor : public ResourceWindow, public HandleListener {
public:
    explicit QelGeometryEditor(QelWindow& window);
    ~QelGeometryEditor() override;

    /// The editor of that window, when one is open.
    static QelGeometryEditor* Of(const QelWindow& window);

    QelEventType Event(const QelEvent& event) override;
    QelWindowObject* GetObject(QelNumberID number) override;
    using QelWindow::GetObject;
    bool DependsOn(QelWindowObject& object) const override;

    QelWindowObject* CurrentObject() const { return currentObject; }
    QelConstraint* CurrentConstraint() const { return currentConstraint; }

    void SelectObject(QelWindowObject* object);
    void SelectConstraint(QelConstraint* constraint);
    /// Takes what the fields show into the current constraint.
    void StoreConstraint();
    /// Replaces the current constraint by one of that class, or with `ID_NONE` removes it.
    void SetConstraintType(QelClassID kind);

    // --- `HandleListener`
    Handle SelectedHandle() const override { return selectedHandle; }
    void SelectHandle(Handle handle) override;
    void CycleConstraint() override;

    static constexpr QelClassID ID_NONE = 0;

private:
    struct Templates {
        QelAttachment attachment[4];
        QelRelativeConstraint relative[4];
        QelDimensionConstraint dimension[2];
    };

    void FillLists();
    void ResetTemplates();
    void ShowConstraint();
    void ShowOptions(QelWindow* options);
    void FillReferenceCombo();
    void StoreInTemplates();
    void RemoveCurrentConstraint(QelConstraint*& place, QelWindowObject*& buttonPlace);
    QelConstraint* NewConstraint(QelClassID kind) const;
    int InitialOffset(const QelAttachment& attachment) const;
    int InitialPercent(const QelRelativeConstraint& relative) const;
    QelWindowObject* ButtonOf(const QelConstraint& constraint) const;
    /// A new name for the current constraint.
    bool AcceptsName(const QelIChar* name) const;
    void MoveConstraint(bool up);
    void Apply();
    void Cancel();
    void MarkWindowChanged();
    QelEventType KeyPress(const QelEvent& event);

    WeakPointer<QelWindow> window;
    QelGeometryManager* manager = nullptr;
    std::unique_ptr<QelGeometryManager> keptCopy;
    WeakPointer<QelWindowObject> currentObject;
    QelConstraint* currentConstraint = nullptr;
    Handle selectedHandle = Handle::None;
    Templates templates;
    bool changed = false; ///< since the window was last marked

    GeometryVisualizer& visualizer;
    QelVtList& objectList;
    QelVtList& constraintList;
    QelWindow& optionsContainer;
    QelWindow& attachOptions;
    QelWindow& relativeOptions;
    QelWindow& dimensionOptions;
    QelWindowObject& nameField;
    QelWindowObject& unitField;
    QelInteger& offsetField;
    QelInteger& percentField;
    QelInteger& maximumField;
    QelInteger& minimumField;
    QelComboBox& referenceCombo;
    QelButton& attachStretch;
    QelButton& attachOpposite;
    QelButton& relativeStretch;
    QelButton& relativeOpposite;
    QelButton& relativeCenter;
};

} // namespace qel::designer
