/*
 * Stores and finds symbols under the lower-case form of their names, folding on both sides so that
 * the spellings meet.
 */
#include "designer/shell/codegen/symbols.hpp"

#include "foundation/text/text.hpp"

namespace qel::designer {

QelSymbol::QelSymbol(const QelIChar* name, Type type)
{
    SetStringID(name);
    SetNumberID(type);
}

void QelSymbolTable::Add(std::unique_ptr<QelSymbol> symbol)
{
    QelIString name = Folded(View(symbol->StringID()));
    // When the name is taken, try_emplace leaves the table alone, and the newcomer is destroyed
    // with the parameter.
    symbols.try_emplace(std::move(name), std::move(symbol));
}

QelSymbol* QelSymbolTable::Find(QelIStringView name) const
{
    const auto found = symbols.find(Folded(name));
    return found == symbols.end() ? nullptr : found->second.get();
}

QelIString Folded(QelIStringView word)
{
    QelIString folded(word);
    StringToLower(folded);
    return folded;
}

} // namespace qel::designer
