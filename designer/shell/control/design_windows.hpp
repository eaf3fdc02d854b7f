#pragma once

#include "designer/protocol/designer_persistence.hpp"
#include "windows/core/window.hpp"

// The top-level windows that hold the user's work: design windows, object containers and the hierarchy editor.

namespace qel::designer {

/// Front to back.
std::vector<WeakPointer<QelWindow>> DesignWindows();
/// What such a window shows of the file: itself, or the object that it contains or edits.
QelWindowObject* EditedObject(QelWindow& window);
/// Where that is stored.
StoragePath EditedPath(QelWindow& window);
/// The object on the screen that is stored at that path; null when there is none.
QelWindowObject* FindShownObject(const StoragePath& path);

/// Whether it is of one of the five classes that can stand on the screen by themselves.
bool IsWindowClass(QelWindowObject& object);

/// Puts the window on the screen and into the window menu.
void ShowDesignWindow(QelWindow& window);
/// Deletes it without a question, with the editors that depend on it. False when one of those stays.
bool CloseDesignWindow(QelWindow& window);
void CloseContainers();

/// Stores them all in the open file, as the state that discarding goes back to, or only those that have changes that
/// the file does not have yet. False when one fails.
bool StoreWindows(bool changedOnly = false);
/// Stores one of them, and notes in the browser and the backups that the file has it as it is now.
bool StoreWindow(QelWindow& window);
/// Asks about each changed window, and stores or discards it. Answers the last reply, `S_DLG_YES` when there was no
/// question, or `S_DLG_CANCEL` when a window could not be stored.
QelEventType SettleWindows();
/// The same, and closes each window. An editor that stays open also gives `S_DLG_CANCEL`.
QelEventType CloseWindows();

/// Enters the windows that are left from the previous file into this one, but closes those that it has already.
void CarryWindowsInto(QelDesignerPersistence& file);

} // namespace qel::designer
