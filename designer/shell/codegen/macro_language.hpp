#pragma once

#include "designer/shell/codegen/symbols.hpp"

namespace qel::designer {

class QelMemoryFile;

/// Expands a template against its symbols, in three passes:
///
///     $REPEAT WINDOWS          once for each word of the macros named; in the body, $(WINDOWS) is that word
///     open $(WINDOWS)          a macro's value; nothing when it has none
///     $ENDREPEAT
///     text
///     $if $(BASENAME) == demo  also $ifdef, $ifndef, $elif, $elifdef, $elifndef and $else
///     text
///     $endif
///
/// A directive is seen only after a line of text: not in the first line, nor after a directive, nor after an empty
/// line that follows text. A macro without a value is still defined. Repetitions do not nest.
class QelMacroLanguage : public QelSymbolTable {
public:
    /// None for a null template, and for one whose references are nested beyond reason.
    OwnedText Expand(const QelIChar* text);

private:
    void ExpandRepeats(QelIStringView input, QelMemoryFile& output);
    /// Defines NAME_0, NAME_1 and so on as the words of the macro, and answers how many there are.
    std::size_t DefineItems(const QelIString& name);
    bool SubstituteMacros(QelIStringView input, QelMemoryFile& output, int nesting = 0) const;
    void ExpandConditionals(QelIStringView input, QelMemoryFile& output) const;
    /// `test` is "if", "ifdef" or "ifndef"; any other is false.
    bool Holds(QelIStringView test, QelIStringView operand) const;
};

} // namespace qel::designer
