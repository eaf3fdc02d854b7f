#pragma once

#include "foundation/text/ichar.hpp"

#include <vector>

namespace qel {
class QelStorage;
}

namespace qel::designer {

/// The names that a template's own C++ uses: its identifiers outside macro references, comments, literals, and the
/// lines of the preprocessor and of the template language.
std::vector<QelIString> NamesInTemplate(QelIStringView text);

/// Whether the code that the templates of the resource file make uses the name already.
bool TemplatesUseName(QelStorage& resources, QelIStringView name);

/// Whether the framework's headers declare the name in its namespace, or as a macro. The generated code sees all of
/// them.
bool FrameworkUsesName(QelIStringView name);

} // namespace qel::designer
