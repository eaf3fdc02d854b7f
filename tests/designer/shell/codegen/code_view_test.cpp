#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/codegen/code_view.hpp"
#include "designer/shell/editors/editor_test.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/sheet/property_editors.hpp"
#include "designer/shell/sheet/property_notebook.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/core/scoped_value.hpp"
#include "foundation/format/format.hpp"
#include "host/system/environment.hpp"
#include "host/system/io_fault.hpp"
#include "support/designer_test.hpp"
#include "windows/core/error_stub.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <map>

namespace qel::designer {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct CodeView : test::DesignerTest {
    static DesignerApplicationData* Settings() { return ClassCast<DesignerApplicationData>(Main().CurrentData()); }
    static ResourceWindow* Window() { return ResourceWindow::Find(names::codeViewWindow); }
    static QelIString Shown(const names::SourceFile& source)
    {
        return QelIString(View(ChildOf(*Window(), source.textField).Text()));
    }
    static bool Chosen(const QelIChar* button) { return ChildOf(*Window(), button).Selected(); }

    void ToView(QelEventType code)
    {
        QelEvent event(code);
        event.targetObject = Window();
        Post(event);
    }

    void Edit(PropertyID id, const char* text)
    {
        Main().Sheet()->SetPropertyValue(id, {text});
        static_cast<QelPropertySheet*>(Main().Sheet())->Send(D_SHEET_APPLY);
        Settle();
    }

    /// Puts the text into the row as its editor does when the user leaves it.
    static void TypeIntoRow(PropertyID id, const char* text)
    {
        for (QelPropertyTable* table : Sheet().Notebook().Tables()) {
            for (int row = 0; row <= table->LastRecord(); ++row) {
                if (table->Property(row).propertyID == id)
                    table->TakeEntry(row, {text});
            }
        }
    }

    /// Expects the message that refuses the name.
    void WillRefuse(const char* name)
    {
        WillSay("Error", Sprintf("\"%s\" cannot be a name in the generated C++ program.\n"
                                 "A name begins with a letter or \"_\", holds only letters, digits and \"_\", is not a "
                                 "C++ keyword, and is not one that the framework or the generated code uses already.",
                                 name));
    }

    /// A file saved as "demo" with one window, "Main", which its code settings name, so that it can be generated.
    void SaveADemoToGenerate()
    {
        NewWindow("Main");
        SaveAs("demo");
        Command(D_CODE_SETTINGS);
        Edit(property::codeWindows, "Main");
    }

    std::vector<std::string> Generated() const
    {
        std::vector<std::string> names = directory.Names();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("demo."); });
        return names;
    }
};

TEST_F(CodeView, AFileNamesTheGeneratedFilesOnceItHasAName)
{
    const auto stored = [] {
        const DesignerApplicationData settings(DesignerApplicationData::defaultName, *Main().FilePersistence());
        std::vector<std::string> values;
        for (const CodeSetting& setting : settings.Settings()) {
            if (setting.name != "objectData")
                values.push_back(setting.name + "=" + (setting.value ? setting.value.Get() : "null"));
        }
        return values;
    };

    EXPECT_THAT(stored(),
                UnorderedElementsAre("BASENAME=null", "DIRECTORY=null", "DATAFILES=null", "PERSIST_NAME=UserPersist",
                                     "INCLUDES=null", "WINDOWS=null", "HELPOBJECT=null"));
    NewWindow("Main");
    SaveAs("demo");
    EXPECT_THAT(stored(),
                UnorderedElementsAre("BASENAME=demo", "DIRECTORY=null", "DATAFILES=demo.vdf",
                                     "PERSIST_NAME=UserPersist", "INCLUDES=null", "WINDOWS=null", "HELPOBJECT=null"));
}

// The generated files include each other by the base name, which a quote would end.
TEST_F(CodeView, AFileNameThatNoIncludeCanHoldLeavesTheBaseNameEmpty)
{
    NewWindow("Main");
    SaveAs("Say\"Hi");
    const DesignerApplicationData settings(DesignerApplicationData::defaultName, *Main().FilePersistence());
    EXPECT_STREQ(settings.Get(setting::baseName), nullptr);
    EXPECT_STREQ(settings.Get(setting::dataFiles), "Say\"Hi.vdf");
}

