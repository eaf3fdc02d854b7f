#include "designer/shell/codegen/code_generator.hpp"

#include "designer/protocol/cpp_names.hpp"
#include "designer/shell/codegen/ascii_file.hpp"
#include "designer/shell/codegen/macro_language.hpp"
#include "designer/shell/codegen/stored_classes.hpp"
#include "designer/shell/codegen/words.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/temporary_file.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

constexpr const QelIChar* requiredSettings[] = {setting::baseName, setting::dataFiles, setting::persistName,
                                                setting::windows};
/// The settings that the templates write between the quotes of string literals.
constexpr QelIStringView quotedSettings[] = {setting::dataFiles, setting::windows, setting::helpObject};

/// Each item of the list as it must stand between quotes. What separates the items stays as it is, so that a
/// repetition finds the same items as in the list of window classes, which is made from the words as typed.
QelIString QuotedItems(QelIStringView list)
{
    QelIString quoted;
    while (!list.empty()) {
        quoted += Take(list, list.find_first_not_of(wordDelimiters));
        quoted += CppStringContent(Take(list, list.find_first_of(wordDelimiters)));
    }
    return quoted;
}

/// The value as the templates must have it.
OwnedText MacroValue(const CodeSetting& setting)
{
    if (!setting.value || std::ranges::find(quotedSettings, setting.name) == std::end(quotedSettings))
        return setting.value;
    return QuotedItems(View(setting.value));
}

struct Output {
    /// The question makes nothing, so that a generation stopped meanwhile leaves no file that it did not write.
    bool CanBeWritten() const { return Bytes() && FileExists(path.c_str(), /*create=*/true); }

    /// Through a copy that takes the old file's place whole, so that a program stopped in the middle leaves the one
    /// or the other.
    bool Write() const
    {
        const std::optional<std::string> bytes = Bytes();
        const std::unique_ptr<TemporaryFile> copy = bytes ? Copy() : nullptr;
        if (!copy)
            return false;
        QelAsciiFile::WriteLines(copy->File(), *bytes);
        return copy->Commit();
    }

    /// Beyond ASCII, the literals hold only escapes; the names of the included headers are those of files, which
    /// the system spells in its encoding.
    std::optional<std::string> Bytes() const { return QelCodeSetData::Current().ConvertToOS(text); }

    std::unique_ptr<TemporaryFile> Copy() const
    {
        const std::optional<std::string> name = OsName(path.c_str());
        return name ? TemporaryFile::Replacing(*name) : nullptr;
    }

    QelIString path;
    OwnedText text;
};

} // namespace

OwnedText ReadTemplate(QelStorage& resources, const names::SourceFile& source)
{
    const StoragePath path{names::applicationDirectory, names::templateDirectory, source.templateName};
    std::unique_ptr<QelFile> entry = resources.Open(path.Text().c_str(), FILE_READ);
    OwnedText text = entry ? entry->NextString() : OwnedText();
    resources.Close(std::move(entry));
    return text;
}

CodeGenerator::CodeGenerator(DesignerApplicationData& settings, QelDesignerStorage& file, QelStorage& resources)
    : settings(settings), file(file), resources(resources)
{
    settings.ComputeWindowClasses(file);
}

OwnedText CodeGenerator::Generate(const names::SourceFile& source) const
{
    QelMacroLanguage language;
    for (const CodeSetting& setting : settings.Settings())
        language.AddMacro(setting.name.c_str(), MacroValue(setting));

    if (&source == &names::incFile) {
        StoredClasses classes;
        if (!classes.RegisterStoredClasses(file))
            return {};
        classes.DefineTables(language);
    }
    return language.Expand(ReadTemplate(resources, source));
}

CodeGenerator::Result CodeGenerator::GenerateCode() const
{
    const auto isBlank = [&](const QelIChar* name) { return SplitWords(View(settings.Get(name))).empty(); };
    if (std::ranges::any_of(requiredSettings, isBlank))
        return Result::Incomplete;

    std::vector<Output> outputs;
    for (const names::SourceFile* source : names::sourceFiles) {
        outputs.push_back({PathOf(*source), Generate(*source)});
        if (!outputs.back().text)
            return Result::Incomplete;
    }

    const bool written =
        std::ranges::all_of(outputs, &Output::CanBeWritten) && std::ranges::all_of(outputs, &Output::Write);
    return written ? Result::Done : Result::WriteFailed;
}

QelIString CodeGenerator::PathOf(const names::SourceFile& source) const
{
    return AppendPath(settings.Get(setting::directory), settings.Get(setting::baseName)) + source.extension;
}

} // namespace qel::designer
