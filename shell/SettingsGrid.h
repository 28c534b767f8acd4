#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/GameSwitches.h"

namespace engine {
class Label;
class Menu;
class Scene;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;

// What one set's settings grid differs in.
struct SettingsGridProfile {
    explicit SettingsGridProfile(GameSwitches gameSwitches) : switches(std::move(gameSwitches)) {}

    GameSwitches switches;
    // The tiles' places in design units: cells[r][c] is the game standing at (columns[c], rows[r]),
    // 0 for an empty cell.
    std::vector<float> columns;
    std::vector<float> rows;
    std::vector<std::vector<int>> cells;
    engine::Vec2 innerPosition;
    float innerScale = 1;

    // English tiles carry their words in the picture, so they get no on/off label.
    bool english = true;
    std::string onText;
    std::string offText;
    std::string labelFont;
    float labelSize = 24;
    // The width a label is fitted to; 0 for the tile's own width less a small margin.
    float labelFitWidth = 0;
    // Refresh the labels every frame, not only when shown and after a tap.
    bool labelsEveryFrame = false;

    // The veil over a tile whose game is off: a sprite frame or a picture file.
    std::string veilPicture;
    bool veilFromFrame = true;
    int veilZ = 1;
    engine::Vec2 veilOffset;  // from the tile's centre

    std::string tapSound;
    std::string leaveSound;
    bool takesBackKey = false;
    // The set's music switch: when on and nothing plays, the screen starts the music looping.
    std::string musicSwitch;
    std::string music;
    // Each time the screen is shown: effects at full volume, and the music at full volume (started
    // when silent) with its switch on, or silent with it off.
    bool musicVolumesOnShow = false;
    // What a refused tap shows; null for the platform's notice alone.
    void (*showMessage)() = nullptr;
    // The title menu the screen goes back to; null keeps the screen.
    std::function<engine::Scene*()> titleMenu;
};

// The settings screen every set shares: one tile per game that switches it on or off, a veil
// over each tile whose game is off, an on/off word on each tile outside English, and a back
// button. The last game that is on cannot be switched off: nothing is stored and the platform
// shows its notice. Leaving marks that the title menu may ask for a review.
class SettingsGrid : public engine::Layer {
public:
    using TileAction = void (SettingsGrid::*)(engine::Ref*);

    // What a tap on the game's tile does.
    void toggle(int game);
    // The tiles' handlers, one a game, as the sets' screens name them.
    void ac1(engine::Ref*) { toggle(1); }
    void ac2(engine::Ref*) { toggle(2); }
    void ac3(engine::Ref*) { toggle(3); }
    void ac4(engine::Ref*) { toggle(4); }
    void ac5(engine::Ref*) { toggle(5); }
    void ac6(engine::Ref*) { toggle(6); }
    void ac7(engine::Ref*) { toggle(7); }
    void ac8(engine::Ref*) { toggle(8); }
    void ac9(engine::Ref*) { toggle(9); }
    void ac10(engine::Ref*) { toggle(10); }
    void ac11(engine::Ref*) { toggle(11); }
    void ac12(engine::Ref*) { toggle(12); }
    void ac13(engine::Ref*) { toggle(13); }
    void ac14(engine::Ref*) { toggle(14); }
    void ac15(engine::Ref*) { toggle(15); }
    void ac16(engine::Ref*) { toggle(16); }
    void ac17(engine::Ref*) { toggle(17); }
    void ac18(engine::Ref*) { toggle(18); }
    // The one handler of every tile, for the sets that wire their tiles so: the game is the
    // tapped tile's tag.
    void ac(engine::Ref* tile);
    // Outside English: each label reads the on or off text of its game and fits its width.
    void adjustLabels();
    // The same each frame, for the sets whose profile asks for it.
    void updateLocalisation(float dt);
    void back(engine::Ref* sender);

    void onEnter() override;
    void keyBackClicked() override;

    // The platform's notice that the last game cannot be switched off (nothing, without the call).
    static void warnLastGame();

    // Null for a game without a tile (and for the label, in English).
    MenuItemSpriteScale* tileFor(int game) const;
    engine::Sprite* veilFor(int game) const;
    engine::Label* labelFor(int game) const;

protected:
    // Takes the back key and starts the music as the profile says, lets the set add its own
    // pictures, then lays the grid out in the inner layer above them.
    void build(SettingsGridProfile profile);
    // The set's background and texts, added to this layer in window points.
    virtual void decorate() = 0;
    // The handler of the game's tile: acN for game N, unless the set wires its tiles otherwise.
    virtual TileAction tileAction(int game) const;
    // The node the tiles stand on, in its own units; null for the inner layer, beside the back
    // button.
    virtual engine::Node* tileHolder() const { return nullptr; }

    template <class T>
    static TileAction action(void (T::*handler)(engine::Ref*)) {
        return static_cast<TileAction>(handler);
    }
    // A layer on this screen with the inner layer's scale and place, for pictures in design units
    // under the tiles.
    engine::Layer* addDesignLayer();
    // The line that tells parents what the tiles do.
    static engine::Label* hintLine(bool english, const std::string& localized, const std::string& font);
    // The same text in a box, at one size in every language, aligned to the reading side.
    static engine::Label* hintBox(bool english, const std::string& localized, const std::string& font,
                                  const engine::Size& box);
    // The language reads from right to left.
    static bool rightToLeft();

    const SettingsGridProfile& profile() const { return *profile_; }

private:
    struct Tile {
        int game;
        MenuItemSpriteScale* item;
        engine::Sprite* veil;
        engine::Label* label;
    };

    const Tile* find(int game) const;
    static engine::Menu* cornerMenu();
    void startMusic() const;
    void setMusicVolumes() const;
    Tile makeTile(int game, const engine::Vec2& position);
    MenuItemSpriteScale* makeBackButton();
    float labelBound(const Tile& tile) const;
    void showState(const Tile& tile) const;

    std::unique_ptr<SettingsGridProfile> profile_;
    std::vector<Tile> tiles_;
};