TEST_F(CodeView, ShowsTheTemplatesAndWhatTheSettingsMakeOfThem)
{
    NewWindow("Main");
    Command(D_CODE_SETTINGS);
    ASSERT_TRUE(Settings());
    ASSERT_TRUE(Window());
    EXPECT_EQ(Main().Sheet()->ShownObject(), Settings());
    for (const names::SourceFile* source : names::sourceFiles) {
        EXPECT_THAT(Shown(*source), HasSubstr("$(")) << source->templateName;
        EXPECT_TRUE(Chosen(source->showTemplate.button));
        EXPECT_FALSE(Chosen(source->showGenerated.button));
    }
    ExpectCleanScreen();
    SaveScreenshot("code_view");

    for (const char* none : {"<none>", ""}) {
        Edit(property::codeWindows, none);
        EXPECT_FALSE(Settings()->Get(setting::windows));
    }
    Edit(property::codeWindows, "Main");
    EXPECT_TRUE(Chosen(names::cppFile.showGenerated.button));
    EXPECT_THAT(Shown(names::cppFile), HasSubstr("OpenWindow<class QelWindow>(QEL_ITEXT(\"Main\"))"));
    EXPECT_THAT(Shown(names::incFile), HasSubstr("QelWindow::className"));
    EXPECT_STREQ(
        DesignerApplicationData(DesignerApplicationData::defaultName, *Main().FilePersistence()).Get(setting::windows),
        "Main");

    Click(&ChildOf(*Window(), names::hppFile.showTemplate.button));
    EXPECT_TRUE(Chosen(names::hppFile.showTemplate.button));
    EXPECT_THAT(Shown(names::hppFile), HasSubstr("$(PERSIST_NAME)"));

    // Selecting something else ends the editing, and the view goes with the settings.
    const WeakPointer<QelWindowObject> view = Window();
    Command(D_NEW_WINDOW);
    EXPECT_FALSE(view);
    EXPECT_FALSE(Settings());

    Command(D_CODE_SETTINGS);
    ToView(D_CODE_VIEW_CLOSE);
    EXPECT_FALSE(Window());
    EXPECT_FALSE(Settings());
    EXPECT_EQ(Main().Sheet()->ShownObject(), nullptr);

    // The view depends on the file.
    Command(D_CODE_SETTINGS);
    WillAnswer("Clear", S_DLG_NO); // once for each window
    WillAnswer("Clear", S_DLG_NO);
    WillAnswer("Close File", S_DLG_NO);
    Command(D_CLOSE_FILE);
    EXPECT_FALSE(Window());
    EXPECT_FALSE(Settings());
}

TEST_F(CodeView, EachChoiceShowsItsOwnFile)
{
    NewWindow("Main");
    Command(D_CODE_SETTINGS);
    for (const names::SourceFile* source : names::sourceFiles) {
        for (const names::SourceFile* other : names::sourceFiles) {
            Click(&ChildOf(*Window(), other->showTemplate.button));
            ASSERT_THAT(Shown(*other), HasSubstr("$(")) << other->templateName;
        }
        Click(&ChildOf(*Window(), source->showGenerated.button));
        for (const names::SourceFile* other : names::sourceFiles) {
            const bool generated = other == source;
            EXPECT_EQ(Chosen(other->showGenerated.button), generated) << other->templateName;
            EXPECT_NE(Chosen(other->showTemplate.button), generated) << other->templateName;
            const bool showsTemplate = Shown(*other).find("$(") != QelIString::npos;
            EXPECT_EQ(showsTemplate, !generated) << other->templateName;
        }
    }
}

