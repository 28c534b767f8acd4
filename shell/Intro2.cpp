/*
 * Runs the logo scene as a chain of timers. create() starts the jingle and does the preloading
 * before it hands the layer back; onEnter arms a 0.1 s timer for startAnimation, which measures
 * the window, adds four sprites with their own actions and arms switchScene; that one clears the
 * textures and opens the next menu. Both timer callbacks unschedule themselves before doing their
 * work.
 */
#include "shell/Intro2.h"

#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/InnerLayer.h"
#include "shell/LanguageCodes.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

// Letters set sounds wanted in every language, preloaded by their full file names.
void preloadLettersSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    static const char* const kCues[] = {
        "Vesk_click.mp3",         "Vesk_intro2.mp3",    "Vesk_back.mp3",           "Vesk_magic.mp3",
        "Vesk_spelling.mp3",      "Vesk_trace0.mp3",    "Vesk_trace1.mp3",         "Vesk_matchingletters.mp3",
        "Vesk_matchuclc.mp3",     "Vesk_connectuclc.mp3", "Vesk_matchingcards.mp3", "Vesk_connectdots.mp3",
        "Vesk_catchflying.mp3",   "Vesk_click.mp3"};
    for (const char* cue : kCues) audio.preloadEffectNormal(cue);
    // Two files for each number from 1 to 26, Vesk_1e.mp3 to Vesk_26p.mp3, 52 in all.
    for (const char* kind : {"e", "p"})
        for (int letter = 1; letter <= 26; ++letter)
            audio.preloadEffectNormal("Vesk_" + std::to_string(letter) + kind + ".mp3");
    for (const char* cue : {"Vesk_harp.mp3", "Vesk_Goodbye.mp3", "Vesk_gift.mp3"}) audio.preloadEffectNormal(cue);
}

}  // namespace

engine::Scene* Intro2::scene() { return InnerLayer::sceneAtCorner(create()); }

Intro2* Intro2::create() {
    auto* layer = engine::makeAutoreleased<Intro2>();
    layer->setUp();
    return layer;
}

void Intro2::setUp() {
    engine::AudioEngine::shared().playEffect("vbtag.mp3");
    const std::string& code = Vesk_Utilities::languageString();
    // English and unknown codes skip this block and leave the stored key as it was. A known code
    // is stored with an underscore added, before preloadSounds runs.
    if (code != LanguageCodes::kEnglish && LanguageCodes::isKnown(code)) {
        engine::KeyValueStore::shared().setString("load_key", code + "_");
        Vesk_Utilities::preloadSounds();
    }
    preloadLettersSounds();
}

void Intro2::onEnter() {
    Layer::onEnter();
    scheduleOnce(&Intro2::startAnimation, 0.1f);
}

void Intro2::startAnimation(float) {
    using namespace engine;
    unschedule(&Intro2::startAnimation);
    const Size& win = Director::shared().getWinSize();
    float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    // The retina flag doubles the measured size: a 1024-point window at scale 1 counts as 2048
    // units wide, and the sprites are centred on that width.
    float r = KeyValueStore::shared().getBool("retina") ? 2 : 1;
    visibleArea_ = Size(r * win.width / s, r * win.height / s);
    const float w = visibleArea_.width, h = visibleArea_.height;
    const Vec2 logoSpot(w / 2, h / 2 + 110);

    Sprite* logo = Sprite::create("vb_logo_tamsel.png");
    logo->setPosition(w / 2, -200);
    logo->setScale(4);
    addChild(logo);
    logo->runAction(Spawn::create(ScaleTo::create(1.65f, 1), JumpTo::create(1.65f, logoSpot, 400, 1)));

    Sprite* flash = Sprite::create("vb_logo_1_tamsel.png");
    flash->setVisible(false);
    flash->setPosition(logoSpot);
    addChild(flash);
    // The flash shares the logo's resting spot and is added after it, so it shows over the settled
    // logo from 3.6 to 3.95 s; the logo lands at 1.65 s.
    flash->runAction(Sequence::create(DelayTime::create(3.6f), Show::create(), DelayTime::create(0.35f),
                                      Hide::create()));

    Sprite* tagLine = Sprite::create("General_vb_logo_lumeth_tamsel.png");
    tagLine->setPosition(1600, h / 2 - 130);
    addChild(tagLine);
    tagLine->runAction(Sequence::create(DelayTime::create(0.8f), MoveTo::create(0.8f, Vec2(w / 2, h / 2 - 130))));

    Sprite* bottomLine = Sprite::create("copyright.png");
    bottomLine->setPosition(w / 2, -200);
    addChild(bottomLine);
    bottomLine->runAction(Sequence::create(DelayTime::create(3.25f), MoveTo::create(0.5f, Vec2(w / 2, 60))));

    // The last change, the flash hiding, comes at 3.95 s, so the finished picture stands for about
    // two seconds before the switch.
    schedule(&Intro2::switchScene, 6.0f);
}

void Intro2::switchScene(float) {
    // Once: without a letters title menu to go to, the logo stays rather than purging every 6 s.
    unschedule(&Intro2::switchScene);
    // The textures go before the menu is opened, so the purge cannot drop what the menu loads.
    engine::TextureCache::shared().removeAllTextures();
    engine::KeyValueStore::shared().setString("active_game", "Vesk");
    SetRegistry::openTitleMenu("Vesk");
}
