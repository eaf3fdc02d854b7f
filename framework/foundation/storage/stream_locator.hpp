#pragma once

#include "foundation/storage/data_persistence.hpp"

namespace qel {

/// Finds or makes the directory in which a level's stream belongs, and opens the stream there.
class StreamLocator {
public:
    /// `suffix` names one of several streams of an object, such as a language; null for none.
    StreamLocator(QelPersistenceLevel& level, const QelIChar* name, const QelIChar* suffix);

    /// Fills in the level on success, and leaves the file system where it was on failure. Unless `mayStartHere`,
    /// a file system is passed over that does not hold the class (or, for a child, the object) already.
    bool Open(QelFileSystem& fileSystem, bool mayStartHere);

private:
    bool EnterDirectory(QelFileSystem& fileSystem, bool mayStartHere);
    bool EnterClassDirectory(QelFileSystem& fileSystem, bool mayCreate) const;
    bool EnterObjectDirectory(QelFileSystem& fileSystem, QelEntryTag expected, bool mayCreate) const;
    bool Writing() const { return (level.mode & FILE_READ) == 0; }
    QelEntryTag ClassTag() const { return {level.className, level.classID}; }

    QelPersistenceLevel& level;
    const QelIChar* name;
    QelIString streamName;
    bool replacesDirectory;
};

} // namespace qel