TEST_F(CodeView, StoringOrDiscardingEndsTheEditingAndLeavesTheView)
{
    NewWindow("Main");
    SaveAs("demo");
    const auto ask = [](QelEventType code) { return Window()->Send(QelEvent(code)); };
    const auto editing = [] {
        return Settings() && Main().Sheet()->ShownObject() == Settings() &&
               std::ranges::count_if(WindowEntries(),
                                     [](const std::string& entry) { return entry.ends_with("Code View"); }) == 1;
    };

    Command(D_CODE_SETTINGS);
    ASSERT_TRUE(editing());
    EXPECT_EQ(ask(D_CHECK_UNCHANGED), D_CHECK_UNCHANGED);
    Edit(property::codeIncludes, "app.hpp");
    EXPECT_EQ(ask(D_CHECK_UNCHANGED), 0) << "applied, not yet stored";

    DesignerApplicationData* settings = Settings();
    settings->Set(setting::includes, "stored.hpp");
    Main().Send(D_UNMARK_CHANGED);
    ASSERT_FALSE(Main().Files().Changed());
    EXPECT_EQ(ask(D_STORE_OBJECT), D_STORE_OBJECT);
    EXPECT_TRUE(Main().Files().Changed());
    EXPECT_STREQ(
        DesignerApplicationData(DesignerApplicationData::defaultName, *Main().FilePersistence()).Get(setting::includes),
        "stored.hpp");
    EXPECT_FALSE(editing());
    ASSERT_TRUE(Window()) << "only the user closes it";
    EXPECT_EQ(Main().Sheet()->ShownObject(), nullptr);

    ToView(D_CODE_VIEW_CLOSE);
    for (const QelEventType code : {QelEventType{D_DISCARD_CHANGES}, QelEventType{N_CLOSE}}) {
        Command(D_CODE_SETTINGS);
        ASSERT_TRUE(editing()) << code;
        EXPECT_EQ(ask(code), code == N_CLOSE ? 0 : code);
        EXPECT_FALSE(editing()) << code;
        ToView(D_CODE_VIEW_CLOSE);
        EXPECT_FALSE(Window()) << code;
    }
}

TEST_F(CodeView, ClosingItLeavesTheSheetWithoutTheHelpOfTheRowThatWasEdited)
{
    Command(D_CODE_SETTINGS);
    QelWindowObject& helpLine = ChildOf(Sheet(), names::sheetHelpLine);
    Click(At(Sheet().PageTable(710), 40, 5));
    Press(KEY_ENTER);
    ASSERT_STRNE(helpLine.Text(), "");

    // The pointer on the way to Close lends the help line the button's tip.
    Click(ChildOf(*Window(), names::cppFile.textField));
    Click(test::ButtonLabelled(*Window(), "Close"));
    EXPECT_FALSE(Window());
    EXPECT_STREQ(helpLine.Text(), "");
}

TEST_F(CodeView, TypesTheNamesWithoutBlanksAndTheListsAsTheyAre)
{
    Command(D_CODE_SETTINGS);
    QelPropertyTable* page = Sheet().PageTable(710);
    ASSERT_TRUE(page);
    std::vector<PropertyID> names;
    for (int row = 0; row <= page->LastRecord(); ++row) {
        const std::unique_ptr<QelWindowObject> editor(NewPropertyEditor(page->Property(row)));
        page->Exchange(D_PROPERTY_CHOICES, row, editor.get());
        if (ClassCast<QelString>(editor.get())->VariableName())
            names.push_back(page->Property(row).propertyID);
    }
    EXPECT_THAT(names, ElementsAre(property::codeBaseName, property::codeDirectory, property::codeHelpObject,
                                   property::codePersistName));
}

TEST_F(CodeView, MissingSettingsAndAnUnwritableDirectoryWriteNothing)
{
    NewWindow("Main");
    SaveAs("demo");
    Command(D_CODE_SETTINGS);
    WillSay("Error", "You must provide values for the BASENAME, DATAFILES, PERSIST_NAME,\n"
                     "and WINDOWS fields.  Please verify that these fields all have entries.");
    ToView(D_CODE_VIEW_GENERATE);
    EXPECT_THAT(Generated(), ElementsAre("demo.vdf"));

    Edit(property::codeWindows, "Main");
    Edit(property::codeDirectory, "missing");
    WillSay("Error", "Error creating file.\n");
    Command(D_GENERATE_CODE);
    EXPECT_THAT(Generated(), ElementsAre("demo.vdf"));

    Edit(property::codeDirectory, "");
    WillSay("Code Generation", "Code generation was successful!");
    Command(D_GENERATE_CODE);
    EXPECT_THAT(Generated(), ElementsAre("demo.cpp", "demo.hpp", "demo.inc", "demo.vdf"));
}

