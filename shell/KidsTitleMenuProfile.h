#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "shell/SetServices.h"
#include "shell/TitleMenuSettings.h"

namespace engine {
class Scene;
}

// What one of the title menus with the two children differs in: its pictures and where they
// rest, the colour panel, the table of the "games" label, the screens Play and settings open,
// and the rest of the title menu's settings.
struct KidsTitleMenuProfile {
    using SceneFactory = engine::Scene* (*)();
    using Step = void (*)();

    // Added to the frame cache in this order; the set's other screens take their frames from them.
    std::vector<std::string> spriteSheets;
    // Whether the menu registers "wings" (the reward's flapping gift).
    bool registersWings = true;

    std::string background;
    // The design width and height over which the background covers the window.
    engine::Size coverUnits{1024, 640};

    std::string children;
    int childrenZ = 0;
    // The children's lower edge rests this many points above the window's bottom, raised further
    // by this share of the top and bottom margin (in design units) on letterboxed windows.
    float childrenLift = 0;
    float childrenMarginLift = 0;

    std::string logo;
    // Set: the logo sits on the background picture at this point of its own and moves with it.
    // Otherwise it rises from below the window to rest 25 points above the bottom edge with its
    // left edge at logoLeft.
    std::optional<engine::Vec2> logoOnBackground;
    float logoLeft = 0;

    engine::Color3B panelColour;
    // The panel's left edge: the window's middle, then these points, then these design units.
    float panelPoints = 10;
    float panelUnits = 190;

    // Whose text table and font give the "games" label on Play.
    SetId gamesTable = SetId::CatQuiz;

    // What Play and the settings button open.
    SceneFactory playScene = nullptr;
    SceneFactory settingsScene = nullptr;
    // Set: Play takes this step of the set's play chain in place of opening playScene.
    Step playStep = nullptr;
    // Set: the menu class's flag, true from the menu's building until it leaves the screen.
    bool* fromMenu = nullptr;

    TitleMenuSettings menu;

    // The settings these menus share for a set word: its music switch, jingle and music, its
    // store page behind the review button and after the review's yes, and "Zor" and the word in
    // the mail subject.
    static TitleMenuSettings menuFor(const std::string& setWord, const std::string& jingle, const std::string& music);
    // The same with each part named: the music switch's key, the word of the store page and the
    // product in the mail subject.
    static TitleMenuSettings menuWith(const std::string& musicSwitch, const std::string& jingle,
                                      const std::string& music, const std::string& storeWord,
                                      const std::string& product);

    // The layout of the menus whose games run under the game overlay (party, numbers): the
    // children's sheet and the reward's "wings", "bg.png", "intro_kids.png" 20 points up, the
    // logo rising 35 points in from the window's left edge, and the panel in the given colour,
    // its left edge panelUnits design units right of Play's middle.
    static KidsTitleMenuProfile overlaySetLayout(const std::string& logo, const engine::Color3B& panel,
                                                 float panelUnits);
};
