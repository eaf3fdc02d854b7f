/*
 * Keeps window positions and the list of recent data files as entries of one storage, which every
 * operation opens for itself and lets go when it returns. The path is settled once, in the
 * constructor, so that where it is absolute, a later change of the current directory does not lead
 * to another file. Both updating methods first read what is stored and write nothing when it would
 * stay the same. Entries are written one by one, and Save comes last, only when they have all
 * succeeded.
 */
#include "designer/shell/files/configuration.hpp"

#include "designer/protocol/designer_storage.hpp"
#include "foundation/files/os_files.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

constexpr std::size_t recentFileSlots = 5;

StoragePath RecentFilePath(std::size_t slot)
{
    return {"DesignerData", "MRUFiles", "MRUFile" + std::to_string(slot)};
}

StoragePath PositionPath(const QelIChar* name)
{
    return {"WindowPositions", View(name)};
}

void SaveRecentFiles(QelDesignerStorage& storage, std::vector<QelIString> files)
{
    // Always exactly five slots are written: a sixth name falls off the end, and unused slots get
    // an empty text, which overwrites older names and marks the end of the list for RecentFiles.
    files.resize(recentFileSlots);
    for (std::size_t slot = 0; slot < recentFileSlots; ++slot) {
        if (!storage.WriteText(RecentFilePath(slot), files[slot].c_str()))
            return;
    }
    storage.Save();
}

/// In the current directory, by the name that the system gives it there, so that it is reached also where another
/// directory beside that one looks the same. Where the current directory cannot be found, the bare name.
QelIString ConfigurationPath()
{
    constexpr const QelIChar* name = QEL_ITEXT("velform.cfg");
    return OsGetCwd().empty() ? QelIString(name) : OsAbsolutePath(name);
}

} // namespace

Configuration::Configuration() : configPath(ConfigurationPath())
{
    QelDesignerStorage storage(configPath.c_str(), FILE_APPEND);
    // The directory of slot 0 stands for the whole list. Without this test each start would
    // replace the remembered files with five empty slots.
    if (storage.Writable() && !storage.Exists(RecentFilePath(0).Directory()))
        SaveRecentFiles(storage, {});
}

std::optional<QelRegion> Configuration::ReadWindowPosition(const QelIChar* name) const
{
    QelDesignerStorage storage(configPath.c_str(), FILE_READ);
    std::unique_ptr<QelFile> file = storage.OpenEntry(PositionPath(name), FILE_READ);
    if (!file)
        return std::nullopt;

    // Braces make the four reads run from left to right, which must agree with the order in which
    // SaveWindowPosition writes them.
    QelRegion region{file->NextInt32(), file->NextInt32(), file->NextInt32(), file->NextInt32()};
    region.coordinateType = static_cast<QelCoordinateType>(file->NextInt8());
    // Coordinates must fit in 16 bits, so a stored 40000 discards the whole position.
    const auto plausible = [](int coordinate) { return INT16_MIN <= coordinate && coordinate <= INT16_MAX; };
    const bool sound = plausible(region.left) && plausible(region.top) && plausible(region.right) &&
                       plausible(region.bottom) && !region.Empty();
    // CloseEntry stands first so that the entry is closed for an unsound region too.
    return storage.CloseEntry(std::move(file)) && sound ? std::optional(region) : std::nullopt;
}

void Configuration::SaveWindowPosition(const QelIChar* name, const QelRegion& region)
{
    // An empty optional equals no region, so a missing or unsound entry is written anew.
    if (ReadWindowPosition(name) == region)
        return;

    QelDesignerStorage storage(configPath.c_str(), FILE_READ_WRITE);
    std::unique_ptr<QelFile> file = storage.OpenEntry(PositionPath(name), FILE_REPLACE);
    if (!file)
        return;
    for (const int coordinate : {region.left, region.top, region.right, region.bottom})
        file->WriteInt32(coordinate);
    file->WriteInt8(static_cast<std::int8_t>(region.coordinateType));
    if (storage.CloseEntry(std::move(file)))
        storage.Save();
}

std::vector<QelIString> Configuration::RecentFiles() const
{
    QelDesignerStorage storage(configPath.c_str(), FILE_READ);
    std::vector<QelIString> files;
    for (std::size_t slot = 0; slot < recentFileSlots; ++slot) {
        const OwnedText name = storage.ReadText(RecentFilePath(slot));
        if (IsEmpty(name))
            break;
        // A list kept by an earlier run may spell a file in several ways; it is known by one of them.
        QelIString known = OsAbsolutePath(name);
        // The first of several equal names stays, which is the latest one.
        if (std::find(files.begin(), files.end(), known) == files.end())
            files.push_back(std::move(known));
    }
    return files;
}

void Configuration::UpdateRecentFiles(const QelIString& name, bool add)
{
    const std::vector<QelIString> before = RecentFiles();
    std::vector<QelIString> files = before;
    QelIString known = OsAbsolutePath(name.c_str());
    // Erasing before inserting moves a known name instead of doubling it: with A, B, C stored,
    // adding C gives C, A, B.
    std::erase(files, known);
    if (add)
        files.insert(files.begin(), std::move(known));
    if (files == before)
        return;

    QelDesignerStorage storage(configPath.c_str(), FILE_READ_WRITE);
    SaveRecentFiles(storage, files);
}

} // namespace qel::designer
