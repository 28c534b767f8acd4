/*
 * Builds the cat quiz's settings scene from two parts: a profile of places, texts and sounds
 * handed to the tile grid in SettingsGrid, and the decoration and difficulty radios added here.
 * create() loads the sprite sheet, makes the layer and builds it with the profile. decorate() then
 * reads that profile back, so pictures and tiles share one set of measures. The tiles work on the
 * switches returned by switches(), while a radio tap goes through changeDifficulty() to
 * Pemb_Difficulty. Levels run from 1 to 3 in the interface but from 0 to 2 in the store and in the
 * radio row.
 */
#include "sets/catquiz/Pemb_Settings.h"

#include <array>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Difficulty.h"
#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/RadioRow.h"

namespace {

using engine::Vec2;

constexpr int kTextZ = 255;
// One above the texts and the cat, so a switched-off tile's veil is drawn over them.
constexpr int kVeilZ = 256;
constexpr float kRadioY = 582;
constexpr float kRadioLabelGap = 33;

}  // namespace

engine::Scene* Pemb_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Pemb_Settings* Pemb_Settings::create() {
    // The tiles' veils and the radios are frames of the settings sheet.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("Pemb_Settings.plist");
    auto* layer = engine::makeAutoreleased<Pemb_Settings>();
    layer->build(makeProfile());
    return layer;
}

// Built on the first call and shared from then on, so the tiles and canShutDown() work on the same
// object.
const GameSwitches& Pemb_Settings::switches() {
    static const GameSwitches quiz("Pemb_options_", 1, 13);
    return quiz;
}

bool Pemb_Settings::canShutDown() { return switches().canShutDown(); }

// Dividing by the inner scale turns window units into design units: a window 1024 wide at a scale
// of 0.8 gives 640, which the scaled layer shows at 512.
float Pemb_Settings::middle() {
    return engine::Director::shared().getWinSize().width / 2 / Pemb_Utilities::getScaleNeededForInnerLayer();
}

SettingsGridProfile Pemb_Settings::makeProfile() {
    SettingsGridProfile p(switches());
    const float cx = middle();
    // Columns stand 156 apart around cx - 1. In the cells below, each inner list is one row in the
    // order of p.rows, and 0 leaves its place without a tile.
    p.columns = {cx - 313, cx - 157, cx - 1, cx + 155, cx + 311};
    p.rows = {406, 252, 100};
    // The middle column holds only the odd-one-out question, under the cat.
    p.cells = {{1, 3, 0, 2, 6}, {7, 11, 0, 13, 4}, {5, 12, 8, 10, 9}};
    p.innerScale = Pemb_Utilities::getScaleNeededForInnerLayer();
    p.innerPosition = Pemb_Utilities::getLayerPositionForInnerLayer();
    p.english = Pemb_Utilities::isEng();
    // The on and off texts are replaced only outside English; in English the profile keeps its own
    // defaults.
    if (!p.english) {
        p.onText = Pemb_Utilities::localizedString("on");
        p.offText = Pemb_Utilities::localizedString("off");
    }
    p.labelFont = Pemb_Utilities::localFont();
    p.labelSize = 24;
    p.labelsEveryFrame = true;
    p.veilPicture = "act_off.png";
    p.veilZ = kVeilZ;
    p.tapSound = "button.wav";
    p.leaveSound = "button.wav";
    p.musicSwitch = "Pemb_options_sound";
    p.music = "music.mp3";
    p.musicVolumesOnShow = true;
    p.titleMenu = &Pemb_MainMenu::scene;
    return p;
}

void Pemb_Settings::decorate() {
    const float cx = middle();
    const SettingsGridProfile& p = profile();
    // The pictures share the tiles' design units, under the tiles.
    engine::Layer* layer = addDesignLayer();

    engine::Sprite* background = engine::Sprite::create("bg_Intro.png");
    // Anchored at the middle of its bottom edge, so the larger scale spreads it upwards and
    // sideways only. The negative y takes back the inner layer's offset: an offset of 30 puts the
    // foot at -30.
    background->setAnchorPoint(Vec2(0.5f, 0));
    background->setPosition(cx, -p.innerPosition.y);
    background->setScale(1.1f);
    layer->addChild(background, 0);

    const bool english = p.english;
    engine::Label* hint = hintLine(english, english ? "" : Pemb_Utilities::localizedString("you_can_customize"),
                                   Pemb_Utilities::localFont());
    // Outside English the hint stands above the design area, seen only in a top margin.
    hint->setPosition(english ? Vec2(cx, 500) : Vec2(background->getContentSize().width / 2, 676));
    layer->addChild(hint, kTextZ);

    engine::Sprite* overlay = engine::Sprite::create("setting_bg_overlay.png");
    overlay->setPosition(cx, 320);
    layer->addChild(overlay);
    engine::Sprite* cat = engine::Sprite::create("cat.png");
    cat->setScale(0.4f);
    cat->setPosition(cx, 250);
    layer->addChild(cat, kTextZ);
    addRadios(layer);
}

// Needs the profile, for the language, and leaves radios_ set for changeDifficulty() and
// radioFor(), which use it without a null check.
void Pemb_Settings::addRadios(engine::Layer* layer) {
    using Handler = void (Pemb_Settings::*)(engine::Ref*);
    // A handler receives only the sender, not a level, so each radio needs its own; the order must
    // match the levels.
    static const std::array<Handler, kLevels> handlers = {&Pemb_Settings::changeDif1, &Pemb_Settings::changeDif2,
                                                          &Pemb_Settings::changeDif3};
    static const std::array<float, kLevels> fromMiddle = {-250, 2, 254};
    const float cx = middle();
    const bool english = profile().english;
    RadioRow::Captions captions;
    captions.font = Pemb_Utilities::localFont();
    // The anchor is the caption's right edge, held 33 units left of the radio, so longer captions
    // grow away from it.
    captions.anchor = Vec2(1, 0.5f);
    captions.offset = Vec2(-kRadioLabelGap, 0);
    radios_ = RadioRow::create(captions);
    for (int level = 1; level <= kLevels; ++level) {
        const size_t i = static_cast<size_t>(level - 1);
        const std::string caption = english ? "Level " + std::to_string(level)
                                            : Pemb_Utilities::localizedString("level_" + std::to_string(level));
        radios_->addRadio(Vec2(cx + fromMiddle[i], kRadioY), caption, this, handlers[i]);
    }
    layer->addChild(radios_);
    // Comes after the loop, once there are radios to mark. The stored value counts from 0, as
    // changeDifficulty() writes it.
    radios_->showStored(Pemb_Difficulty::read());
}

// Stores the choice and marks its radio with the same index: a tap on level 3 writes 2 and chooses
// radio 2.
void Pemb_Settings::changeDifficulty(int level) {
    engine::AudioEngine::shared().playEffect("button.wav");
    Pemb_Difficulty::write(level - 1);
    radios_->choose(level - 1);
}

MenuItemSpriteScale* Pemb_Settings::radioFor(int level) const { return radios_->radio(level - 1); }

