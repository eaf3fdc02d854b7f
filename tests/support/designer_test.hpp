#pragma once

#include "designer/protocol/property.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/session.hpp"
#include "support/application_test.hpp"
#include "support/temporary_directory.hpp"

namespace qel::designer {
class QelPropertySheet;
}

namespace qel::test {

/// The whole designer, started in an empty temporary directory, with "noname.vdf" open.
class DesignerTest : public ApplicationTest {
protected:
    void StartProgram() override;
    void EndProgram() override;
    /// Ends the designer without a question, and starts it again with these files on its command line.
    void Restart(const std::vector<const char*>& files = {});

    static designer::DesignerControl& Main() { return *designer::designerControl; }
    /// The open file.
    static designer::QelDesignerStorage& Storage() { return Main().FilePersistence()->Storage(); }
    /// Whether the main window's item or button of that name can be chosen.
    static bool Enabled(const char* name) { return !designer::ChildOf(Main(), name).Disabled(); }

    static designer::QelPropertySheet& Sheet();
    /// Puts the value into the sheet's row, and applies the sheet.
    void Enter(designer::PropertyID id, designer::QelPropertyValue value);
    /// Goes to the row of the page as the user does, types the text into its editor and presses Enter, which applies.
    void TypeIntoSheet(designer::PropertyID id, const designer::PropertyPage& page, const char* text);
    /// The texts of the window menu's entries for the design windows.
    static std::vector<std::string> WindowEntries();

    /// Gives the main window a command, as its menus do.
    void Command(QelEventType code);
    /// Makes a design window, which is then the current object. A name replaces the one that it is given.
    QelWindow* NewWindow(const char* name = nullptr, QelEventType code = designer::D_NEW_WINDOW);
    /// Takes the tool of that class and clicks at a cell of the window's client area. Answers the current object.
    QelWindowObject* Place(const char* className, QelWindow* window, int column = 2, int line = 1);
    /// Selects the object, and runs `change` in the middle of an apply.
    void Apply(QelWindowObject* object, const std::function<void()>& change);
    /// Loads a stored object as a double click in the browser does. Answers the current window object.
    QelWindowObject* Load(const designer::StoragePath& path);

    void SaveAs(const std::string& name);
    void Open(const std::string& name);

    // --- Steps for modal loops

    /// Expects a window with that title, and ends it with an `S_DLG_*` code or `D_YES_TO_ALL`.
    void WillAnswer(const std::string& title, QelEventType answer);
    /// Types the name into the file dialog.
    void WillChooseFile(const std::string& name);
    /// Expects a message window or an error report with that title and text, and closes it.
    void WillSay(const std::string& title, const std::string& message);
    /// What a message window or an error report says.
    static QelIString MessageOf(QelWindow& window);

    TemporaryDirectory directory;
    std::optional<designer::DesignerSession> session;
};

} // namespace qel::test
