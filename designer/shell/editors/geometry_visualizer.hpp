#pragma once

#include "designer/protocol/codes.hpp"
#include "designer/shell/editors/geometry_handles.hpp"
#include "foundation/images/image_data.hpp"

#include <array>
#include <memory>

namespace qel::designer {

/// What the visualizer's clicks ask of the geometry editor around it.
class HandleListener {
public:
    virtual Handle SelectedHandle() const = 0;
    virtual void SelectHandle(Handle handle) = 0;
    /// The selected handle was clicked again: its constraint changes kind.
    virtual void CycleConstraint() = 0;

protected:
    ~HandleListener() = default;
};

/// The pictures of the handles, in the order in which they are stored.
enum class HandleImage : std::uint8_t {
    VerticalNone,
    VerticalNoneSelected,
    VerticalHard,
    VerticalHardSelected,
    VerticalSoft,
    VerticalSoftSelected,
    HorizontalNone,
    HorizontalNoneSelected,
    HorizontalHard,
    HorizontalHardSelected,
    HorizontalSoft,
    HorizontalSoftSelected,
};
inline constexpr std::size_t handleImageCount = 12;
/// The names under which the pictures are stored, in the order above.
extern const QelIChar* const handleImageNames[handleImageCount];

/// A small picture of how the current object of the geometry editor is held: a frame for its parent, a raised box for
/// the object, a handle on each side between them and two inside for its width and height. Each handle's picture says
/// whether that side is attached, held softly or free, and whether it is selected. It owns its pictures; the manager
/// and the object are the editor's.
class GeometryVisualizer : public QelWindowObject {
    QEL_CLASS(GeometryVisualizer, QelWindowObject, ID_GEOMETRY_VISUALIZER)

    /// Takes the pictures over.
    GeometryVisualizer(int left, int top, int width, int height, std::array<QelBitmapData*, handleImageCount> images);
    GeometryVisualizer(const GeometryVisualizer& other);
    GeometryVisualizer(const QelIChar* name, QelObjectPersistence& persistence);
    ~GeometryVisualizer() override;

    [[nodiscard]] GeometryVisualizer* Duplicate() const override { return new GeometryVisualizer(*this); }
    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelObjectPersistence& persistence);
    QelReadFunction<QelObjectPersistence> ReadFunction() const override { return Read; }
    /// The pictures are stored beside it, as bitmaps of their own.
    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

    void SetListener(HandleListener* listener) { this->listener = listener; }
    void SetManager(QelGeometryManager* manager) { this->manager = manager; }
    void SetObject(QelWindowObject* object);
    void SetSelectedHandle(Handle handle);
    void DrawHandles();

    /// Where a handle lies, relative to the visualizer; an empty region for `None`.
    QelRegion HandleRegion(Handle handle) const;
    /// The handle at a place relative to the visualizer.
    Handle HandleAt(QelPosition place) const;

private:
    void Layout();
    QelBitmapData& ImageOf(Handle handle) const;
    QelEventType Click(const QelEvent& event);

    QelGeometryManager* manager = nullptr;
    WeakPointer<QelWindowObject> object;
    HandleListener* listener = nullptr;
    std::array<std::unique_ptr<QelBitmapData>, handleImageCount> images;
    QelRegion outer;
    QelRegion inner;
    std::array<QelRegion, 6> handles{};
    Handle selected = Handle::None;
};

} // namespace qel::designer