// Under a locale that the system lacks and that is read as "C", a base name beyond ASCII cannot be given to the
// system, and Generate says so; in UTF-8 the same name is written.
TEST_F(CodeView, ABaseNameThatTheLocaleCannotHoldIsSaidToBeTheReason)
{
    SaveADemoToGenerate();
    Edit(property::codeBaseName, "caf\xE9");
    for (const char* locale : {"de_DE.ISO-8859-1", "fr_FR.ISO-8859-15"}) {
        const host::ScopedEnvironment unreadable("LC_ALL", locale);
        InModalLoop([this] { SaveScreenshot("generate_refuses_a_name"); });
        WillSay("Error", "The name of the file caf\xE9.cpp holds characters that cannot be passed to the system.");
        Command(D_GENERATE_CODE);
    }
    EXPECT_THAT(Generated(), ElementsAre("demo.vdf"));

    const host::ScopedEnvironment unset("LC_ALL", nullptr);
    const host::ScopedEnvironment utf8("LC_CTYPE", "UTF-8");
    WillSay("Code Generation", "Code generation was successful!");
    Command(D_GENERATE_CODE);
    EXPECT_THAT(directory.Names(), testing::IsSupersetOf({"caf\xC3\xA9.cpp", "caf\xC3\xA9.hpp", "caf\xC3\xA9.inc"}));
}

TEST_F(CodeView, GeneratesWhatIsAppliedThoughNotYetStored)
{
    QelWindow* window = NewWindow("Main");
    SaveAs("demo");
    Place("QelButton", window);
    Enter(property::userFunction, {"Greet"});
    Enter(property::userObject, {"account"});
    window->Send(D_SELECT);
    Enter(property::compareFunction, {"ByName"});

    Command(D_CODE_SETTINGS);
    Edit(property::codeWindows, "Main");
    WillSay("Code Generation", "Code generation was successful!");
    Command(D_GENERATE_CODE);
    const std::string tables = directory.Read("demo.inc");
    for (const char* row : {"{ QEL_ITEXT(\"Greet\"), Greet }", "{ QEL_ITEXT(\"account\"), ::account }",
                            "{ QEL_ITEXT(\"ByName\"), ByName }"})
        EXPECT_THAT(tables, HasSubstr(row));
}

TEST_F(CodeView, RefusesAsTypedANameThatIsNoCppIdentifier)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    const auto type = TypeIntoRow;

    for (const char* refused : {"Say\"Hi", "Back\\slash", "9lives", "two words", "int", "a-b"}) {
        WillRefuse(refused);
        type(property::userFunction, refused);
        Settle();
        EXPECT_STREQ(Sheet().PropertyValue(property::userFunction)->text, "<none>") << refused;
    }
    type(property::userFunction, "_Greet2");
    EXPECT_STREQ(Sheet().PropertyValue(property::userFunction)->text, "_Greet2");

    // A name given without the sheet's editor is not taken either.
    Enter(property::userObject, {"Say\"Hi"});
    EXPECT_EQ(SupportOf(button)->userObjectName, nullptr);
}

/// Keeps the reports of refused names, in place of the window that shows them.
struct Refusals : QelErrorStub {
    Refusals() : usual(QelGlobals::errorSystem, this) {}

    QelEventType ShowError(QelWindowObject*, const QelIChar*, QelMessageButtons, const QelIChar* message) override
    {
        said.emplace_back(message);
        return 0;
    }

    ScopedValue<QelErrorStub*> usual;
    std::vector<std::string> said;
};

