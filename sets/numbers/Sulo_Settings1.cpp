/*
 * Builds a settings screen from one static set of data, which the switch queries also read without
 * a screen being made. Creating the screen loads the radios' frames, then hands the data to the
 * base class's build; the decoration adds the background, hint box, radios, overlay and children.
 * A tap on a radio and the first showing of the stored level take the same path, which saves the
 * level and marks its radio.
 */
#include "sets/numbers/Sulo_Settings1.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "shell/RadioRow.h"

namespace {

using engine::Vec2;

constexpr int kFrontZ = 255;
constexpr float kRadioY = 760;
// The Normal radio stands this far left of the background's middle, the Advanced one this far
// right of it.
constexpr float kNormalLeft = 350;
constexpr float kRadioGap = 200;

}  // namespace

engine::Scene* Sulo_Settings1::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The set is made at the first call and lives on, so the reference switches() gives out stays
// valid. The grid names each of games 1 to 18 once, matching the range of the switches.
const PartyStyleSet& Sulo_Settings1::numbers() {
    static const PartyStyleSet set{SetId::Numbers,
                                   "Sulo",
                                   GameSwitches("Sulo_options_", 1, 18),
                                   {{15, 4, 3, 1, 8, 7}, {5, 6, 9, 10, 13, 12}, {14, 11, 2, 16, 17, 18}},
                                   104,
                                   18,
                                   "Sulo1_options_sound",
                                   "ZorSulo1-Music.mp3"};
    return set;
}

Sulo_Settings1* Sulo_Settings1::create() {
    // The radios' frames.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("Nilka_Settings.plist");
    auto* layer = engine::makeAutoreleased<Sulo_Settings1>();
    layer->build(numbers());
    return layer;
}

const GameSwitches& Sulo_Settings1::switches() { return numbers().switches; }

bool Sulo_Settings1::canShutDown() { return switches().canShutDown(); }

void Sulo_Settings1::decorate() {
    engine::Sprite* background = addBackground();
    const float width = background->getContentSize().width;
    addHintBox(background, Vec2(width * 0.45f, 700));
    addRadios(background);
    addOverlay(background, 738);
    addBoyAndGirl(background, Vec2(1070, 740), 0.25f, 115);
}

void Sulo_Settings1::addRadios(engine::Sprite* background) {
    RadioRow::Captions captions;
    captions.font = profile().labelFont;
    radios_ = RadioRow::create(captions);
    // Normal stands 350 left of the middle; Advanced, 200 further right, is still 150 left of it.
    const Vec2 normal(background->getContentSize().width / 2 - kNormalLeft, kRadioY);
    // Normal is added first because chooseLevel and radioFor use the level itself, 0 or 1, as the
    // radio's number.
    radios_->addRadio(normal, "Normal", this, &Sulo_Settings1::changeDif1);
    radios_->addRadio(normal + Vec2(kRadioGap, 0), "Advanced", this, &Sulo_Settings1::changeDif2);
    background->addChild(radios_, kFrontZ);
    // The stored level is shown as a tap would, and so written back.
    if (NumbersDifficulty::isAdvanced())
        changeDif2(nullptr);
    else
        changeDif1(nullptr);
}

// Uses radios_, so it may run only after addRadios has created the row and added both radios.
void Sulo_Settings1::chooseLevel(int level) {
    engine::AudioEngine::shared().playEffect("click.mp3");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt(kDifficultyKey, level);
    store.flush();
    radios_->choose(level);
}

MenuItemSpriteScale* Sulo_Settings1::radioFor(int level) const { return radios_->radio(level); }
