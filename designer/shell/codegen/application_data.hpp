#pragma once

#include "designer/protocol/codes.hpp"
#include "designer/protocol/data_support.hpp"
#include "foundation/core/lifetime.hpp"
#include "foundation/data/data.hpp"

namespace qel::designer {

class DesignerCodeView;
class QelDesignerStorage;

/// The names of the settings, which are those of their macros in the templates.
namespace setting {
inline constexpr QelIChar baseName[] = "BASENAME";
inline constexpr QelIChar directory[] = "DIRECTORY";
inline constexpr QelIChar dataFiles[] = "DATAFILES";
inline constexpr QelIChar persistName[] = "PERSIST_NAME";
inline constexpr QelIChar includes[] = "INCLUDES";
inline constexpr QelIChar windows[] = "WINDOWS";
inline constexpr QelIChar helpObject[] = "HELPOBJECT";
inline constexpr QelIChar windowClass[] = "WINDOW_CLASS";
} // namespace setting

namespace property {
enum : PropertyID {
    codeBaseName = 610,
    codeDirectory = 611,
    codeDataFiles = 612,
    codePersistName = 613,
    codeIncludes = 614,
    codeWindows = 615,
    codeHelpObject = 617,
};
}

/// One setting: its name and its text, which may be null (a setting that is not filled in).
struct CodeSetting {
    QelIString name;
    OwnedText value;
};

using CodeSettings = std::vector<CodeSetting>;

/// A data file's settings for code generation: texts by name, each stored as an entry of its own. While the user edits
/// them, the sheet shows them on a page of their own, and a code view (which owns them) shows what they generate.
class DesignerApplicationData : public QelData, public DesignerDataSupport {
    using ApplicationData = DesignerApplicationData; // the name under which it is stored
    QEL_CLASS(ApplicationData, QelData, ID_APPLICATION_DATA)

    /// The name of the one that every data file has.
    static constexpr const QelIChar* defaultName = "SourceCode";

    DesignerApplicationData(const QelIChar* baseName, const QelIChar* directory, const QelIChar* dataFiles);
    /// The copy has no settings.
    DesignerApplicationData(const DesignerApplicationData& other);
    DesignerApplicationData(const QelIChar* name, QelDataPersistence& persistence);

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelDataPersistence& persistence);
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return Read; }
    [[nodiscard]] DesignerApplicationData* Duplicate() const override { return new DesignerApplicationData(*this); }
    void Write(QelDataPersistence& persistence) override;
    void Clear() override {}
    QelEventType Event(const QelEvent& event) override;

    /// Opens the code view beside the sheet.
    void Select() override;
    const QelPropertyList& Properties() const override;
    StoragePath Directory() const override { return {className}; }

    /// Null when there is no such setting, or it has no value. Names are compared with case.
    const QelIChar* Get(const QelIChar* name) const;
    void Set(const QelIChar* name, const QelIChar* value);
    /// `Set`, for a setting that is there already.
    void Replace(const QelIChar* name, const QelIChar* value);
    const CodeSettings& Settings() const { return settings; }
    void SetSettings(const CodeSettings& table);

    /// Makes WINDOW_CLASS the classes that WINDOWS have in the file, word for word.
    void ComputeWindowClasses(QelDesignerStorage& file);

    /// The view that shows these settings while they are being edited; null when none does.
    DesignerCodeView* CodeView() const;
    void SetCodeView(DesignerCodeView* view);

private:
    void ShowGenerated();

    CodeSettings settings;
    WeakPointer<QelWindowObject> codeView;
};

} // namespace qel::designer
