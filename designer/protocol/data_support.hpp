#pragma once

#include "designer/protocol/property.hpp"
#include "designer/protocol/storage_path.hpp"

namespace qel {
class QelData;
}

namespace qel::designer {

inline constexpr PropertyPage dataPage{140, "Data"};

namespace property {
enum : PropertyID { dataDestroyable = 590, dataStringID = 591 };
}

/// What makes a data object one that the designer edits. The class derives from its framework class and from this,
/// and hands this the events that it does not handle itself.
class DesignerDataSupport {
public:
    DesignerDataSupport(const DesignerDataSupport&) = delete;
    DesignerDataSupport& operator=(const DesignerDataSupport&) = delete;
    virtual ~DesignerDataSupport() = default;

    /// Shows the object in the sheet and makes it the current data object, unless the sheet shows it already.
    virtual void Select();
    virtual const QelPropertyList& Properties() const = 0;
    /// The directory that holds the object.
    virtual StoragePath Directory() const = 0;

protected:
    explicit DesignerDataSupport(QelData& data, int changeCount = 0) : changeCount(changeCount), data(data) {}

    QelEventType DesignEvent(const QelEvent& event);

    int changeCount;

private:
    QelEventType EndApply(QelEventType code);
    QelEventType CountChange(QelEventType code, QelEventType mark);

    QelData& data;
};

/// The name and the destroyable option of any data object.
PropertyTable DataProperties();

} // namespace qel::designer
