#pragma once

#include "foundation/files/file_system.hpp"
#include "foundation/storage/persistence_tables.hpp"

#include <vector>

namespace qel {

class QelDataPersistence;
using QelDataConstructor = QelReadFunction<QelDataPersistence>;
using QelDataConstructorEntry = QelConstructorEntry<QelDataPersistence>;

/// Where an object keeps its stream.
enum class LevelType : std::int8_t {
    TopLevel = 0,    ///< ~Class~name~objectData
    ClassStream = 1, ///< ~Class~objectData
    Child = 2,       ///< name~objectData, in the directory of the object around it
    Stream = 3,      ///< name, in the directory of the object around it
};

/// One object that is being read or written. The most derived class opens the level and its bases join it.
struct QelPersistenceLevel {
    int useCount = 1;
    LevelType levelType = LevelType::Stream;
    OwnedText className;
    QelClassID classID = 0;

    QelFileMode mode = 0;          ///< 0 until `OpenFile` has been tried
    std::unique_ptr<QelFile> file; ///< null unless that succeeded
    QelFileSystem* fileSystem = nullptr;
    QelIString returnDir; ///< where the file system goes back to; empty to stay
};

/// The context through which data objects read and write themselves: the file systems to look in (not owned),
/// the classes that can be made, and the objects now in progress. Classes use it through `PersistenceLevel`.
class QelDataPersistence {
public:
    using DataConstructors = NamedTable<QelDataConstructor>;

    static constexpr std::size_t maxLevels = 40;
    static constexpr std::size_t maxNames = 39;

    explicit QelDataPersistence(QelFileSystem* fileSystem = nullptr, const QelDataConstructorEntry* table = nullptr);
    explicit QelDataPersistence(const QelDataConstructorEntry& entry);
    /// The copy has the tables alone.
    QelDataPersistence(const QelDataPersistence& other) : dataConstructors(other.dataConstructors) {}
    QelDataPersistence& operator=(const QelDataPersistence&) = delete;
    virtual ~QelDataPersistence() = default;

    /// The outcome of the latest object. A failed write stays until the outermost object has ended.
    int Error() const { return error; }
    int SetError(int code);

    const std::vector<QelFileSystem*>& FileSystems() const { return fileSystems; }
    QelFileSystem* AddFileSystem(QelFileSystem* fileSystem, QelFileSystem* position = nullptr);
    /// Null when the file system was not among them.
    QelFileSystem* SubtractFileSystem(QelFileSystem* fileSystem);
    virtual void SubtractFileSystems() { fileSystems.clear(); }
    /// Takes the other's file systems away from it, and copies its tables.
    bool Merge(QelDataPersistence& other);

    virtual const DataConstructors::Row& AddDataConstructor(const QelIChar* className, QelClassID classID,
                                                            QelDataConstructor read);
    virtual QelDataConstructor GetDataConstructor(QelClassID classID, const QelIChar* className);
    virtual bool SetDataConstructors(const QelDataConstructorEntry* table);
    virtual bool SubtractDataConstructor(QelClassID classID, const QelIChar* className);
    virtual void ClearDataConstructors() { dataConstructors.Clear(); }

    QelDataPersistence& PushLevel(const QelIChar* className, QelClassID classID, LevelType levelType);
    QelDataPersistence& PopLevel();
    /// Opens the current level's stream with `FILE_READ` or `FILE_REPLACE`, and answers the new `Error`.
    int OpenFile(const QelIChar* name, QelFileMode mode);

    /// How many objects are in progress.
    int Depth() const { return static_cast<int>(levels.size()); }
    /// The current level's stream; null when it did not open or has failed since.
    QelFile* CurrentFile() const;
    QelFileSystem* CurrentFileSystem() const { return levels.empty() ? nullptr : levels.back().fileSystem; }
    virtual QelClassID CurrentClassID() const;
    virtual const QelIChar* CurrentClassName() const;

    /// The top name is appended to the names of streams, as in "objectData.en". Both answer the new depth.
    int PushName(const QelIChar* name);
    int PopName();

protected:
    /// The ID of a class that the tables know by name (else 0), and the reverse.
    virtual QelClassID ConstructorClassID(const QelIChar* className) const;
    virtual const QelIChar* ConstructorClassName(QelClassID classID) const;

private:
    bool Writing() const;
    bool OpenStream(const QelIChar* name);
    std::vector<QelFileSystem*> CandidateFileSystems() const;
    void CloseStream(QelPersistenceLevel& level);

    int error = ERROR_NONE;
    int writeError = ERROR_NONE;
    std::vector<QelFileSystem*> fileSystems;
    std::deque<QelPersistenceLevel> levels;
    std::vector<OwnedText> nameStack;
    DataConstructors dataConstructors;
};

} // namespace qel
