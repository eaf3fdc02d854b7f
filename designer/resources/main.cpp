// Writes the designer's resource file. The same sources give the same bytes.

#include "designer/resources/subjects.hpp"

#include <cstdio>
#include <cstdlib>

using namespace qel::designer::resources;

namespace {

constexpr void (*subjects[])(ResourceFile&) = {
    AddCodeView,      // code_view.cpp
    AddHelpTopics,    // help_topics.cpp
    AddClassPictures, // class_pictures.cpp
    AddMainWindow,    // main_window.cpp
    AddBrowser,       // browser.cpp
    AddPropertySheet, // property_sheet.cpp
    AddShellDialogs,  // shell_dialogs.cpp
    AddImageEditor,   // image_editor.cpp
    AddEditors,       // editors.cpp
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: velform_writer SOURCE_DIRECTORY FILE.vdf\n", stderr);
        return EXIT_FAILURE;
    }
    ResourceFile file(argv[1], argv[2]);
    for (const auto addSubject : subjects)
        addSubject(file);
    return file.Save() ? EXIT_SUCCESS : EXIT_FAILURE;
}
