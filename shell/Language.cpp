/*
 * Builds the flag page and applies the language that is tapped. onEnter makes twelve buttons with
 * the same starting picture, and refreshButtons then gives each its numbered one, with the current
 * language's flag shown pressed. A flag's number ties together kFlagSpots, the picture names, the
 * button tags, flags_ and the order of LanguageCodes::all(), so these have to change together. A
 * tap passes the new language to Vesk_Utilities and the key-value store, then redraws the flags on
 * the open page.
 */
#include "shell/Language.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/GrownUpPage.h"
#include "shell/LanguageCodes.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

// Flag positions on the background picture, by language number: columns at 250, 570 and 890,
// rows at 590, 450, 310 and 170.
constexpr engine::Vec2 kFlagSpots[12] = {
    {250, 590}, {890, 590}, {250, 310}, {570, 590}, {890, 170}, {890, 310},
    {890, 450}, {250, 450}, {570, 450}, {570, 310}, {250, 170}, {570, 170},
};

std::string flagPicture(int number, bool pressed) {
    return "General_flag-" + std::to_string(number) + (pressed ? "_p.png" : ".png");
}

void showPicture(engine::Node* image, const std::string& picture) {
    if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "flag picture"))
        sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

}  // namespace

engine::Scene* Language::scene() { return GrownUpPage::scene(create()); }

Language* Language::create() { return engine::makeAutoreleased<Language>(); }

// The number is the code's index plus one, so "fr" at index 2 gives 3. The fallback 1 is also the
// number of "en", so an unknown code marks the English flag as current.
int Language::flagNumber(const std::string& code) {
    const auto& codes = LanguageCodes::all();
    for (size_t i = 0; i < codes.size(); ++i)
        if (code == codes[i]) return static_cast<int>(i) + 1;
    return 1;
}

void Language::onEnter() {
    engine::Layer::onEnter();
    engine::KeyValueStore::shared().setBool("isInLanguage", true);
    engine::Sprite* background = GrownUpPage::addBackdrop(this);
    GrownUpPage::addBackButton(this, this, &Language::back);

    engine::Menu* flagMenu = engine::Menu::create();
    // Position and anchor at zero let kFlagSpots count straight from the background's corner.
    flagMenu->setPosition(0, 0);
    flagMenu->setAnchorPoint(engine::Vec2(0, 0));
    for (int number = 1; number <= 12; ++number) {
        auto* flag = engine::MenuItemSprite::create(engine::Sprite::create("flag-1.png"),
                                                    engine::Sprite::create("flag-1.png"), this, &Language::tapLanguage);
        // The tag is how tapLanguage tells the flags apart.
        flag->setTag(number);
        flag->setPosition(kFlagSpots[number - 1]);
        flags_[static_cast<size_t>(number - 1)] = flag;
        flagMenu->addChild(flag);
    }
    // The flags sit on the background picture, so they move and scale with it.
    background->addChild(flagMenu);
    refreshButtons();
}

void Language::refreshButtons() {
    const int current = flagNumber(Vesk_Utilities::languageString());
    for (int number = 1; number <= 12; ++number) {
        engine::MenuItemSprite* flag = getFlag(number);
        if (!flag) continue;
        const bool pressed = number == current;
        showPicture(flag->getNormalImage(), flagPicture(number, pressed));
        // The held look is the opposite of the resting one, so a finger on a flag always shows a
        // change: the current flag rests pressed and looks released while held.
        showPicture(flag->getSelectedImage(), flagPicture(number, !pressed));
    }
}

void Language::tapLanguage(engine::Ref* item) {
    auto* flag = dynamic_cast<engine::Node*>(item);
    // An item that is not a node counts as 0, which the range check refuses before the number can
    // index the code table.
    const int number = flag ? flag->getTag() : 0;
    if (number < 1 || number > 12) {
        engine::log("Language: no language for flag %d", number);
        return;
    }
    engine::AudioEngine::shared().playEffect("click.mp3");
    const std::string code = LanguageCodes::all()[static_cast<size_t>(number - 1)];
    const bool english = code == LanguageCodes::kEnglish;
    Vesk_Utilities::setLanguage(code);
    Vesk_Utilities::setIsEng(english);
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    if (!english) {
        // For French this stores "fr_"; English skips both the key and the preload.
        store.setString("load_key", code + "_");
        Vesk_Utilities::preloadSounds();
    }
    store.setBool("forced_language", true);
    store.setString("last_language", code);
    store.flush();
    refreshButtons();
}

void Language::back(engine::Ref*) {
    engine::AudioEngine::shared().playEffect("back.mp3");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // Clears the mark that MainMenu::menuLanguage sets before it opens this page.
    store.setBool("IS_FROM_MAIN", false);
    store.setString("active_game", "Vesk");
    SetRegistry::openTitleMenu("Vesk");
}
