/*
 * Brings a file system to the directory of a class, of an object or of a child, as the level's
 * type demands, and opens the stream there. Directories are made on the way only when writing.
 * `returnDir` records the way back: it undoes the moves when opening fails, and stays in the level
 * when it succeeds.
 */
#include "foundation/storage/stream_locator.hpp"

#include "foundation/storage/entry_names.hpp"

namespace qel {

StreamLocator::StreamLocator(QelPersistenceLevel& level, const QelIChar* name, const QelIChar* suffix)
    : level(level), name(name), streamName(level.levelType == LevelType::Stream ? name : objectStream),
      // The streams under other suffixes, such as the other languages of a set, must stay.
      replacesDirectory((level.mode & FILE_CREATE) && !suffix)
{
    if (suffix)
        streamName.append(QEL_ITEXT(".")).append(suffix);
}

bool StreamLocator::Open(QelFileSystem& fileSystem, bool mayStartHere)
{
    if (!IsEntryName(streamName))
        return false;

    const auto literal = fileSystem.LiteralNames();
    // A path left from an earlier attempt would otherwise be followed on failure.
    level.returnDir.clear();
    if (EnterDirectory(fileSystem, mayStartHere)) {
        const QelEntryTag tag = level.levelType == LevelType::Stream ? ClassTag() : QelEntryTag();
        level.file = fileSystem.Open(streamName.c_str(), level.mode, tag);
    }

    if (level.file)
        level.fileSystem = &fileSystem;
    else if (!level.returnDir.empty())
        fileSystem.ChDir(level.returnDir.c_str());
    return level.file != nullptr;
}

bool StreamLocator::EnterDirectory(QelFileSystem& fileSystem, bool mayStartHere)
{
    switch (level.levelType) {
    case LevelType::TopLevel:
    case LevelType::ClassStream:
        // Noted before the first move, so that a failure between the class and the object can
        // still be undone.
        level.returnDir = fileSystem.GetCWD();
        // `mayStartHere` governs only the class directory here; once that is entered, writing is
        // enough to make the object's.
        return EnterClassDirectory(fileSystem, Writing() && mayStartHere) &&
               (level.levelType == LevelType::ClassStream || EnterObjectDirectory(fileSystem, {}, Writing()));
    case LevelType::Child:
        // A child of that name would take the place of its parent's own stream.
        if (View(name) == objectStream || !EnterObjectDirectory(fileSystem, ClassTag(), Writing() && mayStartHere))
            return false;
        // Set only after the child has been entered, since a failed attempt has not left the
        // parent.
        level.returnDir = parentDirectory;
        return true;
    case LevelType::Stream: return true;
    }
    return false;
}

bool StreamLocator::EnterClassDirectory(QelFileSystem& fileSystem, bool mayCreate) const
{
    if (!IsEntryName(View(level.className)))
        return false;

    const QelIString path = rootDirectory + QelIString(level.className);
    if (fileSystem.ChDir(path.c_str()) == 0)
        return true;
    return mayCreate && fileSystem.MkDir(path.c_str()) == 0 && fileSystem.ChDir(path.c_str()) == 0;
}

bool StreamLocator::EnterObjectDirectory(QelFileSystem& fileSystem, QelEntryTag expected, bool mayCreate) const
{
    if (fileSystem.ChDir(name, expected) == 0) {
        if (!replacesDirectory)
            return true;
        // The directory has to be left before it can be removed, as `RmDir` refuses one that holds
        // the current directory.
        fileSystem.ChDir(parentDirectory);
    } else if (!mayCreate) {
        return false;
    }

    // Whatever bears the name, the object's earlier state or an object of another class, makes way.
    fileSystem.RmDir(name, true);
    return fileSystem.MkDir(name, ClassTag()) == 0 && fileSystem.ChDir(name) == 0;
}

} // namespace qel
