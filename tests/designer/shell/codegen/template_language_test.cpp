/*
 * Checks template expansion, condition evaluation, an in-memory file and the collection of names
 * that a user's program must avoid. Most tests are tables of input and expected output, and the
 * failure message carries the input. The expansion tables go through one helper that sets up the
 * same macros for each text, so no case depends on another. A null expansion means refusal and
 * differs from empty text.
 */
#include "designer/shell/codegen/expression_parser.hpp"
#include "designer/shell/codegen/macro_language.hpp"
#include "designer/shell/codegen/memory_file.hpp"
#include "designer/shell/codegen/template_names.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qel::designer {
namespace {

OwnedText Expand(const std::string& text)
{
    QelMacroLanguage language;
    // "A" and "a" differ only in case: $(a) gives "x y z", so the entry added first wins and
    // "hidden" must never show up. "VALUELESS" is defined with a null value, unlike "EMPTY", whose
    // value is an empty string.
    const std::pair<const char*, const char*> macros[] = {
        {"WINDOWS", "Main, Help"}, {"A", "x y z"},      {"B", "1"},    {"a", "hidden"},        {"I", "1"},
        {"WINDOW_1", "Main"},      {"A(B)", "bracket"}, {"EMPTY", ""}, {"VALUELESS", nullptr}, {"RAW", "$(B)"},
    };
    for (const auto& [name, value] : macros)
        language.AddMacro(name, value);
    return language.Expand(text.c_str());
}

void ExpectExpansions(std::initializer_list<std::pair<const char*, const char*>> cases)
{
    // The string comparison tells null from "", so the case with empty input also proves that
    // expansion succeeded.
    for (const auto& [text, expected] : cases)
        EXPECT_STREQ(Expand(text), expected) << text;
}

std::string Repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(TemplateLanguage, SubstitutesMacros)
{
    // Names are matched with their blanks, so $( A ) finds nothing. Inner macros are resolved
    // first: $(WINDOW_$(I)) becomes $(WINDOW_1), then Main. A value is not expanded again, hence
    // RAW yields a literal $(B), and an unclosed $( drops the rest of the text.
    ExpectExpansions({
        {"", ""},
        {"$(a) and $(Windows)", "x y z and Main, Help"},
        {"[$(MISSING)$(EMPTY)$(VALUELESS)$( A )]", "[]"},
        {"$5, $$(B) and $", "$5, $$(B) and $"},
        {"$(A(B))", "bracket"},
        {"$(WINDOW_$(I))", "Main"},
        {"$(RAW)", "$(B)"},
        {"kept $(A lost", "kept "},
    });
    EXPECT_FALSE(QelMacroLanguage().Expand(nullptr));
}

TEST(TemplateLanguage, RepeatsOverTheWordsOfMacros)
{
    ExpectExpansions({
        {"x\n$REPEAT WINDOWS\nclass $(WINDOWS);\n$ENDREPEAT\nend", "x\nclass Main;\nclass Help;\nend"},
        {"x\r\n$repeat windows\r\n$(Windows)\r\n$endrepeat\r\nend", "x\r\nMain\r\nHelp\r\nend"},
        {"t\n$REPEAT A B\n$(A)$(B)$(I)\n$ENDREPEAT\n", "t\nx11\ny1\nz1\n"},
        {"t\n$REPEAT MISSING VALUELESS\nnever\n$ENDREPEAT\ne", "t\ne"},
        {"t\n$REPEAT A\n-$ENDREPEAT\ne", "t\n---e"},
        {"t\n$REPEAT WINDOWS\nunended ", "t\nunended unended "},
    });
}

TEST(TemplateLanguage, ChoosesBranches)
{
    // A bare $ifdef counts as undefined, so $elifndef without a name is taken. $iffy opens a block
    // whose condition fails, and $elsewhere does not act as $else, so only c remains. Skipped
    // blocks still count their nested ifs; otherwise an inner $endif would end the outer block
    // early. Stray or unknown directives vanish with their line.
    ExpectExpansions({
        {"t\n$ifdef A\na\n$else\nb\n$endif\ne", "t\na\ne"},
        {"t\n$ifdef MISSING\na\n$else\nb\n$endif\ne", "t\nb\ne"},
        {"t\n$ifdef VALUELESS\na\n$endif\n", "t\na\n"},
        {"t\n$ifdef\na\n$elifndef\nb\n$endif\n", "t\nb\n"},
        {"t\n$iffy\na\n$elsewhere\nb\n$elifdef A\nc\n$else\nd\n$endif\n", "t\nc\n"},
        {"t\n$if word\na\n$ELIF $(WINDOW_1) == main\nb\n$endif\n", "t\nb\n"},
        {"t\n$if yes == YES\na\n$endif\nx\n$if a == b && c == c\nb\n$endif\n", "t\na\nx\n"},
        {"t\n$ifndef A\na\n$ifdef A\nb\n$ifdef A\nc\n$endif\nd\n$else\ne\n$endif\nf\n$else\ng\n"
         "$ifndef A\nh\n$endif\ni\n$endif\nj",
         "t\ng\ni\nj"},
        {"t\n$endif\na\n$unknown\nb\n$ifndef A\nc\n$endif\nd", "t\na\nb\nd"},
    });
}

TEST(TemplateLanguage, SeesADirectiveOnlyAfterALineOfText)
{
    // A directive straight after another one stays plain text. In the second case $ifdef B is
    // therefore copied, the first $endif closes $ifdef A, and the second $endif is copied too.
    ExpectExpansions({
        {"$REPEAT A\nx", "$REPEAT A\nx"},
        {"t\n$ifdef A\n$ifdef B\nx\n$endif\n$endif\n", "t\n$ifdef B\nx\n$endif\n"},
        {"t\n\n$ifndef A\nx", "t\n\n$ifndef A\nx"},
        {"t\n$ifdef A\n\n$endif\nx", "t\n\nx"},
    });
}

TEST(TemplateLanguage, HasNoLimitButThatOfRunawayNesting)
{
    const std::string longName(300, 'N');
    QelMacroLanguage language;
    language.AddMacro(longName.c_str(), Repeated("w ", 5000).c_str());
    // The leading line break is needed, as a directive at the very start would be copied as text.
    // The hundred undefined X names add no passes; the 5000 words of the long name set the count.
    const std::string loop = "\n$REPEAT " + Repeated("X ", 100) + longName + "\n.$(" + longName + ")\n$ENDREPEAT";
    EXPECT_EQ(language.Expand(loop.c_str()), OwnedText("\n" + Repeated(".w\n", 5000)));

    // Macros nested 5000 deep make the whole expansion fail with null, while the parser below
    // takes as many parentheses.
    EXPECT_FALSE(Expand(Repeated("$(", 5000) + Repeated(")", 5000)));
    const std::string deep = Repeated("( ", 5000) + "a == A" + Repeated(" )", 5000);
    EXPECT_TRUE(QelExpressionParser::Evaluate(deep)->IsTrue());
}

TEST(ExpressionParser, EvaluatesByPriorityAndFromTheRight)
{
    // && and || have equal priority and group from the right: "x == y && y == y || x == x" is
    // false && (true || true), which is false, while grouping from the left would give true.
    // Operators need blanks around them, so "a==a" is a single word, and a word alone is not true.
    const std::pair<const char*, const char*> cases[] = {
        {"yes == YES", "true"},
        {"a != A", "false"},
        {"a != b;", "true"},
        {"a == b || c == c", "true"},
        {"a == b && c == c", "false"},
        {"x == y && y == y || x == x", "false"},
        {"(x == y && y == y) || x == x", "true"},
        {"(a == a) && (b == c)", "false"},
        {"a == a && (b == b || c == d)", "true"},
        {"a && b", "false"},
        {"a == b != c", "false"},
        {"x", "x"},
        {"a==a", "a==a"},
        {"", "malformed"},
        {"==", "malformed"},
        {"a ==", "malformed"},
        {"a b", "malformed"},
        {"a == a)", "malformed"},
        {"(a == a", "malformed"},
    };
    for (const auto& [expression, expected] : cases) {
        const std::unique_ptr<QelSymbol> result = QelExpressionParser::Evaluate(expression);
        const char* flag = result && result->IsTrue() ? "true" : "false";
        // Null has to be tested first, since the other branches read the result. A result with
        // text is a lone word; a comparison has none and is shown by its flag.
        EXPECT_STREQ(!result ? "malformed" : result->Text() ? result->Text() : flag, expected) << expression;
    }
}

TEST(MemoryFile, OverwritesGrowsAndStopsAtItsEnds)
{
    QelMemoryFile file;
    file.WriteText("abcd");
    // Moves to offset 3, so X replaces d and Y extends the file to five bytes.
    file.Seek(-1, SeekFrom::End);
    file.WriteText("XY");
    EXPECT_EQ(file.Text(), "abcXY");

    // From offset 5 this would land at -4, but the position stops at 0. After one byte is read,
    // four are left of the nine asked for, and a seek to 99 stops at the end, 5.
    file.Seek(-9, SeekFrom::Current);
    EXPECT_EQ(file.NextUInt8(), 'a');
    char rest[9];
    EXPECT_EQ(file.ReadBytes(rest, sizeof rest), 4);
    file.Seek(99);
    EXPECT_EQ(file.Tell(), 5);
}

// What a template's code declares and names in the program's namespaces, which the designer keeps from the names of
// the user's program; its locals, parameters and members meet no name of the user's, but what it takes from the
// standard library may be the C library's in the global namespace too.
TEST(TemplateNames, AreWhatItsCodeDeclaresAndNamesInTheNamespaces)
{
    const char* text = "// Generated, not Edited\n"
                       "#include \"$(BASENAME).hpp\"\n"
                       "using namespace qel;\n"
                       "namespace {\n"
                       "const Entry table[] = {\n"
                       "$(TABLE)\t{ ID_END, 'c', 10u }, // Trailing\n"
                       "};\n"
                       "class Files {\n"
                       "\tbool Open(const Char* name) { return Read(name, READ) && help.Ok(); }\n"
                       "\tstd::unique_ptr<Help> help;\n"
                       "};\n"
                       "template <class Window>\n"
                       "bool OpenWindow(int count)\n"
                       "{\n"
                       "\tauto window = std::make_unique<Window>(count);\n"
                       "\treturn window->Error() == NONE;\n"
                       "}\n"
                       "} // namespace\n"
                       "$REPEAT WINDOWS\n"
                       "\tif (!OpenWindow<$(WINDOW_CLASS)>(QEL_ITEXT(\"$(WINDOWS) Quoted\")))\n"
                       "$ENDREPEAT\n"
                       "class $(PERSIST_NAME) : public qel::Base_2 {};";
    // Comments, string literals, the include line and macro references yield no names. OpenWindow
    // is both declared and named because it is also called. The name after std:: is collected, but
    // Base_2 after qel:: is not.
    TemplateNames names;
    AddNamesOfTemplate(text, names);
    EXPECT_THAT(names.declared, testing::UnorderedElementsAre(testing::Pair("table", NameKind::Value),
                                                              testing::Pair("Files", NameKind::Type),
                                                              testing::Pair("OpenWindow", NameKind::Function)));
    EXPECT_THAT(names.named,
                testing::UnorderedElementsAre("qel", "Entry", "ID_END", "Char", "Read", "READ", "std", "unique_ptr",
                                              "Help", "make_unique", "NONE", "OpenWindow", "QEL_ITEXT"));
    EXPECT_THAT(names.scopes, testing::UnorderedElementsAre("qel", "std"));
    EXPECT_THAT(names.members, testing::UnorderedElementsAre("Error"));
}

// A program that includes the framework sees these, in the framework's namespace or as macros.
TEST(TemplateNames, TheFrameworksAreThoseThatItsHeaderDeclaresInItsNamespaceAndItsMacros)
{
    const std::pair<const char*, NameKind> seen[] = {
        {"QelButton", NameKind::Type},
        {"QelEvent", NameKind::Type},
        {"View", NameKind::Function},
        {"I18nReset", NameKind::Function},
        {"S_CLOSE", NameKind::Value},
        {"HZ_LEFT", NameKind::Value},
        {"builtInDataClasses", NameKind::Value},
        {"QEL_ITEXT", NameKind::FunctionMacro},
        {"QEL_DATA_DIRECTORY", NameKind::Macro},
        {"option", NameKind::Type},
        {"host", NameKind::Type},
    };
    for (const auto& [name, kind] : seen)
        EXPECT_EQ(FrameworkNameKind(name), kind) << name;
    // The members of the framework's classes, also those defined outside them, what its inner namespaces declare, and
    // what the header does not include stay free.
    for (const char* name : {"Greet", "UserPersist", "Text", "value", "close", "viewOnly", "InputRecord", "Paint",
                             "Precedes", "ReadBound", "value_rules", "nested_work", "WideStrLen"})
        EXPECT_EQ(FrameworkNameKind(name), std::nullopt) << name;
}

} // namespace
} // namespace qel::designer
