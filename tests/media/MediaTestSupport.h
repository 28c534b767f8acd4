/*
 * Runs tests against real SDL video in an off-screen window and reads the drawn frames back as
 * pixels. SetUp starts the harness, then the media, then points FileUtils at a temporary folder; a
 * test fills that folder, shows a scene and calls frame(). The free functions compare and print
 * the colours found.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlMedia.h"
#include "harness/EngineHarness.h"

namespace media_test {

using engine::Color4B;

// An engine harness on the real SDL media, in a hidden window (SDL_VIDEODRIVER=offscreen) with
// the dummy audio driver, whose asset folder is a fresh temporary folder the test fills.
class MediaTest : public testing_support::EngineHarness {
protected:
    // Read during SetUp, so a derived fixture changes the window by overriding these.
    virtual int windowWidth() const { return 256; }
    virtual int windowHeight() const { return 256; }
    virtual bool wantsAudio() const { return false; }

    // The driver variables must be set before SDL starts. The last argument 0 keeps a value
    // already in the environment, so a run can choose another driver.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineHarness::SetUp();
        // The harness and the SDL window get the same size, so one scene unit is one pixel, as the
        // tests' coordinates assume.
        setWindow(static_cast<float>(windowWidth()), static_cast<float>(windowHeight()));
        engine::SdlMediaOptions o;
        o.width = windowWidth();
        o.height = windowHeight();
        o.hidden = true;
        o.audio = wantsAudio();
        media_ = engine::SdlMedia::create(o);
        ASSERT_TRUE(media_) << "no SDL video; is SDL_VIDEODRIVER=offscreen available?";
        // SDL does not keep the back buffer's contents after presenting, and frame() reads them
        // after drawing.
        media_->renderer().setAutoPresent(false);
        engine::FileUtils::setAssetRoot(assets_.path());
        // Drops lines logged during start-up, so tests count only their own.
        logs().clear();
    }

    void TearDown() override {
        // The director lets go of its scene while the renderer still exists; the media follow.
        engine::Director::shared().reset();
        media_.reset();
        EngineHarness::TearDown();
    }

    engine::SdlRenderer& renderer() { return media_->renderer(); }
    const std::string& assets() const { return assets_.path(); }

    // Draws the running scene now and reads the frame back.
    engine::PixelImage frame() {
        engine::Director::shared().drawScene();
        engine::PixelImage img;
        // EXPECT and not ASSERT, because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(renderer().readPixels(nullptr, img));
        return img;
    }

    // Writes a PNG picture into the asset folder; pixel(x, y) with y from the top row.
    void writePicture(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& pixel) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            // Rows may be padded, so they are found by pitch.
            auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                Color4B c = pixel(x, y);
                row[x * 4 + 0] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        std::string path = assets_.path() + "/" + name;
        auto slash = path.rfind('/');
        std::string dir = path.substr(0, slash);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Unlike writePicture(), this needs the folder in the name to exist already.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::string path = assets_.path() + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    std::unique_ptr<engine::SdlMedia> media_;

private:
    testing_support::TempDir assets_;
};

// The subtraction is done in int, so it cannot wrap; alpha counts too, and the tolerance is
// inclusive.
inline bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline std::string str(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

}  // namespace media_test
