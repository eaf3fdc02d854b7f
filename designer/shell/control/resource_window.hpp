#pragma once

#include "designer/protocol/codes.hpp"
#include "windows/core/dialog_window.hpp"

#include <memory>

namespace qel::designer {

// What `ResourceWindow` does, for a window of the designer's that needs another base.
QelIString RunTimeName(const QelIChar* name);
void SaveWindowPlace(const QelWindow& window);
/// Gives the window its saved position; false when there is none.
bool RestoreWindowPlace(QelWindow& window);
/// Has the help tips show their longer texts in that object. Call it on `N_CURRENT`.
void OfferHelpLine(QelWindowObject& helpLine);

/// The base of the designer's own windows. It is read from the resource file, is named "<name>RunTime", and notes its
/// place in the configuration whenever it leaves the screen.
///
///     Editor::Editor() : ResourceWindow(names::editor), list(ChildOf<QelVtList>(*this, names::editorList))
///     {
///         if (!RestorePosition())
///             QelWindowManager::Center(this);
///     }
///
/// When an editor has to go with its window or file it is asked `N_CLOSE`, as if the user closed it. That is the
/// place to offer saving; a non-zero answer keeps it open and cancels the whole command.
class ResourceWindow : public QelWindow {
public:
    // `ClassCast` finds it by this ID, but it reports the class of a plain window.
    using IdentifiedClass = ResourceWindow;
    static constexpr QelClassID classID = ID_RESOURCE_WINDOW;
    bool IsAClassID(QelClassID other) const override { return other == classID || QelWindow::IsAClassID(other); }

    /// The window on the screen that was read under that name; null when there is none.
    static ResourceWindow* Find(const QelIChar* name);

    QelEventType Event(const QelEvent& event) override;
    void SavePosition() const { SaveWindowPlace(*this); }

    /// Whether it must close before that design object is closed, deleted, cut or replaced.
    virtual bool DependsOn(QelWindowObject& /*object*/) const { return false; }
    /// Whether it must close before the open file does.
    virtual bool DependsOnFile() const { return true; }

protected:
    explicit ResourceWindow(const QelIChar* name);

    /// Takes the saved position; false when there is none.
    bool RestorePosition() { return RestoreWindowPlace(*this); }
};

/// The data of an `N_CLOSE` that is not the user's: what the window works on is going away.
inline constexpr std::intptr_t closingWithSubject = 1;

/// Puts `N_CLOSE` to a window on the screen and, when it agrees, takes it off and deletes it.
bool CloseIfWilling(QelWindowObject& window);

/// A dialog of the resource file, centred and ready for `Control`.
std::unique_ptr<QelDialogWindow> ReadDialog(const QelIChar* name);

/// Ends the program: the resource file is not the one that was built with it.
[[noreturn]] void MissingResource(const QelIChar* name);

/// A named object, at any depth, of a window from the resource file.
template <class Class = QelWindowObject>
Class& ChildOf(QelWindowObject& window, const QelIChar* name)
{
    auto* child = window.GetAs<Class>(name);
    if (!child)
        MissingResource(name);
    return *child;
}

} // namespace qel::designer
