/*
 * Translates a set's description into the profile from which SetSettingsGrid builds the screen.
 * build passes it through profileFor, which starts from the services' profile and fills in the
 * grid, sounds, music and the way to the title menu. The background and overlay are separate
 * steps.
 */
#include "shell/HomeStyleSettings.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "shell/SetRegistry.h"

namespace {

constexpr float kOverlayWidening = 1.02f;
constexpr float kColumnGap = 156;
constexpr float kFirstColumn = -395;
constexpr int kColumns = 6;
const std::vector<float> kRows = {392, 240, 88};

}  // namespace

GameSwitches HomeStyleSettings::switchesOf(const HomeStyleSet& set) {
    return GameSwitches(set.word + "_options_", 1, set.games);
}

SettingsGridProfile HomeStyleSettings::profileFor(const HomeStyleSet& set) {
    SettingsGridProfile p = servicesProfile(set.set, switchesOf(set));
    const float x0 = middle(set.set);
    // About a middle of 512 the first column is (512 - 395) * 1.005 = 117.585. The sixth lies 385
    // right of the middle before widening, as -395 + 5 * 156 = 385.
    for (int c = 0; c < kColumns; ++c) p.columns.push_back((x0 + kFirstColumn + kColumnGap * c) * kLayoutFactor);
    for (float y : kRows) p.rows.push_back(y * kLayoutFactor);
    p.cells = set.cells;
    p.veilPicture = "act_off.png";
    p.tapSound = set.tapSound;
    p.leaveSound = "button.wav";
    p.takesBackKey = true;
    // Shares the games' prefix but ends in a word, so it cannot meet a numbered game key.
    p.musicSwitch = set.word + "_options_sound";
    p.music = set.music;
    p.musicVolumesOnShow = set.musicVolumesOnShow;
    p.showMessage = set.showMessage;
    // Captured by value, so the callback still works when the set's description is gone.
    const std::string word = set.word;
    p.titleMenu = [word] { return SetRegistry::titleMenu(word); };
    return p;
}

void HomeStyleSettings::build(const HomeStyleSet& set) { SetSettingsGrid::build(set.set, profileFor(set)); }

engine::Sprite* HomeStyleSettings::addBackground() {
    const engine::Director& director = engine::Director::shared();
    const engine::Size& win = director.getWinSize();
    std::printf("SIZE : %f, %f  SCALE : %f\n", win.width, win.height,
                win.width * director.getContentScaleFactor() / 1024);
    return placeBackground(engine::Sprite::create("setting_bg.png"));
}

void HomeStyleSettings::addOverlay(engine::Sprite* background, float y) {
    // Replaces the horizontal scale with 1.02 and leaves the vertical one as the base method set
    // it.
    SetSettingsGrid::addOverlay(background, y)->setScaleX(kOverlayWidening);
}
