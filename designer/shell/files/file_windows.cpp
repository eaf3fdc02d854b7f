#include "designer/shell/files/file_windows.hpp"

#include "controls/prompt/prompt.hpp"
#include "designer/protocol/questions.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/format/format.hpp"
#include "host/system/directories.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {

QelIString ChooseFile(QelFileDialogMode mode, const QelIChar* extension)
{
    QelFileDialog dialog(5, 5);
    QelWindowManager::Center(&dialog);
    dialog.SetFilter((QelIString("*.") + extension).c_str());
    if (dialog.Run(mode) != S_DLG_OK)
        return {};

    // The dialog leaves the current directory where the user browsed to. A name typed there is given to the system
    // relative to it, so that the system's own bytes of the directory lead to the file: its text may also be that of
    // another directory beside it that looks the same.
    const bool typedHere = View(dialog.Directory()) == OsGetCwd() && OsName(dialog.FileName());
    const QelIString typed = typedHere ? QelIString(dialog.FileName()) : dialog.FullPath();
    const QelIString name = OsAbsolutePath(typed.c_str());
    if (FileNamePart(name.c_str()).empty())
        return {};
    return HasExtension(name.c_str()) ? name : OsNameMadeOf(name.c_str(), ChangeExtension(name.c_str(), extension));
}

QelIString ChooseDataFile(QelFileDialogMode mode)
{
    return ChooseFile(mode, "vdf");
}

bool MayReplace(const QelIString& name)
{
    const QelIString question = Sprintf("The file %s already exists.\nWould you like to replace it?", name.c_str());
    const std::optional<std::string> path = OsName(name.c_str());
    return !path || !host::NameIsTaken(*path) || AskYesNo("Replace File", question.c_str(), Answer::No);
}

ProgressWindow::ProgressWindow(const Wording& wording) : window(0, 0, wording.width, 5)
{
    window.Add(new QelBorder);
    window.Add(new QelTitle(wording.title));
    window.Add(new QelPrompt(wording.textColumn, 2, wording.textWidth, wording.text));
    window.SetLocked(true);
    window.SetModal(true);
    window.SetDestroyable(false);
    QelWindowManager::Center(&window);
    QelGlobals::windowManager->Add(&window);
    QelGlobals::windowManager->RepairDamage();
    QelGlobals::display->Flush();
}

ProgressWindow::~ProgressWindow()
{
    QelGlobals::windowManager->Subtract(&window);
}

} // namespace qel::designer
