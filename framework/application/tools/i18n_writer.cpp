// Writes the internationalisation file: the built-in locale, and the English table of every set of messages.

#include "controls/typed/field_messages.hpp"
#include "dialogs/error_system.hpp"
#include "dialogs/file_dialog.hpp"
#include "dialogs/help_system.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "foundation/storage/storage.hpp"
#include "foundation/values/date_names.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <cstdio>
#include <cstdlib>

namespace qel {
namespace {

/// Every set of messages in the framework, one a line.
constexpr const QelMessageSet* messageSets[] = {
    &dayMessages,             // QelDayStrings
    &errorSystemMessages,     // QelErrorSystem
    &fileDialogMessages,      // QelFileDialog
    &helpSystemMessages,      // QelHelpSystem
    &messageWindowMessages,   // QelMessageWindow
    &monthMessages,           // QelMonthStrings
    &timeMessages,            // QelTimeStrings
    &bignumFieldMessages,     // QelBignum
    &integerFieldMessages,    // QelInteger
    &realFieldMessages,       // QelReal
    &dateFieldMessages,       // QelDate
    &timeFieldMessages,       // QelTime
    &utimeFieldMessages,      // QelUTime
    &storedPopUpItemMessages, // QelPopUpItem
    &systemButtonMessages,    // QelSystemButton
};

// Names one data object, writes it and reports the object's own error state. The rvalue parameter
// lets callers pass a temporary that lives just for this write.
bool Store(QelData&& data, const QelIChar* name, QelDataPersistence& persistence)
{
    data.SetStringID(name);
    data.Write(persistence);
    return data.Error() == ERROR_NONE;
}

bool WriteI18nFile(const QelIString& path)
{
    // The storage is declared before the persistence that points to it, and so is destroyed after
    // it.
    QelStorage storage(path.c_str(), FILE_REPLACE);
    QelDataPersistence persistence(&storage);
    if (!Store(QelLocaleData(), QelLocaleData::builtInName, persistence))
        return false;

    // The language name applies to the message tables and not to the locale, so it is pushed
    // between the two. It needs no pop, as the persistence ends with this function.
    persistence.PushName(QelLanguageManager::defaultLanguage);
    for (const QelMessageSet* set : messageSets) {
        if (!Store(QelLanguageData(set->table), set->name, persistence))
            return false;
    }
    // Saving has an error of its own, so the result is true only when every Store and the Save
    // succeeded. A failed Store returns before this step.
    return storage.Save() == ERROR_NONE;
}

} // namespace
} // namespace qel

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: i18n_writer FILE.vdf\n", stderr);
        return EXIT_FAILURE;
    }
    // The storage gets the path in the internal code set, while the error message prints the
    // argument as the system passed it.
    if (!qel::WriteI18nFile(qel::QelCodeSetData::Current().ConvertFromOS(argv[1]))) {
        std::fprintf(stderr, "i18n_writer: cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
