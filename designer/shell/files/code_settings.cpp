#include "designer/shell/files/code_settings.hpp"

#include "designer/protocol/cpp_names.hpp"
#include "designer/protocol/host.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "foundation/files/paths.hpp"

namespace qel::designer {
namespace {

using Settings = DesignerApplicationData;

struct Filling {
    const QelIChar* name;
    PropertyID row;
    QelIString value;
};

/// Empty for a file name that the generated files could not include each other by.
QelIString BaseName(const QelIChar* fileName)
{
    QelIString name = ChangeExtension(fileName, nullptr);
    return CanBeIncluded(name) ? name : QelIString();
}

bool Write(Settings& settings, QelDesignerPersistence& file)
{
    settings.Write(file);
    return file.Error() == ERROR_NONE;
}

} // namespace

void EnsureCodeSettings(QelDesignerPersistence& file, const QelIChar* fileName)
{
    if (file.Storage().Exists({Settings::className, Settings::defaultName}))
        return;
    const QelIString baseName = fileName ? BaseName(fileName) : QelIString();
    Settings settings(baseName.empty() ? nullptr : baseName.c_str(), nullptr, fileName);
    Write(settings, file);
}

bool SaveWithCodeSettings(QelDesignerPersistence& file, const QelIChar* fileName, const std::function<bool()>& save)
{
    Settings stored(Settings::defaultName, file);
    auto* current = ClassCast<Settings>(designerHost->CurrentData());
    Settings& settings = current ? *current : stored;

    std::vector<Filling> fillings{{setting::baseName, property::codeBaseName, BaseName(fileName)},
                                  {setting::dataFiles, property::codeDataFiles, fileName}};
    std::erase_if(fillings, [&](const Filling& filling) {
        return filling.value.empty() || !IsEmpty(settings.Get(filling.name));
    });

    const CodeSettings before = settings.Settings();
    for (const Filling& filling : fillings)
        settings.Set(filling.name, filling.value.c_str());
    if (!Write(settings, file) || !save()) {
        settings.SetSettings(before);
        Write(settings, file);
        return false;
    }

    if (SheetView* sheet = SheetShowing(settings)) {
        for (const Filling& filling : fillings)
            sheet->RefreshProperty(filling.row);
    }
    return true;
}

} // namespace qel::designer
