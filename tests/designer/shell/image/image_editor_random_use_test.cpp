/*
 * Runs the designer through 1500 random gestures for each seed, with an image editor open as far
 * as possible. The test states no expectations itself.
 */
#include "designer/shell/image/image_editor.hpp"
#include "support/designer_test.hpp"
#include "support/random_user.hpp"

namespace qel::test {
namespace {

constexpr int gestures = 1500;

struct ImageEditorRandomUse : DesignerTest, testing::WithParamInterface<unsigned> {
    StillWallClock clock;
};

TEST_P(ImageEditorRandomUse, DoesNoHarm)
{
    // Random gestures may close the editor, so a new one is requested whenever none is open and no
    // modal loop runs.
    UseAtRandom(GetParam(), gestures, [&](bool modal) {
        bool open = false;
        for (QelWindowObject* window : *windowManager)
            open = open || ClassCast<designer::ImageEditor>(window);
        if (!modal && !open && designer::designerControl)
            Command(designer::D_NEW_IMAGE);
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, ImageEditorRandomUse, testing::ValuesIn(RandomSeeds({1, 2, 9})),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
