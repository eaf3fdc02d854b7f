#pragma once

#include "designer/shell/codegen/symbols.hpp"

namespace qel::designer {

/// An operator between two operands. Operands of the wrong type make it false.
struct QelOperator {
    QelIStringView text;
    int priority;
    QelSymbol::Type operandType;
    bool (*holds)(const QelSymbol& left, const QelSymbol& right);

    /// Answers a boolean without a name.
    std::unique_ptr<QelSymbol> Evaluate(const QelSymbol& left, const QelSymbol& right) const;
};

/// Evaluates the conditions of "$if" and "$elif": literal words, parentheses, and the operators `==` and `!=`, which
/// bind more tightly than `&&` and `||`. Operators of equal priority group from the right, and need blanks around them.
class QelExpressionParser {
public:
    /// Null when the expression is empty or malformed.
    static std::unique_ptr<QelSymbol> Evaluate(QelIStringView expression);

    /// Null when the token is no operator.
    static const QelOperator* FindOperator(QelIStringView token);
    /// Takes a word or a parenthesis off the text; empty at its end.
    static QelIStringView NextToken(QelIStringView& text);
};

} // namespace qel::designer
