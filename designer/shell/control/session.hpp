#pragma once

#include "application/application.hpp"

#include <memory>

namespace qel {
class QelHelpSystem;
}

namespace qel::designer {

class QelDesignerStorage;

/// One run of the designer. It owns the resources, shows the main window and opens a file; the application must
/// outlive it.
class DesignerSession {
public:
    explicit DesignerSession(QelApplication& application);
    DesignerSession(const DesignerSession&) = delete;
    DesignerSession& operator=(const DesignerSession&) = delete;
    ~DesignerSession();

    /// Returns when the user has left; at once when the resource file is missing.
    void Run();

private:
    bool OpenResources();
    void OpenFirstFile();

    QelApplication& application;
    std::unique_ptr<QelDesignerStorage> windowStorage;
    /// The same file again, for shared data: that may be read in the middle of a window.
    std::unique_ptr<QelStorage> dataStorage;
    std::unique_ptr<QelObjectPersistence> persistence;
    std::unique_ptr<QelHelpSystem> help;
};

/// Answers the program's exit code.
int DesignerMain(QelApplication& application);

} // namespace qel::designer
