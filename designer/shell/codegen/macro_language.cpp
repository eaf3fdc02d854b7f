/*
 * Runs a template through two memory buffers in turn: repetitions are written out, then references
 * give way to values, and conditions are decided last. The order matters, since a repetition
 * defines the numbered macros that the second step looks up, and a condition must already hold its
 * values when it is evaluated. The helpers share a view of the input and take pieces off its
 * front, so each starts where the one before it stopped. Directives that the repetition pass does
 * not know are written back for the conditional pass.
 */
#include "designer/shell/codegen/macro_language.hpp"

#include "designer/shell/codegen/expression_parser.hpp"
#include "designer/shell/codegen/memory_file.hpp"
#include "designer/shell/codegen/words.hpp"
#include "foundation/text/text.hpp"

#include <algorithm>
#include <utility>

namespace qel::designer {
namespace {

constexpr QelIStringView directiveStart = "$";
constexpr QelIStringView referenceStart = "$(";
// Counts the depth of references within references, not their number: 200 levels still expand, and
// one more makes the whole expansion fail.
constexpr int runawayNesting = 200;

/// Takes the text up to the end of the marker, or all of it.
QelIStringView TakeThrough(QelIStringView& text, QelIStringView marker)
{
    // A missing marker makes find answer npos; without the cap, adding the marker's length would
    // wrap round to a tiny count.
    return Take(text, std::min(text.find(marker), text.size()) + marker.size());
}

/// Takes the ordinary text up to the next directive line.
QelIStringView TakeText(QelIStringView& input)
{
    QelIStringView rest = input;
    TakeThrough(rest, "\n");
    // After a line "a", an empty line and "$if x", the loop takes the empty line's break as a
    // first character and runs on through "$if x", which thus stays text.
    while (!rest.empty() && !rest.starts_with(directiveStart)) {
        // The first character of a line never counts as its end.
        Take(rest, 1);
        TakeThrough(rest, "\n");
    }
    return Take(input, input.size() - rest.size());
}

struct Directive {
    void WriteBack(QelMemoryFile& output) const
    {
        // TakeDirective dropped the line break, so it is put back here; a last line that had none
        // gains one.
        output.WriteText(line);
        output.WriteText("\n");
    }

    QelIStringView line;
    QelIString word; ///< in lower case
    QelIStringView rest;
};

/// Takes a line that begins with "$"; none at the end of the input.
std::optional<Directive> TakeDirective(QelIStringView& input)
{
    if (input.empty())
        return std::nullopt;

    const QelIStringView line = Take(input, input.find('\n'));
    Take(input, 1);

    // Callers stop at a "$" or at the end of the input, so a line that gets here has that
    // character to drop.
    QelIStringView rest = line.substr(directiveStart.size());
    QelIString word = Folded(TakeWord(rest));
    Take(rest, 1);
    return Directive{line, std::move(word), rest};
}

/// Takes a repetition's body and its last line. In a body, a directive may begin anywhere.
void TakeBody(QelIStringView& input, QelMemoryFile& body)
{
    for (;;) {
        body.WriteText(Take(input, input.find(directiveStart)));
        // In "open $(WINDOWS)" everything from the "$" on is read as a directive and written back
        // whole, so an $ENDREPEAT behind a reference on the same line is not noticed. Without an
        // $ENDREPEAT the body runs to the end of the input.
        const std::optional<Directive> directive = TakeDirective(input);
        if (!directive || directive->word == "endrepeat")
            return;
        directive->WriteBack(body);
    }
}

QelIString ItemSuffix(std::size_t index)
{
    return "_" + IntegerToText(static_cast<std::int64_t>(index));
}

/// Writes the body with the suffix after each reference to one of the names.
void WriteRepetition(QelIStringView body, const std::vector<QelIString>& names, QelIStringView suffix,
                     QelMemoryFile& output)
{
    // With "windows" among the names and the suffix "_1", "$(WINDOWS)" becomes "$(WINDOWS_1)",
    // which the substitution pass looks up.
    while (!body.empty()) {
        output.WriteText(TakeThrough(body, referenceStart));
        const QelIStringView name = Take(body, body.find_first_of(wordDelimiters));
        output.WriteText(name);
        if (std::ranges::find(names, Folded(name)) != names.end())
            output.WriteText(suffix);
    }
}

/// Takes what follows "$(", through the matching parenthesis. None when there is no such parenthesis.
std::optional<QelIStringView> TakeReference(QelIStringView& input)
{
    // The caller has already taken one parenthesis. From "A(B))x" the count goes 2, 1, 0, which
    // answers "A(B)" and leaves "x".
    std::size_t open = 1;
    for (std::size_t length = 0; length < input.size(); ++length) {
        if (input[length] == '(')
            ++open;
        else if (input[length] == ')' && --open == 0)
            return Take(input, length + 1).substr(0, length);
    }
    return std::nullopt;
}

/// Where the conditional pass stands among the branches of nested conditions.
class Branches {
public:
    bool Emitting() const { return state == State::Emitting; }

    void Begin(bool holds)
    {
        // A block inside a skipped one only deepens the count. A block inside one that is still
        // searching is skipped whole, whatever its own condition says.
        if (state != State::Skipping) {
            resumeDepth = depth;
            resumeState = state;
            state = !Emitting() ? State::Skipping : holds ? State::Emitting : State::Searching;
        }
        ++depth;
    }

