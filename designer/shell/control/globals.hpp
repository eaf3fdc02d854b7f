#pragma once

// What every part of the shell shares. `DesignerSession` sets these, and each is null outside its life.

namespace qel {
class QelObjectPersistence;
} // namespace qel

namespace qel::designer {

class DesignerControl;
class DesignerHelpTips;
class QelDesignerStorage;

/// The designer's own windows, pictures and texts, for reading.
inline QelDesignerStorage* resourceStorage = nullptr;
inline QelObjectPersistence* resourcePersistence = nullptr;

inline DesignerHelpTips* designerHelpTips = nullptr;
/// The main window.
inline DesignerControl* designerControl = nullptr;

} // namespace qel::designer
