/*
 * Checks that constraints held by a geometry manager keep two buttons in place while their window
 * is resized, copied, stored and read back. SetUp builds an unshown window with two chained
 * attachments, and ExpectToFollowTheEdge drags the right border and compares the buttons with the
 * client area. Other tests look at the stored bytes, at constraints whose object is deleted and
 * replaced, and at naming and units.
 */
#include "windows/geometry/geometry_manager.hpp"

#include "support/screen_test.hpp"
#include "windows/button/button.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

namespace qel::test {
namespace {

using namespace std::string_literals;

/// A window that has never been shown, with a button attached two cells from its right edge and another before that.
class GeometryTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window = std::make_unique<QelWindow>(2, 2, 40, 8);
        window->SetStringID("Main");
        // The flag goes along into copies, so tests that hand a copy to the screen set it back to
        // true first.
        window->SetDestroyable(false);
        window->AddStandardFrame("Main");
        window->Add(rules = new QelGeometryManager);
        QelWindowObject* inner = window->Add(new QelButton(0, 1, 10, 1, "Inner"));
        QelWindowObject* outer = window->Add(new QelButton(0, 1, 10, 1, "Outer"));

        // With no reference set, the offset counts from the window's client area.
        rules->Add(new QelAttachment(outer, QEL_RIGHT_SIDE))->SetOffset(2);
        beside = rules->Add(new QelAttachment(inner, QEL_RIGHT_SIDE));
        beside->SetReference(outer);
        // Opposite ties the right side of inner to the left side of outer, so inner ends one cell
        // before outer begins. Moving the outer button therefore moves both.
        beside->SetOpposite(true);
        beside->SetOffset(1);
    }

    void TearDown() override
    {
        // The window is handed over for deletion before the base class takes down the screen it
        // may still be on.
        DeleteElement(window.release());
        ScreenTest::TearDown();
    }

    void ExpectToFollowTheEdge(QelWindow& shown)
    {
        // The pull of 0 checks the layout as first shown. The others add up, since the width is
        // measured afresh each time round.
        for (const int pull : {0, 90, -140}) {
            const Point grip = At(&shown, shown.Region().Width() - 2, shown.Region().Height() / 2);
            const int width = shown.ClientArea().Width();
            if (pull != 0)
                Drag(grip, {grip.x + pull, grip.y});
            // The drag may miss the exact width by a few pixels, but the button positions below
            // must match exactly.
            EXPECT_NEAR(shown.ClientArea().Width(), width + pull, 4);
            EXPECT_EQ(shown.Last()->Region().right, shown.ClientArea().right - 2 * display->cellWidth);
            EXPECT_EQ(shown.First()->Region().right, shown.Last()->Region().left - display->cellWidth);
            ExpectCleanScreen();
        }
    }

    std::unique_ptr<QelWindow> window;
    QelGeometryManager* rules = nullptr;
    QelAttachment* beside = nullptr;
};

TEST_F(GeometryTest, AttachedChildrenFollowTheEdge)
{
    ExpectToFollowTheEdge(*Show(window.get()));
}

TEST_F(GeometryTest, TheyStillDoAfterStoringAndReading)
{
    window->SetDestroyable(true);
    ExpectToFollowTheEdge(*Show(RoundTrip(*window).release()));
}

TEST_F(GeometryTest, AndInACopy)
{
    window->SetDestroyable(true);
    ExpectToFollowTheEdge(*Show(window->Duplicate()));
}

TEST_F(GeometryTest, StoresEveryFieldAndTheOrder)
{
    window->First()->SetNumberID(5);
    window->Last()->SetNumberID(6);
    beside->SetStringID("Z");
    auto* limit = rules->Add(new QelDimensionConstraint(window->First(), QEL_HEIGHT));
    // Takes a name already in use on purpose; this constraint is then stored as Z_2.
    limit->SetStringID("Z");
    limit->SetMinimum(3);
    limit->SetMaximum(9);
    auto* middle = rules->Add(new QelRelativeConstraint(window->Last(), QEL_BOTTOM_SIDE));
    middle->SetStringID("A");
    middle->SetPercent(25);
    middle->SetStretch(true);
    middle->SetCenter(true);

    // What is written over an earlier version has neither its order nor its leftovers.
    ScratchStorage scratch;
    window->Write(scratch.persistence);
    DeleteElement(rules->First());
    // Moves beside to the end, so the order becomes limit, middle, beside, which is neither
    // alphabetical nor the order first written.
    rules->Add(rules->Subtract(beside));
    const auto copy = scratch.RoundTrip(*window);

    const auto expectStored = [&] {
        EXPECT_EQ(scratch.Bytes("~QelWindow~Main~QEL_NUMID_GEOMETRY~Z"), "\5\0\6\0\1\0\0\0\2\x20"s);
        EXPECT_EQ(scratch.Bytes("~QelWindow~Main~QEL_NUMID_GEOMETRY~Z_2"), "\5\0\x09\0\0\0\3\0\0\0\0\x10"s);
        EXPECT_EQ(scratch.Bytes("~QelWindow~Main~QEL_NUMID_GEOMETRY~A"), "\6\0\x19\0\0\0\5\x30"s);
    };
    expectStored();
    // Writing the copy over the same storage and finding the same bytes shows that reading lost no
    // field.
    copy->Write(scratch.persistence);
    expectStored();

    std::string names;
    for (const QelConstraint* constraint : *copy->GeometryManager())
        names += constraint->StringID() + " "s;
    EXPECT_EQ(names, "Z_2 A Z ");
}

TEST_F(GeometryTest, KeepsTheNumberOfADeletedObjectAndBindsItsSuccessor)
{
    Show(window.get());
    const QelNumberID number = window->Last()->NumberID();
    DeleteElement(window->Last());
    // Without its object the constraint cannot compute a size and reports an error, but it keeps
    // the number by which to find a replacement.
    EXPECT_EQ(rules->First()->Event(QelEvent(S_COMPUTE_SIZE)), S_ERROR);
    EXPECT_EQ(rules->First()->ObjectNumber(), number);
    EXPECT_EQ(beside->Reference(), nullptr);

    auto* successor = new QelButton(0, 1, 10, 1, "Next");
    successor->SetNumberID(number);
    window->Add(successor);
    // Constraints look up their objects by number on this message, so the successor must already
    // have its number and be in the window.
    rules->Send(S_CREATE);
    EXPECT_EQ(beside->Reference(), successor);
    ExpectToFollowTheEdge(*window);
}

TEST_F(GeometryTest, NumbersANewConstraintAndMeasuresInTheObjectsUnit)
{
    Show(window.get());
    window->SetNumberID(700);
    auto* limit = rules->Add(new QelDimensionConstraint(window->First(), QEL_WIDTH));
    limit->SetMinimum(12);
    QelGeometryManager other;
    // A constraint that already belongs to a manager stays there when another one tries to add it.
    EXPECT_EQ(other.Add(limit)->Manager(), rules);

    rules->Send(S_CREATE);
    EXPECT_STREQ(limit->StringID(), "CONSTRAINT_700");
    // The window's own number served as the counter for the new name and has moved on by one.
    EXPECT_EQ(window->NumberID(), 701);
    // The button was created 10 cells wide, and the minimum of 12 is taken in cells as well, not
    // in pixels.
    EXPECT_EQ(window->First()->Region().Width(), 12 * display->cellWidth);
}

} // namespace
} // namespace qel::test
