#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

/// The help system, as window objects see it.
class QelHelpStub {
public:
    virtual ~QelHelpStub() = default;

    /// Shows the topic of that name, or the default one for null.
    virtual void DisplayHelp(const QelIChar* context) = 0;
};

} // namespace qel
