/*
 * Builds the home set's settings screen and keeps the chosen age in the key-value store. The set
 * description made once in home() feeds both the tile grid and the shared game switches. A radio
 * tap and entering the screen both end in chooseAge, which stores the age and then marks its
 * radio. The radios must therefore exist before onEnter runs.
 */
#include "sets/home/Nilka_Settings.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/RadioRow.h"

namespace {

using engine::Vec2;

constexpr float kRadioY = 570;
constexpr float kCaptionSize = 36;
// The radios' places in the row and the stored difficulty alike.
constexpr int kYoung = 0;
constexpr int kOld = 1;

}  // namespace

bool canShutDown() { return Nilka_Settings::switches().canShutDown(); }

// The set description below takes this function's address, so its signature must keep fitting that
// field.
void showMessage() {
    Nilka_Utilities::showMessage();
    SettingsGrid::warnLastGame();
}

engine::Scene* Nilka_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The rows list the tiles' game numbers, with 0 for an empty cell. Each number from 1 to 16 stands
// in exactly one cell: 4 in the top row and 6 in each of the others make the 16 given as the
// count.
const HomeStyleSet& Nilka_Settings::home() {
    // The two middle cells of the top row leave room for the age radios.
    static const HomeStyleSet set{SetId::Home, "Nilka", 16,
                                  {{2, 9, 0, 0, 8, 3}, {5, 10, 11, 12, 13, 6}, {16, 15, 14, 1, 4, 7}},
                                  "button.wav", "zornilka.mp3", false, &::showMessage};
    return set;
}

Nilka_Settings* Nilka_Settings::create() {
    // build runs on the finished object, because a virtual call made inside a base constructor
    // would not reach this class's overrides.
    auto* layer = engine::makeAutoreleased<Nilka_Settings>();
    layer->build(home());
    return layer;
}

const GameSwitches& Nilka_Settings::switches() {
    // Built from the set description on the first call; later callers get the same object.
    static const GameSwitches games = switchesOf(home());
    return games;
}

void Nilka_Settings::decorate() {
    engine::Sprite* background = addBackground();
    const float width = background->getContentSize().width;
    addHintLine(background, Vec2(width / 2, 615));
    addOverlay(background, 655);
    // The boy comes before the girl because addGirl takes him as its argument.
    engine::Sprite* boy = addBoy(background, Vec2(662, 505), 0.38f);
    addGirl(boy, 600);
    addRadios(designLayer());
}

void Nilka_Settings::addRadios(engine::Layer* layer) {
    const float x0 = middle(SetId::Home);
    RadioRow::Captions captions;
    captions.font = profile().labelFont;
    captions.size = kCaptionSize;
    radios_ = RadioRow::create(captions);
    // "2-3" is added first and "3-5" second, to match kYoung = 0 and kOld = 1; swapping the two
    // calls would mark the wrong radio. They stand 200 design units apart, at x0 - 112 and x0 +
    // 88.
    radios_->addRadio(Vec2((x0 - 112) * kLayoutFactor, kRadioY * kLayoutFactor), "2-3", this,
                      &Nilka_Settings::changeDif1);
    radios_->addRadio(Vec2((x0 + 88) * kLayoutFactor, kRadioY * kLayoutFactor), "3-5", this,
                      &Nilka_Settings::changeDif2);
    layer->addChild(radios_);
}

void Nilka_Settings::onEnter() {
    HomeStyleSettings::onEnter();
    chooseAge(engine::KeyValueStore::shared().getBool(kEasyModeKey));
}

// Two keys hold the same choice and must change together: young stores difficulty 0 with easy mode
// true, old stores 1 with false. Since onEnter also comes through here, opening the screen plays
// the button sound and writes the stored age back.
void Nilka_Settings::chooseAge(bool young) {
    engine::AudioEngine::shared().playEffect("button.wav");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt(kDifficultyKey, young ? kYoung : kOld);
    store.setBool(kEasyModeKey, young);
    store.flush();
    radios_->choose(young ? kYoung : kOld);
}

MenuItemSpriteScale* Nilka_Settings::radioFor(int index) const { return radios_->radio(index); }
