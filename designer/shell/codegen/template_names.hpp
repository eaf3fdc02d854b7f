#pragma once

#include "designer/protocol/cpp_names.hpp"
#include "foundation/text/ichar.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace qel {
class QelStorage;
}

namespace qel::designer {

/// What a name stands for in a namespace, in the order of how much a name of the user's clashes with it.
enum class NameKind { Macro, Type, FunctionMacro, Value, Function };

/// What the C++ of the templates does in the program's namespaces, where the user's names are declared.
struct TemplateNames {
    /// What it declares there, such as the classes and tables of its own.
    std::map<QelIString, NameKind, std::less<>> declared;
    /// What it names without a scope, the locals, parameters and members that it declares itself left out.
    std::set<QelIString, std::less<>> named;
    /// Those of them that stand before "::" or after `namespace`: namespaces or classes.
    std::set<QelIString, std::less<>> scopes;
    /// The members that it calls through a pointer, such as those of a window of the user's class: that class's own
    /// name hides them there.
    std::set<QelIString, std::less<>> members;
};

/// Adds the names of one template, outside macro references, comments, literals, and the lines of the preprocessor and
/// of the template language.
void AddNamesOfTemplate(QelIStringView text, TemplateNames& names);

/// What the framework's header declares by that name in the framework's namespace, or as a macro. The generated code
/// sees all of them.
std::optional<NameKind> FrameworkNameKind(QelIStringView name);

/// Whether the generated program would fail to compile with a name of the user's where it puts that name: beside what
/// the framework and the templates declare, or within what the templates name.
bool ClashesInProgram(NamePlace place, QelIStringView name, const TemplateNames& templates);

/// The same with the templates of the resource file.
bool ProgramUsesName(QelStorage& resources, NamePlace place, QelIStringView name);

} // namespace qel::designer
