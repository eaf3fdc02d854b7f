#include "support/designer_test.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using Session = test::DesignerTest;
using testing::ElementsAre;

TEST_F(Session, StartsWithAnUnnamedFileAndLeavesOnlyItsConfigurationBehind)
{
    EXPECT_STREQ(Main().Text(), "Orvo Designer - noname.vdf");
    EXPECT_TRUE(Enabled(names::saveItem));
    for (const names::Name name : {names::undoItem, names::cutItem, names::pasteItem, names::testModeItem})
        EXPECT_FALSE(Enabled(name)) << name;
    ExpectCleanScreen();
    SaveScreenshot("first_start");

    Press('f', M_ALT);
    Press('x');
    EXPECT_TRUE(ProgramEnded());
    session.reset();
    EXPECT_THAT(directory.Names(), ElementsAre("velform.cfg"));
}

TEST_F(Session, OpensTheFirstFileOfItsCommandLineThatOpens)
{
    Place("QelButton", NewWindow("Main"));
    ExpectCleanScreen();
    SaveScreenshot("editing");
    SaveAs("demo");

    Restart({"missing.vdf", "demo.vdf"});
    EXPECT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("demo.vdf"));
    EXPECT_EQ(ClassCast<QelWindow>(Load({"QelWindow", "Main"}))->Count(), 1);

    Restart({"missing.vdf"});
    EXPECT_STREQ(Main().Text(), "Orvo Designer - noname.vdf");
}

} // namespace
} // namespace qel::designer