// Each row takes a name unless the generated program would not compile with it where the row puts it: a function is
// named as it is beside what the framework and the generated code declare, an object from the global namespace, and a
// class is declared beside those and named as a scope. None meets the locals, parameters and members of the
// generated code, nor what the framework's header does not show.
TEST_F(CodeView, EachRowTakesTheNamesThatItsPlaceInTheProgramCanHold)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    Edit(property::derivedName, "MyButton");
    QelWindowObject* button = Place("QelButton", window);
    const struct Row {
        PropertyID row;
        std::vector<const char*> taken;
        std::vector<const char*> refused;
    } objectRows[] = {
        {property::userFunction,
         {"Open", "Add", "Error", "Paint", "First", "Control", "View", "OpenWindow", "MainHook", "I18nReset",
          "MyButton", "UserPersist"},
         {"DataFiles", "QelButton", "S_CLOSE", "QEL_ITEXT", "std", "qel", "objectTable", "main", "option",
          "builtInDataClasses", "stderr"}},
        {property::userObject,
         {"name", "file", "help", "window", "manager", "QelButton", "S_CLOSE", "View", "QEL_ITEXT", "host", "Paint",
          "MyButton", "UserPersist"},
         {"MainHook", "I18nReset", "QelStorage", "OpenWindow", "main", "std", "DataFiles", "userFunctionTable",
          "QEL_DATA_DIRECTORY", "FILE_READ", "stderr", "fprintf"}},
        {property::derivedName,
         {"MyButton", "View", "S_CLOSE", "OpenWindows", "Paint"},
         {"QelButton", "I18nReset", "QEL_ITEXT", "UserPersist", "host", "OpenWindow", "objectTable", "CoolButton"}},
    };
    // The generated code calls members of a window through a pointer to its class, whose own name would hide them.
    const Row windowRows[] = {{property::compareFunction, {"Compare", "Open"}, {"objectTable", "QelEvent"}},
                              {property::derivedName, {"name", "persistence"}, {"Error", "SetDestroyable"}}};
    const Row settingRows[] = {
        {property::codePersistName,
         {"Sprintf", "AppPersist"},
         {"QelButton", "I18nReset", "std", "DataFiles", "OpenWindow", "MainHook", "QelEvent", "MyButton"}}};

    const auto check = [&](const Row& each, const QelIChar* earlier) {
        for (const char* name : each.taken) {
            const Refusals refusals;
            TypeIntoRow(each.row, name);
            EXPECT_STREQ(Sheet().PropertyValue(each.row)->text, name) << each.row << " " << name;
            EXPECT_THAT(refusals.said, testing::IsEmpty()) << name;
            TypeIntoRow(each.row, earlier);
        }
        for (const char* name : each.refused) {
            const Refusals refusals;
            TypeIntoRow(each.row, name);
            EXPECT_STREQ(Sheet().PropertyValue(each.row)->text, earlier) << each.row << " " << name;
            EXPECT_THAT(refusals.said, testing::ElementsAre(HasSubstr("cannot be a name"))) << name;
        }
    };
    for (const Row& each : objectRows)
        check(each, "<none>");
    // The class that the button takes is also entered in the file.
    EXPECT_TRUE(SetDerivedName(*button, "MyButton"));
    EXPECT_TRUE(SetDerivedName(*button, "View"));
    EXPECT_FALSE(SetDerivedName(*button, "QelButton"));
    EXPECT_FALSE(SetDerivedName(*button, "I18nReset"));
    window->Send(D_SELECT);
    Settle();
    for (const Row& each : windowRows)
        check(each, "<none>");

    Command(D_CODE_SETTINGS);
    for (const Row& each : settingRows)
        check(each, "UserPersist");

    // The generated files include each other by the base name, between quotes.
    TypeIntoRow(property::codeBaseName, "demo");
    WillSay("Error", "\"Say\"Hi\" cannot name the generated files.\n"
                     "The generated code includes them by their name between quotes, so that it holds no quote and no "
                     "line break.");
    TypeIntoRow(property::codeBaseName, "Say\"Hi");
    EXPECT_STREQ(Sheet().PropertyValue(property::codeBaseName)->text, "demo");
    Edit(property::codePersistName, "AppPersist");
    EXPECT_STREQ(Settings()->Get(setting::baseName), "demo");
    EXPECT_STREQ(Settings()->Get(setting::persistName), "AppPersist");

    // Nor are they taken when they come without the sheet's editor.
    Edit(property::codePersistName, "DataFiles");
    Edit(property::codeBaseName, "Say\"Hi");
    EXPECT_STREQ(Settings()->Get(setting::persistName), "AppPersist");
    EXPECT_STREQ(Settings()->Get(setting::baseName), "demo");
}

