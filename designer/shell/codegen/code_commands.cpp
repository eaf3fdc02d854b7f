#include "designer/shell/codegen/code_commands.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/codegen/code_generator.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/globals.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "dialogs/message_window.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

/// Those that the sheet shows, which may not have reached the file yet, or else the file's.
DesignerApplicationData& CurrentSettings(QelDesignerPersistence& file, std::optional<DesignerApplicationData>& stored)
{
    SheetView* sheet = designerHost->Sheet();
    auto* settings = sheet ? ClassCast<DesignerApplicationData>(sheet->ShownObject()) : nullptr;
    return settings ? *settings : stored.emplace(DesignerApplicationData::defaultName, file);
}

} // namespace

void EditCodeSettings(QelDesignerPersistence& file)
{
    if (ClassCast<DesignerApplicationData>(designerHost->CurrentData()))
        return;
    const WeakPointer<QelData> settings = new DesignerApplicationData(DesignerApplicationData::defaultName, file);
    Tell(*settings, QelEvent(D_SELECT));
    // Only a code view keeps them.
    if (settings && settings != designerHost->CurrentData())
        DeleteElement(settings);
}

void GenerateCode(QelDesignerPersistence& file)
{
    // The tables are made from the file, which may not have all that the user has applied.
    if (!designerControl->Files().StoreApplied())
        return;

    std::optional<DesignerApplicationData> stored;
    const CodeGenerator generator(CurrentSettings(file, stored), file.Storage(), *resourceStorage);
    switch (generator.GenerateCode()) {
    case CodeGenerator::Result::Done:
        QelMessageWindow("Code Generation", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s",
                         "Code generation was successful!")
            .Control();
        break;
    case CodeGenerator::Result::Incomplete:
        ReportError("You must provide values for the BASENAME, DATAFILES, PERSIST_NAME,\n"
                    "and WINDOWS fields.  Please verify that these fields all have entries.");
        break;
    case CodeGenerator::Result::WriteFailed:
        // A name that the system cannot be given is said to be the reason.
        if (std::ranges::none_of(names::sourceFiles, [&](const names::SourceFile* source) {
                return ReportUnnameable(generator.PathOf(*source).c_str());
            }))
            ReportWriteFailure();
        break;
    }
}

bool NamesThePersistence(QelDesignerPersistence& file, const QelIChar* name)
{
    std::optional<DesignerApplicationData> stored;
    const QelIChar* persistName = CurrentSettings(file, stored).Get(setting::persistName);
    return !IsEmpty(persistName) && View(persistName) == View(name);
}

} // namespace qel::designer
