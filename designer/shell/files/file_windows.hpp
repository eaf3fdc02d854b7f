#pragma once

#include "dialogs/file_dialog.hpp"

// The windows that the file commands show.

namespace qel::designer {

/// The full name of a file of the kind that the extension (without its dot) names, with that extension when it was
/// typed without any; empty when the user has chosen none.
QelIString ChooseFile(QelFileDialogMode mode, const QelIChar* extension);
/// The full name of a data file, with its extension; empty when the user has chosen none.
QelIString ChooseDataFile(QelFileDialogMode mode);
/// True when there is no such file, or the user gives it up.
bool MayReplace(const QelIString& name);

/// Says that the designer is busy, for as long as it lives.
class ProgressWindow {
public:
    struct Wording {
        const QelIChar* title;
        const QelIChar* text;
        int width;
        int textColumn;
        int textWidth;
    };
    static constexpr Wording opening{"Opening...", "Opening file.  Please wait...", 40, 3, 35};
    static constexpr Wording saving{"Saving...", "Saving file.  Please wait...", 40, 3, 35};
    static constexpr Wording savingAs{saving.title, saving.text, 60, 5, 40};

    explicit ProgressWindow(const Wording& wording);
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
    ~ProgressWindow();

private:
    QelWindow window;
};

} // namespace qel::designer
