/*
 * Draws the parent gate and the settings notice over a plain green app and reads the pixels back.
 * The overlay renderer wraps the test's own renderer and is given to the director, so each frame
 * holds the app with the overlay on top. Gate and notice are changed directly, and the next frame
 * must show their new state. Heights count from the bottom of the window.
 */
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "media/MediaTestSupport.h"
#include "platform/HostOverlay.h"
#include "platform/OverlayRenderer.h"
#include "platform/ParentGateDialog.h"
#include "platform/SettingsNotice.h"

namespace {

using engine::Color4B;
using media_test::near;
using media_test::str;

const Color4B kGreen(0, 200, 0, 255);

// The app's frame is all green; the host's overlay goes over it through the overlay renderer.
class HostOverlayTest : public media_test::MediaTest {
protected:
    int windowWidth() const override { return 1152; }
    int windowHeight() const override { return 640; }

    void SetUp() override {
        MediaTest::SetUp();
        overlay_ = std::make_unique<HostOverlay>(gate_, notice_, engine::Size(1152, 640));
        surface_ = std::make_unique<OverlayRenderer>(renderer(), *overlay_);
        engine::Director::shared().setRenderer(surface_.get());
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kGreen, 1152, 640));
        show(scene);
    }
    void TearDown() override {
        // The director lets go of the surface before it is destroyed, and the surface goes before
        // the overlay it draws.
        engine::Director::shared().reset();
        surface_.reset();
        overlay_.reset();
        MediaTest::TearDown();
    }
    // Draws a new frame on each call, so it shows the state of the moment.
    Color4B pixel(float x, float y) { return frame().at(x, y); }

    ParentGateDialog gate_{8};
    SettingsNotice notice_;
    std::unique_ptr<HostOverlay> overlay_;
    std::unique_ptr<OverlayRenderer> surface_;
};

TEST_F(HostOverlayTest, NothingIsDrawnOverTheAppWhileBothAreOff) {
    EXPECT_TRUE(near(pixel(576, 320), kGreen, 2)) << str(pixel(576, 320));
    EXPECT_TRUE(near(pixel(576, 60), kGreen, 2)) << str(pixel(576, 60));
}

TEST_F(HostOverlayTest, TheGateDimsTheAppAndShowsItsQuestionOnAPanel) {
    gate_.open();
    gate_.typeDigit(4);
    const engine::PixelImage img = frame();
    const Color4B corner = img.at(10, 10);
    // A third of the app's light is left: 200 * 85 / 255 gives 66.
    EXPECT_TRUE(near(corner, Color4B(0, 200 * 85 / 255, 0, 255), 3)) << str(corner);
    // A spot of the panel clear of its text.
    const Color4B panel = img.at(576 - 260, 320 + 110);
    EXPECT_TRUE(near(panel, Color4B(250, 250, 245, 255), 3)) << str(panel);
    EXPECT_EQ(overlay_->questionLabel()->getString(), "What is " + gate_.question() + "?");
    EXPECT_EQ(overlay_->typedLabel()->getString(), "= 4_");

    // Some of the question's ink lies on its line.
    int ink = 0;
    // Counts dark points along one row of the panel, whose own red is 250; more than ten below 150
    // mean that glyphs were really drawn and not just set as the label's text.
    for (float x = 400; x < 752; x += 1) ink += img.at(x, 320 + 35).r < 150;
    EXPECT_GT(ink, 10);

    gate_.close();
    EXPECT_TRUE(near(pixel(10, 10), kGreen, 2));
}

TEST_F(HostOverlayTest, APausedGateSaysHowLongItWaits) {
    // Submitting with nothing typed counts as a wrong answer.
    for (int i = 0; i < ParentGateDialog::kWrongAnswersBeforePause; ++i) {
        gate_.open();
        gate_.submit();
    }
    gate_.open();
    // The picture is not used; the frame lets the overlay take in the paused gate before its
    // labels are read.
    frame();
    EXPECT_EQ(overlay_->questionLabel()->getString(), "Three wrong answers: wait 30 s");
    EXPECT_EQ(overlay_->typedLabel()->getString(), "");
}

TEST_F(HostOverlayTest, TheNoticeShowsAtTheBottomForItsTime) {
    notice_.show();
    const Color4B strip = pixel(576 - 300, 60);
    // A grey of 30 at opacity 220 over the green: red and blue come to 25, green to (6600 + 7000)
    // / 255, which is 53.
    EXPECT_TRUE(near(strip, Color4B(30 * 220 / 255, (30 * 220 + 200 * 35) / 255, 30 * 220 / 255, 255), 3)) << str(strip);
    EXPECT_TRUE(near(pixel(576, 320), kGreen, 2)) << "the notice leaves the rest of the app in view";
    for (int i = 0; i < SettingsNotice::kFrames; ++i) notice_.tick();
    EXPECT_TRUE(near(pixel(576 - 300, 60), kGreen, 2));
}

}  // namespace
