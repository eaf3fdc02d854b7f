#pragma once

#include "foundation/text/ichar.hpp"

// How the names and texts of a data file stand in the C++ that the designer generates for it.

namespace qel::designer {

/// Where the generated code names a class, function or object of the user's, which decides what the name may not be.
enum class NamePlace {
    Function, ///< a user or compare function, which the tables name as it is
    Object,   ///< a user object, which the tables name from the global namespace
    Class,    ///< the persistence, declared beside the program's own classes
    /// a class that the file derives, declared there too, which may be a window's whose members the code calls
    DerivedClass,
};

/// Whether C++ reads the name as an identifier: a letter or "_", then letters, digits and "_", and not a keyword.
bool IsCppIdentifier(QelIStringView name);

/// Whether the name can stand between the quotes of an `#include`, which ends at a quote or a line break.
bool CanBeIncluded(QelIStringView name);

/// The text as it must be written between the quotes of a C++ string literal, to mean itself there.
QelIString CppStringContent(QelIStringView text);

} // namespace qel::designer