    void Alternative(bool holds)
    {
        if (Emitting())
            state = State::Skipping;
        else if (state == State::Searching && holds)
            state = State::Emitting;
    }

    void End()
    {
        // For a false $if holding another $if, depth reaches 2 and resumeDepth 1. The inner $endif
        // brings depth to 1 and the search resumes, so the outer $else can still emit.
        if (--depth != resumeDepth)
            return;
        // Whatever lies around the block that is resumed was being emitted, so one saved state is enough.
        state = std::exchange(resumeState, State::Emitting);
        --resumeDepth;
    }

private:
    enum class State {
        Emitting,
        Searching, ///< for a branch whose condition holds
        Skipping,  ///< to the end of the block
    };

    State state = State::Emitting;
    int depth = 0;
    State resumeState = State::Emitting;
    int resumeDepth = 0;
};

} // namespace

OwnedText QelMacroLanguage::Expand(const QelIChar* text)
{
    if (!text)
        return {};

    QelMemoryFile first;
    QelMemoryFile second;
    ExpandRepeats(text, first);
    if (!SubstituteMacros(first.Text(), second))
        return {};
    first.Clear();
    ExpandConditionals(second.Text(), first);

    // Clear leaves the error standing, so a write that failed in the first pass still shows here,
    // after its buffer was used again.
    const bool whole = first.Error() == ERROR_NONE && second.Error() == ERROR_NONE;
    return whole ? QelIString(first.Text()) : OwnedText();
}

void QelMacroLanguage::ExpandRepeats(QelIStringView input, QelMemoryFile& output)
{
    for (;;) {
        output.WriteText(TakeText(input));
        const std::optional<Directive> directive = TakeDirective(input);
        if (!directive)
            return;
        if (directive->word != "repeat") {
            directive->WriteBack(output);
            continue;
        }

        const std::vector<QelIString> names = SplitWords(Folded(directive->rest));
        // The longest macro sets the count. With "x y" and "z" there are two rounds, and in the
        // second the shorter macro's reference finds no symbol and expands to nothing.
        std::size_t count = 0;
        for (const QelIString& name : names)
            count = std::max(count, DefineItems(name));

        QelMemoryFile body;
        TakeBody(input, body);
        for (std::size_t index = 0; index < count; ++index)
            WriteRepetition(body.Text(), names, ItemSuffix(index), output);
    }
}

std::size_t QelMacroLanguage::DefineItems(const QelIString& name)
{
    const QelSymbol* macro = Find(name);
    const std::vector<QelIString> items = SplitWords(View(macro ? macro->Text() : nullptr));
    // A later repetition of the same macro defines these names again, and the table keeps the
    // earlier items.
    for (std::size_t index = 0; index < items.size(); ++index)
        AddMacro((name + ItemSuffix(index)).c_str(), items[index].c_str());
    return items.size();
}

// NOLINTNEXTLINE(misc-no-recursion): a name may hold references
bool QelMacroLanguage::SubstituteMacros(QelIStringView input, QelMemoryFile& output, int nesting) const
{
    if (nesting > runawayNesting)
        return false;

    while (!input.empty()) {
        output.WriteText(Take(input, input.find(directiveStart)));
        // A "$" without a parenthesis passes through together with the character after it, so
        // directives survive this pass and "$$(" opens no reference.
        if (const QelIStringView pair = Take(input, referenceStart.size()); pair != referenceStart) {
            output.WriteText(pair);
            continue;
        }

        const std::optional<QelIStringView> reference = TakeReference(input);
        if (!reference)
            break;
        // The name is expanded before it is looked up: "$(WINDOWS_$(N))" with N as 1 finds
        // WINDOWS_1. The value found is written as it stands, and references in it are not
        // expanded.
        QelMemoryFile name;
        if (!SubstituteMacros(*reference, name, nesting + 1))
            return false;
        if (const QelSymbol* macro = Find(name.Text()))
            output.WriteText(View(macro->Text()));
    }
    return true;
}

void QelMacroLanguage::ExpandConditionals(QelIStringView input, QelMemoryFile& output) const
{
    constexpr QelIStringView alternative = "el";

    for (Branches branches;;) {
        const QelIStringView text = TakeText(input);
        if (branches.Emitting())
            output.WriteText(text);

        const std::optional<Directive> directive = TakeDirective(input);
        if (!directive)
            return;
        // Any word that begins with "if" opens a block, even an unknown one, so that its $endif
        // finds a partner. Dropping "el" turns "elifdef" into "ifdef", which lets Holds serve both
        // forms.
        const QelIStringView word = directive->word;
        if (word.starts_with("if"))
            branches.Begin(Holds(word, directive->rest));
        else if (word.starts_with(alternative))
            branches.Alternative(word == "else" || Holds(word.substr(alternative.size()), directive->rest));
        else if (word == "endif")
            branches.End();
    }
}

bool QelMacroLanguage::Holds(QelIStringView test, QelIStringView operand) const
{
    if (test == "if") {
        const std::unique_ptr<QelSymbol> result = QelExpressionParser::Evaluate(operand);
        return result && result->IsTrue();
    }

    const QelIStringView name = TakeWord(operand);
    // A missing name counts as undefined, so a bare $ifndef holds and a bare $ifdef does not.
    const bool defined = !name.empty() && Find(name);
    return test == (defined ? "ifdef" : "ifndef");
}

} // namespace qel::designer
