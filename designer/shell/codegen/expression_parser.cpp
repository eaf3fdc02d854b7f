/*
 * Evaluates a condition in two passes: ToPostfix reorders the tokens by priority and parentheses,
 * then EvaluatePostfix works them off on a stack of symbols. Both recognise operators through
 * FindOperator, so the table decides what counts as one; other tokens besides parentheses are text
 * operands. Malformed input gives null, while operands of the wrong type give false. The tokens
 * are views into the caller's text, which must outlive the evaluation.
 */
#include "designer/shell/codegen/expression_parser.hpp"

#include "designer/shell/codegen/words.hpp"
#include "foundation/text/text.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

using Tokens = std::vector<QelIStringView>;

constexpr QelIStringView tokenSeparators = " \t,\r\n;";
constexpr QelIStringView opening = "(";
constexpr QelIStringView closing = ")";

bool EitherTrue(const QelSymbol& left, const QelSymbol& right)
{
    return left.IsTrue() || right.IsTrue();
}

bool BothTrue(const QelSymbol& left, const QelSymbol& right)
{
    return left.IsTrue() && right.IsTrue();
}

bool SameText(const QelSymbol& left, const QelSymbol& right)
{
    return StringCompareNoCase(left.Text(), right.Text()) == 0;
}

bool OtherText(const QelSymbol& left, const QelSymbol& right)
{
    return !SameText(left, right);
}

// Priorities must stay above 0, because releaseAbove(0) is what empties the waiting operators.
constexpr int logicPriority = 5;
constexpr int comparisonPriority = 10;

constexpr QelOperator operators[] = {
    {"||", logicPriority, QelSymbol::BOOLEAN, EitherTrue},
    {"&&", logicPriority, QelSymbol::BOOLEAN, BothTrue},
    {"==", comparisonPriority, QelSymbol::TEXT, SameText},
    {"!=", comparisonPriority, QelSymbol::TEXT, OtherText},
};

/// None when the parentheses do not match.
std::optional<Tokens> ToPostfix(QelIStringView expression)
{
    Tokens output;
    Tokens waiting;
    // Only strictly higher priorities are released, so equal ones group from the right: p && q ||
    // r is p && (q || r). For a == b && c == d the output is a b == c d == &&. Stopping at an
    // opening parenthesis also keeps FindOperator from answering null here.
    const auto releaseAbove = [&](int priority) {
        while (!waiting.empty() && waiting.back() != opening &&
               QelExpressionParser::FindOperator(waiting.back())->priority > priority) {
            output.push_back(waiting.back());
            waiting.pop_back();
        }
    };

    for (QelIStringView token; !(token = QelExpressionParser::NextToken(expression)).empty();) {
        if (const QelOperator* operation = QelExpressionParser::FindOperator(token)) {
            releaseAbove(operation->priority);
            waiting.push_back(token);
        } else if (token == opening) {
            waiting.push_back(token);
        } else if (token == closing) {
            releaseAbove(0);
            // Nothing left means that no opening parenthesis was there to match. One that is never
            // closed remains in waiting and is caught at the end.
            if (waiting.empty())
                return std::nullopt;
            waiting.pop_back();
        } else {
            output.push_back(token);
        }
    }
    releaseAbove(0);
    return waiting.empty() ? std::optional(std::move(output)) : std::nullopt;
}

std::unique_ptr<QelSymbol> EvaluatePostfix(const Tokens& tokens)
{
    std::vector<std::unique_ptr<QelSymbol>> values;
    for (const QelIStringView token : tokens) {
        const QelOperator* operation = QelExpressionParser::FindOperator(token);
        if (!operation) {
            values.push_back(std::make_unique<QelStringSymbol>(QelIString(token).c_str()));
            continue;
        }
        if (values.size() < 2)
            return nullptr;

        // The right operand was pushed last, so it comes off first; the result then takes the left
        // one's place.
        const std::unique_ptr<QelSymbol> right = std::move(values.back());
        values.pop_back();
        values.back() = operation->Evaluate(*values.back(), *right);
    }
    // An empty expression leaves no value and "a b" leaves two, so both give null. A lone operand
    // comes back as a text symbol.
    return values.size() == 1 ? std::move(values.back()) : nullptr;
}

} // namespace

std::unique_ptr<QelSymbol> QelOperator::Evaluate(const QelSymbol& left, const QelSymbol& right) const
{
    // The types are checked before holds is called. In x && a == b the left side is text, not
    // boolean, so the result is false whatever x says; != is likewise false for a boolean operand.
    const bool fits = left.NumberID() == operandType && right.NumberID() == operandType;
    return std::make_unique<QelBoolSymbol>(nullptr, fits && holds(left, right));
}

std::unique_ptr<QelSymbol> QelExpressionParser::Evaluate(QelIStringView expression)
{
    const std::optional<Tokens> postfix = ToPostfix(expression);
    return postfix ? EvaluatePostfix(*postfix) : nullptr;
}

const QelOperator* QelExpressionParser::FindOperator(QelIStringView token)
{
    const QelOperator* found = std::ranges::find(operators, token, &QelOperator::text);
    return found == std::end(operators) ? nullptr : found;
}

QelIStringView QelExpressionParser::NextToken(QelIStringView& text)
{
    Take(text, text.find_first_not_of(tokenSeparators));
    // A parenthesis is taken singly, so "((" yields two tokens. An empty token tells ToPostfix
    // that the text is used up.
    return text.starts_with(opening) || text.starts_with(closing) ? Take(text, 1) : TakeWord(text);
}

} // namespace qel::designer
