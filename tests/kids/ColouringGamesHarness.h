/*
 * Builds a colouring scene that tests can control fully: virtual pictures, a table of texts,
 * scripted random draws and a cleared sound record. SetUp prepares the pictures and texts and ends
 * in English; a test may then change language with speak, and should do so before showGame, which
 * builds the scene. showGame fixes which game opens and what it draws, and returns it for
 * inspection. The remaining helpers read the game's items or tap a crayon in the scene now on
 * show.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Random.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "shell/AnswerItem.h"
#include "shell/ColouringTapGame.h"
#include "shell/PlayHarness.h"

namespace testing_support {

// The colouring texts the games' titles take outside English.
constexpr const char* kColouringGamesTable = R"({
  "paint_letter_x": {"fr": "Peins la lettre XXXX, puis encore XXXX.", "tc": "tc XXXX"},
  "paint_number_x": {"fr": "Peins le chiffre XXXX.", "tc": "tc XXXX"},
  "paint_x": {"fr": "Peins le XXXX.", "tc": "tc XXXX"},
  "diamond": {"fr": "losange", "tc": "tc diamond"},
  "paint_different": {"fr": "Peins celui qui est different."},
  "paint_tallest": {"fr": "Peins le plus grand robot."},
  "paint_shortest": {"fr": "Peins le plus petit robot."},
  "paint_biggest": {"fr": "Peux-tu peindre le plus grand ?"},
  "paint_smallest": {"fr": "Peux-tu peindre le plus petit ?"},
  "how_many_balloons": {"fr": "Combien de ballons vois-tu ?"},
  "how_many_socks": {"fr": "Combien de chaussettes vois-tu ?"},
  "how_many_strawberries": {"fr": "Combien de fraises vois-tu ?"},
  "paint_number_next": {"fr": "Peins le nombre qui vient ensuite."},
  "paint_shape_next": {"fr": "Peins la forme qui vient ensuite."},
  "use_pattern_paint_shapes": {"fr": "Suis le modele et peins les formes."},
  "paint_bottom": {"fr": "Peux-tu peindre celui du bas ?"},
  "paint_sad": {"fr": "Peins tous les visages tristes."},
  "paint_fly": {"fr": "Peins l'objet sur lequel on vole."},
  "paint_all_balloons": {"fr": "Peins tous les ballons."}
})";

// The colouring play scene with its real crayons and games: the games' item and fill frames,
// the speaker, the set's texts, English.
class ColouringGamesHarness : public PlayHarness {
protected:
    // The base set-up runs first, as the steps after it use what it provides, such as the `assets`
    // path. The text table is written before speak sets up the colouring services.
    void SetUp() override {
        PlayHarness::SetUp();
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        writeFile(assets / "zordravo.j", kColouringGamesTable);
        std::vector<std::string> pictures;
        for (int n = 1; n <= 26; ++n) pictures.push_back("vesk" + std::to_string(n) + ".png");
        for (int n = 0; n <= 9; ++n) pictures.push_back(std::to_string(n) + ".png");
        for (int n = 1; n <= 4; ++n) pictures.push_back("an" + std::to_string(n) + ".png");
        for (int n = 1; n <= 11; ++n) pictures.push_back("sh" + std::to_string(n) + ".png");
        for (int n = 1; n <= 6; ++n) {
            pictures.push_back("face" + std::to_string(n) + ".png");
            pictures.push_back("obj" + std::to_string(n) + ".png");
        }
        for (int g = 1; g <= 3; ++g)
            for (char s : {'a', 'b', 'c'}) pictures.push_back("r" + std::to_string(g) + s + ".png");
        // Each of the 72 pictures is registered twice, as outline and as "f-" fill, because
        // pictured() looks for both. A new item picture has to join the list above to get its
        // pair.
        for (const std::string& picture : pictures) {
            addFrame(picture, engine::Size(140, 140));
            addFrame("f-" + picture, engine::Size(140, 140));
        }
        // These are registered without a fill, so they cannot pass pictured().
        for (const char* object : {"balloon1.png", "balloon2.png", "balloon3.png", "sock.png", "strawberry.png"})
            addFrame(object, engine::Size(80, 120));
        addFrame("bg-little.png", engine::Size(600, 160));
        speak("en");
    }

    // The language is switched first, so the set's utilities are initialised with the new one in
    // force. The choice lasts until the next call, and SetUp returns to English for each test.
    void speak(const char* code) {
        useLanguage(code);
        SetServices::of(SetId::Colouring).initUtilities();
    }

    // Game n alone switched on, its draws scripted after the pick's, shown with a clean record.
    template <class Game>
    Game* showGame(int n, const std::vector<uint32_t>& draws) {
        switchOnly(Dravo_GameLayer::profile(), {n});
        // Numbers left over from an earlier showing would otherwise be drawn ahead of this script.
        engine::Random::clearScripts();
        // The leading 0 answers the draw that picks the game, which is made even with one game
        // switched on. Draws {1, 3} thus become the script 0, 1, 3.
        std::vector<uint32_t> script{0};
        script.insert(script.end(), draws.begin(), draws.end());
        engine::Random::scriptArc4(script);
        // Cleared before the scene is shown, so the record keeps the page sound and the question.
        audio().clearRecord();
        show(Dravo_GameLayer::scene());
        // Unused numbers mean the game drew less than the test assumed, so its expected layout
        // cannot be relied on. EXPECT is used because ASSERT needs a function returning void.
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u) << "game " << n << " drew less than scripted";
        std::vector<Game*> found = findAll<Game>();
        // Null stands for no game of this type as well as for more than one, so callers assert on
        // the result before using it.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Keeps the menu's order, on which the tests' indices depend.
    static std::vector<AnswerItem*> itemsOf(const ColouringTapGame* game) {
        std::vector<AnswerItem*> items;
        for (engine::MenuItem* item : game->getAnswers().items())
            items.push_back(engine::nodeCast<AnswerItem>(item, "answer item"));
        return items;
    }

    // Both button images must show the outline, so that an item does not change its picture while
    // pressed.
    static bool pictured(AnswerItem* item, const std::string& frame) {
        return shows(dynamic_cast<engine::Sprite*>(item->getNormalImage()), frame) &&
               shows(dynamic_cast<engine::Sprite*>(item->getSelectedImage()), frame) &&
               shows(item->getFillSprite(), "f-" + frame);
    }

    // A tap on the part of the crayon above the window's bottom edge.
    void tapCrayon(int index) {
        engine::MenuItemSprite* crayon = playLayer<Dravo_GameLayer>()->getCrayon(index);
        const engine::Size& size = crayon->getContentSize();
        // The point is taken in the crayon's own space, centred and 10 below its top edge, then
        // converted. A crayon 100 wide and 200 high is tapped at (50, 190) of its own area.
        tap(crayon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height - 10)));
        frames(1);
    }
};

}  // namespace testing_support
