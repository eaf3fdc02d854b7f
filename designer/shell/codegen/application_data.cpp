#include "designer/shell/codegen/application_data.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/shell/codegen/code_view.hpp"
#include "designer/shell/codegen/words.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/dialog_window.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/mdi_window.hpp"
#include "windows/scroll/scrolled_window.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage applicationPage{710, "Application"};

template <const QelIChar* name>
const QelIChar* GetSetting(DesignerApplicationData& data)
{
    return data.Get(name);
}

template <const QelIChar* name>
void ReplaceSetting(DesignerApplicationData& data, const QelIChar* value)
{
    data.Replace(name, value);
}

/// The setting of a name that the generated program declares in C++, or includes.
template <const QelIChar* name, bool (*accepts)(const QelIChar* value)>
void ReplaceName(DesignerApplicationData& data, const QelIChar* value)
{
    if (accepts(value))
        data.Replace(name, value);
}

template <const QelIChar* name>
constexpr QelPropertyDescriptor Setting(PropertyID id, const QelIChar* help)
{
    return Text<GetSetting<name>, ReplaceSetting<name>>(id, applicationPage, name, help);
}

constexpr QelPropertyDescriptor settingProperties[] = {
    Text<GetSetting<setting::baseName>, ReplaceName<setting::baseName, IsIncludableOrNone>>(
        property::codeBaseName, applicationPage, setting::baseName, "Base filename for generated source code files")
        .OnChoices(EditAsVariableName)
        .OnChanged(RefuseUnincludable),
    Setting<setting::dataFiles>(property::codeDataFiles, "Filenames for all Orvo datafiles used"),
    Setting<setting::directory>(property::codeDirectory, "Directory for generated code (blank for current)")
        .OnChoices(EditAsVariableName),
    Setting<setting::helpObject>(property::codeHelpObject, "StringID of Text() capable object for help tips")
        .OnChoices(EditAsVariableName),
    Setting<setting::includes>(property::codeIncludes, "Header files to be #included by generated code"),
    Text<GetSetting<setting::persistName>, ReplaceName<setting::persistName, IsNewClassNameOrNone>>(
        property::codePersistName, applicationPage, setting::persistName, "Class name for derived QelObjectPersistence")
        .OnChoices(EditAsVariableName)
        .OnChanged(RefuseNonNewClassName),
    Setting<setting::windows>(property::codeWindows, "Windows to be loaded at application startup"),
};

std::vector<QelIString> EntryNames(QelFileSystem& fileSystem)
{
    std::vector<QelIString> names;
    QelFindInfo entry;
    for (int end = fileSystem.FindFirst(entry, "*"); !end; end = fileSystem.FindNext(entry, "*")) {
        if (IsEntryName(entry.name))
            names.push_back(entry.name);
    }
    fileSystem.FindClose(entry);
    return names;
}

OwnedText ReadSetting(QelFileSystem& fileSystem, const QelIString& name)
{
    const auto literal = fileSystem.LiteralNames();
    std::unique_ptr<QelFile> file = fileSystem.Open(name.c_str(), FILE_READ);
    OwnedText value = file && file->Length() > 0 ? file->NextString() : OwnedText();
    fileSystem.Close(std::move(file));
    return value;
}

bool WriteSetting(QelFileSystem& fileSystem, const CodeSetting& setting)
{
    const auto literal = fileSystem.LiteralNames();
    std::unique_ptr<QelFile> file = fileSystem.Open(setting.name.c_str(), FILE_REPLACE);
    if (file)
        file->WriteString(setting.value);
    const bool written = file && file->Error() == ERROR_NONE;
    return fileSystem.Close(std::move(file)) == 0 && written;
}

QelIString WindowClassOf(const QelIString& name, QelDesignerStorage& file)
{
    constexpr const QelIChar* plainWindow = QelWindow::className;
    for (const QelIChar* directory : {plainWindow, QelMDIWindow::className, QelScrolledWindow::className,
                                      QelDialogWindow::className, QelMessageWindow::className}) {
        if (const std::optional<StoredEntry> entry = file.Entry({directory, name}))
            return IsEmpty(entry->className) ? directory : entry->className.Get();
    }
    return plainWindow;
}

} // namespace

DesignerApplicationData::DesignerApplicationData(const QelIChar* baseName, const QelIChar* directory,
                                                 const QelIChar* dataFiles)
    : DesignerDataSupport(static_cast<QelData&>(*this)), settings{{setting::baseName, baseName},
                                                                  {setting::directory, directory},
                                                                  {setting::dataFiles, dataFiles},
                                                                  {setting::persistName, "UserPersist"},
                                                                  {setting::includes, {}},
                                                                  {setting::windows, {}},
                                                                  {setting::helpObject, {}}}
{
    SetStringID(defaultName);
}

