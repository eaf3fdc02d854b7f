#pragma once

#include "foundation/core/errors.hpp"
#include "foundation/core/event_codes.hpp"
#include "foundation/core/globals.hpp"
#include "foundation/text/ichar.hpp"

#include <vector>

// Where the framework's own data files are installed; a relative path starts at the program's directory. The CMake
// package defines it for the programs that link it.
#ifndef QEL_DATA_DIRECTORY
#define QEL_DATA_DIRECTORY "../share/orvo"
#endif

namespace qel {

/// The running program. It makes and owns the process-wide objects, so there is one, on the stack of `main`:
///
///     QelApplication application(argc, argv);
///     if (!application.Started())
///         return 1;
///     QelApplication::windowManager->Add(window);
///     application.Control();
///
/// It also deletes an `objectPersistence` that is still set when it ends, but never the `helpSystem`.
class QelApplication : public QelGlobals {
public:
    /// When the display does not start, it says so on the standard output and makes nothing further.
    /// The data directory comes last in the search path.
    QelApplication(int argumentCount, const char* const* arguments, const char* dataDirectory = QEL_DATA_DIRECTORY);
    QelApplication(const QelApplication&) = delete;
    QelApplication& operator=(const QelApplication&) = delete;
    virtual ~QelApplication();

    /// `ERROR_CONSTRUCTION` when the display did not start.
    int Status() const { return status; }
    virtual int Status(int value) { return status = value; }
    bool Started() const { return status != ERROR_CONSTRUCTION; }

    /// The main loop; `flags` are those of `QelEventManager::Get`. Answers `S_EXIT` when the user has left, or
    /// `S_NO_OBJECT` when no window is open.
    QelEventType Control(int flags = 0);

    /// The command line in the internal code set; `argv[argc]` is null.
    int argc = 0;
    const QelIChar* const* argv = nullptr;

private:
    void KeepArguments(int count, const char* const* arguments);

    int status = ERROR_NONE;
    std::vector<QelIString> argumentTexts;
    std::vector<const QelIChar*> argumentPointers;
};

/// Does nothing. A program's main function calls it first, as the place for start-up code.
void MainHook();

} // namespace qel