struct CodeViewOnTheSmallestScreen : CodeView {
    CodeViewOnTheSmallestScreen() { arguments.push_back("-ve:31"); }
};

/// The text with a line break only where a sentence ends.
QelIString SentencesOnly(QelIStringView text)
{
    QelIString joined(text);
    for (std::size_t end = joined.find('\n'); end != joined.npos; end = joined.find('\n', end + 1)) {
        if (end == 0 || joined[end - 1] != '.')
            joined[end] = ' ';
    }
    return joined;
}

// The window that reports a refused name wraps its reason itself: no line of it breaks off before the window's edge
// but at the end of a sentence.
TEST_F(CodeViewOnTheSmallestScreen, ARefusalReadsInWholeLines)
{
    ASSERT_EQ(display->width, 640);
    NewWindow("Main");
    Command(D_CODE_SETTINGS);
    const struct {
        PropertyID row;
        const char* typed;
    } refusals[] = {{property::codePersistName, "9lives"}, {property::codeBaseName, "Say\"Hi"}};
    for (const auto& [row, typed] : refusals) {
        InModalLoop([&, row = row] {
            QelWindow& report = *FrontWindow();
            EXPECT_STREQ(report.Text(), "Error");
            QelText* text = nullptr;
            for (QelWindowObject* child : report)
                text = text ? text : ClassCast<QelText>(child);
            ASSERT_NE(text, nullptr);
            SaveScreenshot("refused_name_" + std::to_string(row));
            QelRegion field = text->Region();
            text->ConvertRegion(field, QEL_PIXEL);
            const QelIString message(View(text->Text()));
            const int lines = text->ExtentAt(field.Width()).lines;
            text->SetText(SentencesOnly(message).c_str());
            EXPECT_EQ(lines, text->ExtentAt(field.Width()).lines) << message;
            EXPECT_LE(lines * text->ExtentAt(field.Width()).lineHeight, field.Height()) << "it fits without scrolling";
            Press(KEY_ENTER);
        });
        TypeIntoRow(row, typed);
        Settle();
    }
}

// A name that the file holds as a class derived from the same base is that class, which another object takes too.
TEST_F(CodeView, ASecondObjectOfTheBaseTakesTheClassThatTheFileDerivesFromIt)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* first = Place("QelButton", window);
    TypeIntoSheet(property::derivedName, advancedPage, "MyButton");
    QelWindowObject* second = Place("QelButton", window);
    TypeIntoSheet(property::derivedName, advancedPage, "MyButton");
    EXPECT_EQ(DerivedName(*first), "MyButton");
    EXPECT_EQ(DerivedName(*second), "MyButton");

    // Another base cannot have it.
    window->Send(D_SELECT);
    Settle();
    TypeIntoSheet(property::derivedName, advancedPage, "MyButton");
    EXPECT_EQ(DerivedName(*window), "");
    QelWindowObject* field = Place("QelString", window, 2, 5);
    TypeIntoSheet(property::derivedName, advancedPage, "MyButton");
    EXPECT_EQ(DerivedName(*field), "");
}

