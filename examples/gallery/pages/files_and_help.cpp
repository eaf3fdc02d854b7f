// The file dialog, and a help system over topics that the page writes itself.

#include "gallery/pages.hpp"

#include <dialogs/help_topics.hpp>
#include <foundation/files/os_files.hpp>
#include <foundation/storage/entry_names.hpp>

using namespace qel;

namespace gallery {
namespace {

// Each button of the window sends one of these, and Event() turns it into an action.
enum : QelEventType { CHOOSE_FILE = 10000, SHOW_INDEX, SHOW_TOPIC };

// StoreTopics() uses the context as a directory name, and the same string serves as the key in
// SetHelpContext() and DisplayHelp(). A context renamed here must be renamed there too.
const HelpTopic topics[] = {
    {"FILES", "Choosing a file",
     "Double-click a folder to enter it, and a file to choose it. Type a pattern such as *.txt to see fewer files."},
    {"HELP", "Getting help", "F1 shows the topic of the control that has the focus. The index lists every topic."},
};

class FilesAndHelp : public QelWindow {
public:
    // The buttons go in before the outcome line, because AddButton() works out its column from
    // Count(). The topics are stored here, before any button can ask for them.
    FilesAndHelp() : QelWindow(0, 0, 50, 5)
    {
        AddStandardFrame("Files and help");
        AddButton("Open a file", CHOOSE_FILE)->SetHelpContext("FILES");
        AddButton("Help index", SHOW_INDEX);
        AddButton("About help", SHOW_TOPIC);
        SetHelpContext("HELP");

        outcome->SetHzJustify(HZ_CENTER);
        Add(outcome);
        StoreTopics();
    }

    // Returns the type of a message that it handled itself, and leaves the rest to the base class,
    // without which the window would not react to ordinary events.
    QelEventType Event(const QelEvent& event) override
    {
        switch (event.type) {
        case CHOOSE_FILE: ChooseFile(); break;
        case SHOW_INDEX: help.DisplayHelp(nullptr); break;
        case SHOW_TOPIC: help.DisplayHelp("HELP"); break;
        default: return QelWindow::Event(event);
        }
        return event.type;
    }

private:
    // A step of 16 columns leaves two free cells after a button 14 wide, so a count of 1 gives
    // column 18.
    QelWindowObject* AddButton(const char* text, QelEventType message)
    {
        auto* button = new QelButton(2 + 16 * Count(), 1, 14, 1, text);
        button->SetHotKey(text[0], 0);
        button->SetSendMessageWhenSelected(true);
        button->SetSendMessageValue(message);
        return Add(button);
    }

    // Each topic becomes a directory named after its context, with one stream that holds first the
    // title and then the text. The storage stays in the help directory afterwards.
    void StoreTopics()
    {
        storage.MkDir(helpDirectory);
        storage.ChDir(helpDirectory);
        for (const HelpTopic& topic : topics) {
            storage.MkDir(topic.context.c_str(), {topic.title.c_str()});
            // A topic whose stream can't be opened is passed over, and the loop goes on with the
            // next.
            if (auto file = storage.Open((topic.context + entrySeparator + objectStream).c_str(), FILE_REPLACE)) {
                file->WriteString(topic.title.c_str());
                file->WriteString(topic.text.c_str());
                storage.Close(std::move(file));
            }
        }
    }

    void ChooseFile()
    {
        QelFileDialog dialog(0, 0);
        QelWindowManager::Center(&dialog);
        const bool chosen = dialog.Run(QEL_FILE_OPEN) == S_DLG_OK;
        // The path's characters are used within this one statement, while the dialog and any
        // temporary string still exist.
        outcome->SetText(chosen ? dialog.FullPath().c_str() : "You cancelled.");
    }

    /// It is never saved, so it leaves no file behind.
    QelStorage storage{OsTempName().c_str(), FILE_REPLACE};
    // Declared after the storage whose address it takes, so that it is built later and destroyed
    // earlier.
    QelHelpSystem help{&storage};
    QelPrompt* outcome = new QelPrompt(2, 3, 46, "Press F1 for help.");
};

} // namespace

QelWindow* FilesAndHelpPage()
{
    return new FilesAndHelp;
}

} // namespace gallery
