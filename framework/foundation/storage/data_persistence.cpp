#include "foundation/storage/data_persistence.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/stream_locator.hpp"

namespace qel {
namespace {

bool Writes(const QelPersistenceLevel& level)
{
    return level.mode != 0 && (level.mode & FILE_READ) == 0;
}

} // namespace

QelDataPersistence::QelDataPersistence(QelFileSystem* fileSystem, const QelDataConstructorEntry* table)
{
    AddFileSystem(fileSystem);
    dataConstructors.Set(table);
}

QelDataPersistence::QelDataPersistence(const QelDataConstructorEntry& entry)
{
    dataConstructors.Add(entry.className, entry.Read, entry.classID);
}

int QelDataPersistence::SetError(int code)
{
    if (writeError == ERROR_NONE && Writing())
        writeError = code;
    return error = writeError != ERROR_NONE ? writeError : code;
}

bool QelDataPersistence::Writing() const
{
    return !levels.empty() && Writes(levels.back());
}

QelFileSystem* QelDataPersistence::AddFileSystem(QelFileSystem* fileSystem, QelFileSystem* position)
{
    SubtractFileSystem(fileSystem);
    if (fileSystem)
        fileSystems.insert(std::ranges::find(fileSystems, position), fileSystem);
    return fileSystem;
}

QelFileSystem* QelDataPersistence::SubtractFileSystem(QelFileSystem* fileSystem)
{
    return std::erase(fileSystems, fileSystem) > 0 ? fileSystem : nullptr;
}

bool QelDataPersistence::Merge(QelDataPersistence& other)
{
    for (QelFileSystem* fileSystem : std::exchange(other.fileSystems, {}))
        AddFileSystem(fileSystem);
    dataConstructors.Add(other.dataConstructors);
    return true;
}

const QelDataPersistence::DataConstructors::Row&
QelDataPersistence::AddDataConstructor(const QelIChar* className, QelClassID classID, QelDataConstructor read)
{
    return dataConstructors.Add(className, read, classID);
}

QelDataConstructor QelDataPersistence::GetDataConstructor(QelClassID classID, const QelIChar* className)
{
    return dataConstructors.Get(className, classID);
}

bool QelDataPersistence::SetDataConstructors(const QelDataConstructorEntry* table)
{
    dataConstructors.Set(table);
    return true;
}

bool QelDataPersistence::SubtractDataConstructor(QelClassID classID, const QelIChar* className)
{
    return dataConstructors.Subtract(className, classID);
}

QelClassID QelDataPersistence::ConstructorClassID(const QelIChar* className) const
{
    const auto* row = dataConstructors.Find(className);
    return row ? row->classID : QelClassID{0};
}

const QelIChar* QelDataPersistence::ConstructorClassName(QelClassID classID) const
{
    const auto* row = dataConstructors.Find(nullptr, classID);
    return row ? row->name.c_str() : nullptr;
}

QelDataPersistence& QelDataPersistence::PushLevel(const QelIChar* className, QelClassID classID, LevelType levelType)
{
    if (!levels.empty() && levels.back().mode == 0) {
        ++levels.back().useCount;
        return *this;
    }

    QelPersistenceLevel& level = levels.emplace_back();
    level.levelType = levelType;
    level.className = className;
    level.classID = classID;
    return *this;
}

QelDataPersistence& QelDataPersistence::PopLevel()
{
    if (levels.empty() || --levels.back().useCount > 0)
        return *this;

    CloseStream(levels.back());
    levels.pop_back();
    if (levels.empty())
        writeError = ERROR_NONE;
    return *this;
}

int QelDataPersistence::OpenFile(const QelIChar* name, QelFileMode mode)
{
    if (levels.empty())
        return SetError(ERROR_FILE_OPEN);

    QelPersistenceLevel& level = levels.back();
    CloseStream(level);
    level.mode = mode;
    const bool opened = OpenStream(IsEmpty(name) ? level.className.Get() : name);
    return SetError(opened ? level.file->Error() : ERROR_FILE_OPEN);
}

bool QelDataPersistence::OpenStream(const QelIChar* name)
{
    if (levels.size() > maxLevels || !IsEntryName(View(name)))
        return false;

    QelPersistenceLevel& level = levels.back();
    StreamLocator locator(level, name, nameStack.empty() ? nullptr : nameStack.back().Get());
    const std::vector<QelFileSystem*> candidates = CandidateFileSystems();
    const auto openAnywhere = [&](bool mayStartHere) {
        return std::ranges::any_of(candidates, [&](QelFileSystem* each) { return locator.Open(*each, mayStartHere); });
    };

    // An object joins its kin where it has any, and only otherwise starts anew in the first file system.
    return ((level.mode & FILE_CREATE) && openAnywhere(false)) || openAnywhere(true);
}

std::vector<QelFileSystem*> QelDataPersistence::CandidateFileSystems() const
{
    if (levels.size() < 2)
        return fileSystems;

    // A part of an object lies with that object. What it merely refers to, such as a picture, may lie anywhere.
    const QelPersistenceLevel& level = levels.back();
    const bool isPart = level.levelType == LevelType::Child || level.levelType == LevelType::Stream;
    if (!isPart && !Writes(level))
        return fileSystems;
    if (QelFileSystem* parents = levels[levels.size() - 2].fileSystem)
        return {parents};
    return {};
}

void QelDataPersistence::CloseStream(QelPersistenceLevel& level)
{
    QelFileSystem* fileSystem = std::exchange(level.fileSystem, nullptr);
    if (!fileSystem)
        return;

    const int fileError = level.file->Error();
    if (fileError != ERROR_NONE)
        SetError(fileError);
    if (fileSystem->Close(std::move(level.file)) != 0 && fileError == ERROR_NONE)
        SetError(ERROR_FILE_WRITE);

    const auto literal = fileSystem->LiteralNames();
    if (!level.returnDir.empty())
        fileSystem->ChDir(level.returnDir.c_str());
}

QelFile* QelDataPersistence::CurrentFile() const
{
    QelFile* file = levels.empty() ? nullptr : levels.back().file.get();
    return file && file->Error() == ERROR_NONE ? file : nullptr;
}

QelClassID QelDataPersistence::CurrentClassID() const
{
    if (levels.empty())
        return ID_END;
    const QelPersistenceLevel& level = levels.back();
    return level.classID != 0 ? level.classID : ConstructorClassID(level.className);
}

const QelIChar* QelDataPersistence::CurrentClassName() const
{
    if (levels.empty())
        return nullptr;
    const QelPersistenceLevel& level = levels.back();
    return level.className ? level.className.Get() : ConstructorClassName(level.classID);
}

int QelDataPersistence::PushName(const QelIChar* name)
{
    if (nameStack.size() < maxNames)
        nameStack.emplace_back(name);
    return static_cast<int>(nameStack.size());
}

int QelDataPersistence::PopName()
{
    if (!nameStack.empty())
        nameStack.pop_back();
    return static_cast<int>(nameStack.size());
}

} // namespace qel