// The generated code declares the persistence class beside the classes that the file derives; none may take the
// other's name, whichever comes first. A hook may: the generated code names the classes as classes.
TEST_F(CodeView, RefusesAPersistenceNamedAsADerivedClassAndTheOtherWayRound)
{
    QelWindow* dialog = NewWindow("Login", D_NEW_DIALOG_WINDOW);
    dialog->Send(D_SELECT);
    Edit(property::derivedName, "LoginDialog");
    WillRefuse("UserPersist");
    TypeIntoRow(property::derivedName, "UserPersist");
    EXPECT_STREQ(Sheet().PropertyValue(property::derivedName)->text, "LoginDialog");

    Command(D_CODE_SETTINGS);
    WillRefuse("LoginDialog");
    TypeIntoRow(property::codePersistName, "LoginDialog");
    EXPECT_STREQ(Sheet().PropertyValue(property::codePersistName)->text, "UserPersist");
    Edit(property::codePersistName, "LoginDialog");
    EXPECT_STREQ(Settings()->Get(setting::persistName), "UserPersist");
    for (const char* name : {"AppPersist", "UserPersist"})
        TypeIntoRow(property::codePersistName, name);
    EXPECT_STREQ(Sheet().PropertyValue(property::codePersistName)->text, "UserPersist");

    // What the sheet shows counts before it is stored.
    Edit(property::codePersistName, "AppPersist");
    dialog->Send(D_SELECT);
    WillRefuse("AppPersist");
    TypeIntoRow(property::derivedName, "AppPersist");
    TypeIntoRow(property::derivedName, "UserPersist");
    EXPECT_STREQ(Sheet().PropertyValue(property::derivedName)->text, "UserPersist");
}

/// The least processor time that a command takes in a few tries, which other work on the machine hardly moves.
double LeastSecondsOf(const std::function<void()>& command)
{
    double least = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        timespec start{};
        timespec end{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        command();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        const double seconds =
            static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
        least = attempt == 0 ? seconds : std::min(least, seconds);
    }
    return least;
}

// Their copies take the place of the old files whole, and what clears away the copies that were left costs what
// those copies cost, not what the directory holds. (The benchmark holds the save to a finer target; here a loaded
// machine has room.)
TEST_F(CodeView, SavingAndGeneratingBesideManyFilesCostWhatTheyCostAlone)
{
    SaveADemoToGenerate();
    const auto save = [&] { Command(D_SAVE); };
    const auto generate = [&] {
        WillSay("Code Generation", "Code generation was successful!");
        Command(D_GENERATE_CODE);
    };
    const double saveAlone = LeastSecondsOf(save);
    const double generationAlone = LeastSecondsOf(generate);

    for (int number = 0; number < 20'000; ++number)
        directory.Write("\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE " + std::to_string(number) + ".txt", "");
    EXPECT_LT(LeastSecondsOf(save), 3 * saveAlone);
    EXPECT_LT(LeastSecondsOf(generate), 3 * generationAlone);
    EXPECT_THAT(Generated(), ElementsAre("demo.cpp", "demo.hpp", "demo.inc", "demo.vdf"));
}

// Whatever call of the first generation fails, as a stop at that moment would leave it, each file is the new one
// whole or not there: the check that they can all be written makes none of them.
TEST_F(CodeView, AFirstGenerationCutShortAnywhereLeavesNoFileThatItDidNotWrite)
{
    SaveADemoToGenerate();
    const char* const outputs[] = {"demo.cpp", "demo.hpp", "demo.inc"};
    WillSay("Code Generation", "Code generation was successful!");
    Command(D_GENERATE_CODE);
    std::map<std::string, std::string> whole;
    for (const char* name : outputs)
        whole[name] = directory.Read(name);

    bool struck = true;
    for (int calls = 0; struck && calls < 1'000; ++calls) {
        SCOPED_TRACE(calls);
        for (const char* name : outputs)
            std::filesystem::remove(directory.Path(name));
        InModalLoop([this] { Press(KEY_ENTER); });
        {
            const host::IoFault fault(calls);
            Command(D_GENERATE_CODE);
            struck = fault.Struck();
        }
        for (const std::string& name : Generated()) {
            if (name != "demo.vdf") {
                const std::string bytes = directory.Read(name);
                EXPECT_TRUE(bytes == whole[name]) << name << " holds " << bytes.size() << " bytes";
            }
        }
        // One call that fails leaves the calls that clear up after it, so no scratch copy stays either.
        EXPECT_THAT(directory.Names(), Each(Not(StartsWith("KTMP"))));
    }
    EXPECT_FALSE(struck);
}

} // namespace
} // namespace qel::designer
