#pragma once

#include "foundation/files/file_system.hpp"

#include <optional>
#include <vector>

// The help topics of a storage. Each is a directory in "~QelHelpSystem" that is named after its context and holds its
// title and its text. Reading them leaves the storage's current directory and its error as they were.

namespace qel {

inline constexpr const QelIChar* helpDirectory = "QelHelpSystem";

struct HelpIndexEntry {
    QelIString context;
    QelIString label;
};

struct HelpTopic {
    QelIString context;
    QelIString title;
    QelIString text;
};

/// In the storage's order.
std::vector<HelpIndexEntry> ReadHelpIndex(QelFileSystem& storage);
/// The context may be a pattern.
std::optional<HelpTopic> FindTopicByContext(QelFileSystem& storage, const QelIChar* context);
/// The topic that has this title, or else the first whose title begins so. Case does not matter.
std::optional<HelpTopic> FindTopicByTitle(QelFileSystem& storage, const QelIChar* title);

} // namespace qel
