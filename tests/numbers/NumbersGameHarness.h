#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/Sulo_Game.h"
#include "shell/OverlayHarness.h"

namespace testing_support {

// The numbers texts the games look up outside English.
constexpr const char* kNumbersGamesTable = R"({
  "which_number_higher": {"fr": "Quel nombre est le plus grand ?"},
  "which_number_lower": {"fr": "Quel nombre est le plus petit ?"},
  "trace_this_number": {"fr": "Trace ce nombre"},
  "trace_shape": {"fr": "Trace cette forme"},
  "find_groups_odd": {"fr": "Trouve les groupes de nombres impairs."},
  "find_groups_even": {"fr": "Trouve les groupes de nombres pairs."},
  "touch_x": {"fr": "Touche toutes XXXX !"},
  "the_stars": {"fr": "les etoiles"},
  "the_rectangles": {"fr": "les rectangles"},
  "count_x": {"fr": "Combien de XXXX vois-tu ?"},
  "which_biggest": {"fr": "Touche la plus grande forme."},
  "which_smallest": {"fr": "Touche la plus petite forme."}
})";

// A numbers game under a recording numbers overlay, made after its draws are scripted, with
// the numbers texts in the asset folder.
class NumbersGameHarness : public OverlayHarness {
protected:
    void SetUp() override {
        OverlayHarness::SetUp();
        writeFile(assets / "sulo.j", kNumbersGamesTable);
        speak("en");
    }
    void TearDown() override {
        engine::Random::clearScripts();
        OverlayHarness::TearDown();
    }

    template <class Game>
    Game* play(const std::vector<uint32_t>& draws) {
        return playScripted<Game>(draws, Sulo_Game::profile());
    }

    // The same for a game without a factory of its own, whose scene() builds its layer.
    template <class Game>
    Game* playBuilt(const std::vector<uint32_t>& draws) {
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
        return showUnderOverlay(engine::makeAutoreleased<Game>(), Sulo_Game::profile());
    }

    // The ten shape pictures, all of one size.
    static void addShapePictures(const engine::Size& size) {
        for (int i = 0; i < NumbersShapes::kCount; ++i)
            engine::TextureCache::shared().addVirtual(NumbersShapes::at(i).picture, size);
    }

    // Each sound played over some seconds from now (the children's voices by kind), with the
    // seconds since now it came.
    struct Heard {
        std::string sound;
        double at;
    };
    std::vector<Heard> heardOver(double secs) {
        std::vector<Heard> heard;
        size_t seen = sounds().size();
        const int n = static_cast<int>(secs * 60);
        for (int frame = 1; frame <= n; ++frame) {
            frames(1);
            const std::vector<std::string> now = sounds();
            for (; seen < now.size(); ++seen) heard.push_back({now[seen], frame / 60.0});
        }
        return heard;
    }

    // The name of a sprite's texture; empty for anything else.
    static std::string textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
    // A picture button's two pictures, "normal/pressed".
    static std::string picturesOf(engine::MenuItem* button) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(button);
        return item ? textureOf(item->getNormalImage()) + "/" + textureOf(item->getSelectedImage()) : std::string();
    }

    // A second after the show, with the question's sounds forgotten.
    void settle() {
        seconds(1);
        audio().clearRecord();
    }

    // A drag of the piece cancelled where a release would count (away): it glides home with
    // nothing said or judged, and the next finger takes it again.
    void expectCancelledDragGoesHome(engine::Node* piece, const engine::Vec2& away) {
        const engine::Vec2 start = piece->getPosition();
        audio().clearRecord();
        press(1, start);
        moveTo(1, away);
        EXPECT_EQ(piece->getPosition(), away);
        touchCancel(1);
        frames(1);
        seconds(0.4);
        EXPECT_EQ(piece->getPosition(), start);
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(pending(&GameOverlay::wrongAnswer));
        EXPECT_FALSE(pending(&GameOverlay::rightAnswer));
        const engine::Vec2 lifted = start + engine::Vec2(0, 60);
        press(2, start);
        moveTo(2, lifted);
        EXPECT_EQ(piece->getPosition(), lifted);
        touchCancel(2);
        seconds(0.4);
    }

    size_t countOf(const std::string& sound) {
        const std::vector<std::string> all = sounds();
        return static_cast<size_t>(std::count(all.begin(), all.end(), sound));
    }

    // sounds(), with the children's voices of every language ("fr_correct_2.mp3") by kind.
    std::vector<std::string> soundsInAnyLanguage() {
        std::vector<std::string> all = sounds();
        for (std::string& s : all) {
            if (s.find("_correct_") != std::string::npos) s = "praise";
            if (s.find("_wrong_") != std::string::npos) s = "correction";
        }
        return all;
    }
};

}  // namespace testing_support
