#pragma once

namespace qel {

class QelApplication;
class QelCoordinateConverter;
class QelDataManager;
class QelDataPersistence;
class QelDisplay;
class QelErrorStub;
class QelEventManager;
class QelHelpStub;
class QelObjectPersistence;
class QelPath;
class QelStorage;
class QelWindowManager;

/// The process-wide objects; each is null until it exists. `QelApplication` inherits these pointers and fills them,
/// so a program writes `QelApplication::display` while the floors below need not know the application.
struct QelGlobals {
    static inline QelApplication* application = nullptr;
    static inline QelDataManager* dataManager = nullptr;
    static inline QelPath* searchPath = nullptr;
    static inline QelStorage* i18nStorage = nullptr;
    static inline QelDataPersistence* dataPersistence = nullptr;     ///< where missing shared data is read from
    static inline QelObjectPersistence* objectPersistence = nullptr; ///< where `A_OPEN_WINDOW` finds its windows

    static inline QelDisplay* display = nullptr;
    static inline const QelCoordinateConverter* coordinateConverter = nullptr; ///< the display, as regions see it
    static inline QelEventManager* eventManager = nullptr;
    static inline QelWindowManager* windowManager = nullptr;
    static inline QelErrorStub* errorSystem = nullptr;
    static inline QelHelpStub* helpSystem = nullptr;
};

} // namespace qel
