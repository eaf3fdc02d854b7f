#include "designer/shell/codegen/template_names.hpp"

#include "designer/shell/codegen/code_generator.hpp"
#include "designer/shell/codegen/words.hpp"

#include <algorithm>
#include <vector>

namespace qel::designer {
namespace {

struct FrameworkName {
    QelIStringView name;
    NameKind kind;
};

/// Sorted by name, as the build lists them.
constexpr FrameworkName frameworkNames[] = {
#include "framework_names.inc"
};

constexpr QelIStringView referenceStart = "$(";
constexpr QelIStringView commentStart = "//";

constexpr bool IsNameCharacter(QelIChar character)
{
    return ('a' <= character && character <= 'z') || ('A' <= character && character <= 'Z') ||
           ('0' <= character && character <= '9') || character == '_';
}

/// A line of the preprocessor, or a directive of the template language.
constexpr bool IsDirectiveLine(QelIStringView line)
{
    const QelIStringView start = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    return start.starts_with('#') || (start.starts_with('$') && !start.starts_with(referenceStart));
}

/// Takes a literal that begins the text, through its closing quote.
void TakeLiteral(QelIStringView& text)
{
    const QelIChar quote = text.front();
    std::size_t end = 1;
    while (end < text.size() && text[end] != quote && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
    Take(text, end + 1);
}

/// Takes a reference that begins the text, through its matching parenthesis.
void TakeReference(QelIStringView& text)
{
    std::size_t open = 0;
    std::size_t end = referenceStart.size() - 1;
    for (; end < text.size(); ++end) {
        open += text[end] == '(' ? 1 : 0;
        if (text[end] == ')' && --open == 0)
            break;
    }
    Take(text, end + 1);
}

/// A word or a mark of C++. A macro reference and a literal stand in for what they become, which is no name.
struct Token {
    enum class Kind { Word, Mark, Other } kind;
    QelIStringView text;

    bool Is(QelIStringView mark) const { return kind == Kind::Mark && text == mark; }
    bool IsAnyOf(std::initializer_list<QelIStringView> marks) const
    {
        return kind == Kind::Mark && std::ranges::find(marks, text) != marks.end();
    }
    /// A name, not a keyword.
    bool IsName() const { return kind == Kind::Word && IsCppIdentifier(text); }
    bool IsKeyword(QelIStringView keyword) const { return kind == Kind::Word && text == keyword; }
};

void AddTokens(QelIStringView line, std::vector<Token>& tokens)
{
    while (!line.empty()) {
        const QelIStringView rest = line;
        if (line.starts_with(commentStart))
            return;
        if (line.starts_with('"') || line.starts_with('\'')) {
            TakeLiteral(line);
            tokens.push_back({Token::Kind::Other, {}});
        } else if (line.starts_with(referenceStart)) {
            TakeReference(line);
            tokens.push_back({Token::Kind::Other, {}});
        } else if (IsNameCharacter(line.front())) {
            const QelIStringView word = Take(line, std::ranges::find_if_not(line, IsNameCharacter) - line.begin());
            if (!('0' <= word.front() && word.front() <= '9'))
                tokens.push_back({Token::Kind::Word, word});
        } else if (line.front() == ' ' || line.front() == '\t' || line.front() == '\r') {
            Take(line, 1);
        } else {
            const std::size_t length = rest.starts_with("::") || rest.starts_with("->") ? 2 : 1;
            tokens.push_back({Token::Kind::Mark, Take(line, length)});
        }
    }
}

/// Whether the word before a name makes the name the one that a declaration declares.
bool Declares(const Token& before)
{
    constexpr QelIStringView declaring[] = {"class",  "struct", "union",  "enum", "typename", "auto",
                                            "bool",   "char",   "int",    "long", "short",    "unsigned",
                                            "signed", "float",  "double", "void"};
    return before.IsName() || before.IsAnyOf({"*", "&", ">"}) ||
           (before.kind == Token::Kind::Word && std::ranges::count(declaring, before.text) > 0);
}

/// Where the braces and parentheses around a token leave it.
struct Nesting {
    /// For each open brace, whether it is a namespace's.
    std::vector<bool> braces;
    int parentheses = 0;
    int angles = 0;

    bool AtNamespaceLevel() const { return std::ranges::count(braces, false) == 0 && parentheses == 0 && angles == 0; }

    void Follow(const Token& token, const Token& before, const Token& twoBefore)
    {
        if (token.Is("{"))
            braces.push_back(before.IsKeyword("namespace") || twoBefore.IsKeyword("namespace"));
        else if (token.Is("}") && !braces.empty())
            braces.pop_back();
        else if (token.IsAnyOf({"(", "["}))
            ++parentheses;
        else if (token.IsAnyOf({")", "]"}))
            --parentheses;
        else if (token.Is("<") && before.IsKeyword("template"))
            ++angles;
        else if (token.Is(">") && angles > 0)
            --angles;
    }
};

void AddNames(const std::vector<Token>& tokens, TemplateNames& names)
{
    const Token none{Token::Kind::Other, {}};
    std::set<QelIString, std::less<>> locals;
    Nesting nesting;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const Token& token = tokens[index];
        const Token& before = index > 0 ? tokens[index - 1] : none;
        const Token& after = index + 1 < tokens.size() ? tokens[index + 1] : none;
        nesting.Follow(token, before, index > 1 ? tokens[index - 2] : none);
        // A member is named through what holds it. What the standard library holds may also be in the global
        // namespace, where the C library declares it.
        const bool ofStandardLibrary = before.Is("::") && index > 1 && tokens[index - 2].text == "std";
        if (token.IsName() && ofStandardLibrary)
            names.named.emplace(token.text);
        if (token.IsName() && before.Is("->"))
            names.members.emplace(token.text);
        if (!token.IsName() || before.IsAnyOf({".", "->", "::"}))
            continue;

        const QelIString name(token.text);
        if (after.Is("::") || before.IsKeyword("namespace")) {
            names.scopes.insert(name);
            names.named.insert(name);
        } else if (Declares(before) && after.IsAnyOf({"(", "[", "=", ";", "{", ",", ")", ">"})) {
            if (!nesting.AtNamespaceLevel())
                locals.insert(name);
            else if (before.IsKeyword("class") || before.IsKeyword("struct") || before.IsKeyword("union"))
                names.declared[name] = NameKind::Type;
            else
                names.declared[name] = after.Is("(") ? NameKind::Function : NameKind::Value;
        } else {
            names.named.insert(name);
        }
    }
    for (const QelIString& local : locals)
        names.named.erase(local);
}

} // namespace

void AddNamesOfTemplate(QelIStringView text, TemplateNames& names)
{
    std::vector<Token> tokens;
    while (!text.empty()) {
        const QelIStringView line = Take(text, text.find('\n'));
        Take(text, 1);
        if (!IsDirectiveLine(line))
            AddTokens(line, tokens);
    }
    AddNames(tokens, names);
}

std::optional<NameKind> FrameworkNameKind(QelIStringView name)
{
    const auto found = std::ranges::lower_bound(frameworkNames, name, {}, &FrameworkName::name);
    if (found == std::end(frameworkNames) || found->name != name)
        return std::nullopt;
    return found->kind;
}

bool ClashesInProgram(NamePlace place, QelIStringView name, const TemplateNames& templates)
{
    const auto declared = templates.declared.find(name);
    std::optional<NameKind> kind = FrameworkNameKind(name);
    if (!kind && declared != templates.declared.end())
        kind = declared->second;
    if (!kind && templates.scopes.contains(name))
        kind = NameKind::Type;
    const bool named = templates.named.contains(name);
    // What the templates name from elsewhere, such as the standard library, may be a variable.
    if (!kind && named)
        kind = NameKind::Value;
    // A class's own name is a member of it, which hides the members of its bases that the templates call on a window.
    if (place == NamePlace::DerivedClass && templates.members.contains(name))
        return true;
    if (!kind)
        return false;

    switch (place) {
    case NamePlace::Function:
        // The tables name it without a scope, where it meets what the namespaces hold; only functions overload, and
        // main does not.
        return *kind != NameKind::Function || name == "main";
    case NamePlace::Object:
        // The tables name it from the global namespace, which holds it alone, but the templates' code then finds it
        // in place of what they mean.
        return *kind == NameKind::Macro || (named && *kind != NameKind::FunctionMacro) ||
               declared != templates.declared.end();
    case NamePlace::Class:
    case NamePlace::DerivedClass:
        // The tables name it as a scope, which finds classes and namespaces of the same name beside it.
        return *kind == NameKind::Macro || *kind == NameKind::Type || *kind == NameKind::FunctionMacro || named;
    }
    return true;
}

bool ProgramUsesName(QelStorage& resources, NamePlace place, QelIStringView name)
{
    TemplateNames templates;
    for (const names::SourceFile* source : names::sourceFiles)
        AddNamesOfTemplate(View(ReadTemplate(resources, *source)), templates);
    return ClashesInProgram(place, name, templates);
}

} // namespace qel::designer
