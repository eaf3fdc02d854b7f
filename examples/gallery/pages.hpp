#pragma once

#include <qel.hpp>

#include <span>

namespace gallery {

/// One subject of the gallery. `make` answers a new window that fits a screen of 640 × 480.
struct Page {
    const char* title;
    qel::QelWindow* (*make)();
};

std::span<const Page> Pages();

/// Shows the page in the middle of the screen, or brings it to the front when it is open already.
qel::QelWindowObject* Open(const Page& page);

// These are in pages/
qel::QelWindow* FramesPage();
qel::QelWindow* ButtonsPage();
qel::QelWindow* EntryFieldsPage();
qel::QelWindow* TypedFieldsPage();
qel::QelWindow* ScrollingPage();
qel::QelWindow* ConstraintsPage();
qel::QelWindow* TextPage();
qel::QelWindow* PicturesPage();
qel::QelWindow* MessagesPage();
qel::QelWindow* MenusPage();
qel::QelWindow* ListsPage();
qel::QelWindow* NotebookPage();
qel::QelWindow* SplittersPage();
qel::QelWindow* TreesPage();
qel::QelWindow* FilesAndHelpPage();
qel::QelWindow* TablePage();

} // namespace gallery
