#include "controls/text/text.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/codegen/code_view.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "dialogs/message_window.hpp"
#include "support/designer_test.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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

    /// Expects the message, and takes it away.
    std::vector<std::string> Generated() const
    {
        std::vector<std::string> names = directory.Names();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("demo."); });
        return names;
    }
};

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
    EXPECT_THAT(Shown(names::cppFile), HasSubstr("OpenWindow<QelWindow>(QEL_ITEXT(\"Main\"))"));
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

} // namespace
} // namespace qel::designer