DesignerApplicationData::DesignerApplicationData(const DesignerApplicationData& other)
    : QelData(other), DesignerDataSupport(*this, other.changeCount)
{}

DesignerApplicationData::DesignerApplicationData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<DesignerApplicationData>(persistence, LevelType::TopLevel)),
      DesignerDataSupport(static_cast<QelData&>(*this))
{
    const PersistenceLevel level(persistence, *this);
    if (!level.File())
        return;

    QelFileSystem& fileSystem = *persistence.CurrentFileSystem();
    for (const QelIString& entry : EntryNames(fileSystem))
        Set(entry.c_str(), ReadSetting(fileSystem, entry));
}

QelElement* DesignerApplicationData::Read(const QelIChar* name, QelDataPersistence& persistence)
{
    return name ? new DesignerApplicationData(name, persistence) : nullptr;
}

void DesignerApplicationData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelData::Write(persistence);
    if (!level.File())
        return;

    for (const CodeSetting& setting : settings) {
        if (setting.name != objectStream && !WriteSetting(*persistence.CurrentFileSystem(), setting))
            persistence.SetError(ERROR_FILE_WRITE);
    }
}

QelEventType DesignerApplicationData::Event(const QelEvent& event)
{
    const QelEventType answer = DesignEvent(event);
    if (event.type == D_DESELECT && CodeView())
        CodeView()->Send(D_CODE_VIEW_CLOSE);
    if (event.type == D_APPLY_END) {
        ShowGenerated();
        if (QelDesignerPersistence* file = OpenFilePersistence())
            Write(*file);
    }
    return answer;
}

void DesignerApplicationData::Select()
{
    SheetView* sheet = designerHost ? designerHost->Sheet() : nullptr;
    if (!sheet || sheet->ShownObject() == this)
        return;
    // One view at a time: that of settings read earlier goes, and takes them along.
    if (ResourceWindow* earlier = ResourceWindow::Find(names::codeViewWindow); earlier && !CloseIfWilling(*earlier))
        return;

    DesignerDataSupport::Select();
    if (!SheetShowing(*this))
        return;
    auto* view = new DesignerCodeView(*this);
    SetCodeView(view);
    QelGlobals::windowManager->Add(view);
    designerControl->WindowList().AddWindowEntry(*view);
}

DesignerCodeView* DesignerApplicationData::CodeView() const
{
    return static_cast<DesignerCodeView*>(codeView.Get());
}

void DesignerApplicationData::SetCodeView(DesignerCodeView* view)
{
    codeView = view;
}

void DesignerApplicationData::ShowGenerated()
{
    if (DesignerCodeView* view = CodeView()) {
        for (const names::SourceFile* source : names::sourceFiles)
            view->Send(source->showGenerated.code);
    }
}

const QelPropertyList& DesignerApplicationData::Properties() const
{
    static const QelPropertyList properties{settingProperties};
    return properties;
}

const QelIChar* DesignerApplicationData::Get(const QelIChar* name) const
{
    const auto setting = std::ranges::find(settings, View(name), &CodeSetting::name);
    return setting == settings.end() ? nullptr : setting->value.Get();
}

void DesignerApplicationData::Set(const QelIChar* name, const QelIChar* value)
{
    if (std::ranges::find(settings, View(name), &CodeSetting::name) == settings.end())
        settings.push_back({QelIString(View(name)), value});
    else
        Replace(name, value);
}

void DesignerApplicationData::Replace(const QelIChar* name, const QelIChar* value)
{
    const auto setting = std::ranges::find(settings, View(name), &CodeSetting::name);
    if (setting != settings.end())
        setting->value = value;
}

void DesignerApplicationData::SetSettings(const CodeSettings& table)
{
    // A copy, since the table may be this object's own.
    const CodeSettings source = table; // NOLINT(performance-unnecessary-copy-initialization)
    settings.clear();
    for (const CodeSetting& setting : source)
        Set(setting.name.c_str(), setting.value);
}

void DesignerApplicationData::ComputeWindowClasses(QelDesignerStorage& file)
{
    QelIString classes;
    for (const QelIString& name : SplitWords(View(Get(setting::windows))))
        classes += (classes.empty() ? "" : " ") + WindowClassOf(name, file);

    if (classes.empty())
        Replace(setting::windowClass, nullptr);
    else
        Set(setting::windowClass, classes.c_str());
}

} // namespace qel::designer
