#pragma once

#include "foundation/core/list.hpp"

namespace qel {

/// One directory of a search path. Its `StringID` tells where it came from: "cwd", "pwd" or a variable's name.
class QelPathElement : public QelElement {
public:
    explicit QelPathElement(const QelIChar* path, const QelIChar* source = nullptr);

    const QelIChar* Path() const { return path.c_str(); }

private:
    QelIString path;
};

/// The directories in which a disk file is looked for when its bare name does not open. It owns its elements.
class QelPath : public QelListOf<QelPathElement> {
public:
    /// Holds the current directory if asked to, the directory of the program if one is given (see `OsProgramPath`),
    /// and the directories of QEL_PATH.
    explicit QelPath(const QelIChar* programPath = nullptr, bool addCurrentDirectory = true);

    /// Appends the directories that the variable lists; false when it is not set.
    bool AddEnvironmentPath(const QelIChar* variable);

    /// Puts the element before `position`, or at the end when that is null.
    virtual QelPathElement* Add(QelPathElement* element, QelPathElement* position = nullptr);
    /// Unlinks the element and answers the one after it.
    virtual QelPathElement* Subtract(QelPathElement* element);
};

} // namespace qel
