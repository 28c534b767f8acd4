/*
 * Builds and runs a screen of game tiles from a profile: build stores the profile, lets decorate
 * add the set's pictures, then lays the tiles and the back button in a scaled layer. A tap reaches
 * toggle through a numbered handler or through ac and changes the game's switch, from which the
 * veil and labels are refreshed. tiles_ ties each game to its nodes. build must run before the
 * screen is shown, since onEnter reads profile_.
 */
#include "shell/SettingsGrid.h"

#include <array>
#include <utility>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PlatformBridge.h"
#include "shell/ServicesCommon.h"

namespace {
constexpr const char* kHint = "You can customize the game by turning each activity On or Off!";
const engine::Color3B kHintColour(255, 0, 133);
constexpr float kLabelY = 18;
constexpr float kLabelMargin = 14;
constexpr uint8_t kVeilShown = 255;
constexpr uint8_t kVeilHidden = 0;
constexpr float kBackScale = 0.7f;
// The back button keeps this far from the window's left and top edges, in design units.
constexpr float kBackLeft = 48;
constexpr float kBackFromTop = 43;
constexpr float kDesignHeight = 640;

// Game 3 gives "act3.png" in English and "l_act3.png" otherwise.
std::string tilePicture(int game, bool english) {
    return std::string(english ? "act" : "l_act") + std::to_string(game) + ".png";
}
}  // namespace

void SettingsGrid::build(SettingsGridProfile profile) {
    // Stored first because the steps below read it, and decorate may do so through profile(). Call
    // build once per screen: tiles_ is added to and never emptied.
    profile_ = std::make_unique<SettingsGridProfile>(std::move(profile));
    if (profile_->takesBackKey) setKeypadEnabled(true);
    startMusic();

    // What is added here comes before the inner layer, so at equal z it is drawn under the tiles.
    decorate();
    engine::Layer* inner = engine::Layer::create();
    inner->setAnchorPoint(engine::Vec2(0, 0));
    inner->setScale(profile_->innerScale);
    inner->setPosition(profile_->innerPosition);
    addChild(inner);

    engine::Menu* menu = cornerMenu();
    menu->addChild(makeBackButton());
    // Asked after decorate, so a set may create the holder there. With a holder the tiles get a
    // menu of their own; without one they share the back button's.
    engine::Node* holder = tileHolder();
    engine::Menu* tileMenu = holder ? cornerMenu() : menu;
    const std::vector<std::vector<int>>& cells = profile_->cells;
    // Cells beyond the listed rows or columns are left out, as they have no coordinates. With
    // columns 200 and 400, rows 450 and 250 and cells {1, 2}, {3, 0}, game 3 stands at (200, 250)
    // and the last place stays empty.
    for (size_t r = 0; r < cells.size() && r < profile_->rows.size(); ++r) {
        for (size_t c = 0; c < cells[r].size() && c < profile_->columns.size(); ++c) {
            if (cells[r][c] <= 0) continue;
            tiles_.push_back(makeTile(cells[r][c], engine::Vec2(profile_->columns[c], profile_->rows[r])));
            tileMenu->addChild(tiles_.back().item);
        }
    }
    if (holder) holder->addChild(tileMenu);
    inner->addChild(menu);
    adjustLabels();
}

engine::Menu* SettingsGrid::cornerMenu() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint(engine::Vec2(0, 0));
    return menu;
}

void SettingsGrid::startMusic() const {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Background music that is already playing goes on, whatever the track, so coming here from
    // another screen does not restart it.
    if (engine::KeyValueStore::shared().getBool(profile_->musicSwitch) && !audio.isBackgroundMusicPlaying())
        audio.playBackgroundMusic(profile_->music, true);
}

SettingsGrid::Tile SettingsGrid::makeTile(int game, const engine::Vec2& position) {
    const std::string picture = tilePicture(game, profile_->english);
    MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithSprites(
        engine::Sprite::create(picture), engine::Sprite::create(picture), this, tileAction(game));
    item->setPosition(position);
    item->setTag(game);
    const engine::Size& size = item->getContentSize();

    engine::Label* label = nullptr;
    if (!profile_->english) {
        label = engine::Label::create("", profile_->labelFont, profile_->labelSize);
        label->setColor(engine::Color3B::white());
        label->setPosition(size.width / 2, kLabelY);
        item->addChild(label);
    }

    engine::Sprite* veil = profile_->veilFromFrame ? engine::Sprite::createWithSpriteFrameName(profile_->veilPicture)
                                                   : engine::Sprite::create(profile_->veilPicture);
    veil->setPosition(engine::Vec2(size.width / 2, size.height / 2) + profile_->veilOffset);
    item->addChild(veil, profile_->veilZ);

    Tile tile{game, item, veil, label};
    showState(tile);
    return tile;
}

MenuItemSpriteScale* SettingsGrid::makeBackButton() {
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithSprites(
        engine::Sprite::create("bt_Back.png"), engine::Sprite::create("bt_Back.png"), this, &SettingsGrid::back);
    button->setScale(kBackScale);
    // Measured from the window's corner, whatever margin the inner layer leaves.
    const float s = profile_->innerScale;
    const engine::Vec2& p = profile_->innerPosition;
    // Worked back from the window to the inner layer's units. At scale 1 with a margin of 64 on
    // the left, x is 48 - 64 = -16, which the layer's offset brings back to 48.
    button->setPosition(kBackLeft - p.x / s, kDesignHeight - kBackFromTop + p.y / s);
    return button;
}

void SettingsGrid::showState(const Tile& tile) const {
    tile.veil->setOpacity(profile_->switches.isOn(tile.game) ? kVeilHidden : kVeilShown);
}

void SettingsGrid::setMusicVolumes() const {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.setEffectsVolume(1);
    if (!engine::KeyValueStore::shared().getBool(profile_->musicSwitch)) {
        // Music already playing goes on, unheard.
        audio.setBackgroundMusicVolume(0);
        return;
    }
    audio.setBackgroundMusicVolume(1);
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(profile_->music, true);
}

void SettingsGrid::onEnter() {
    Layer::onEnter();
    if (profile_->musicVolumesOnShow) setMusicVolumes();
    adjustLabels();
    for (const Tile& tile : tiles_) {
        // Actions stop first, or one still running could change the scale again after the reset.
        tile.item->stopAllActions();
        tile.item->setScale(1);
    }
    if (profile_->labelsEveryFrame) schedule(&SettingsGrid::updateLocalisation);
}

void SettingsGrid::ac(engine::Ref* sender) {
    auto* item = engine::nodeCast<MenuItemSpriteScale>(dynamic_cast<engine::Node*>(sender), "settings tile");
    const Tile* tile = item ? find(item->getTag()) : nullptr;
    // The tag alone is not enough, since another item may carry the same number; the sender must
    // be the very item kept for that game.
    if (!tile || tile->item != item) {
        engine::log("SettingsGrid: a tap from no tile of this screen is ignored");
        return;
    }
    toggle(tile->game);
}

void SettingsGrid::toggle(int game) {
    engine::AudioEngine::shared().playEffect(profile_->tapSound);
    const GameSwitches& switches = profile_->switches;
    const bool next = !switches.isOn(game);
    // Switching on goes through without asking canShutDown; only switching off depends on it. A
    // refused tap leaves the switch and the veil as they were.
    if (next || switches.canShutDown()) {
        switches.set(game, next);
        if (const Tile* tile = find(game)) showState(*tile);
    } else if (profile_->showMessage) {
        // The last game that is on stays on, and the set tells why.
        profile_->showMessage();
    } else {
        warnLastGame();
    }
    adjustLabels();
}

float SettingsGrid::labelBound(const Tile& tile) const {
    // Without a set width, a tile 200 wide leaves 200 - 14 = 186 for the label.
    return profile_->labelFitWidth > 0 ? profile_->labelFitWidth
                                       : tile.item->getContentSize().width - kLabelMargin;
}

void SettingsGrid::adjustLabels() {
    // The tiles' labels are null in English, so the loop must not run.
    if (profile_->english) return;
    for (const Tile& tile : tiles_) {
        tile.label->setString(profile_->switches.isOn(tile.game) ? profile_->onText : profile_->offText);
        // Back to full size before fitting, so a short word does not keep the reduction made for a
        // longer one.
        tile.label->setScale(1);
        LabelFit::shrinkToWidth(tile.label, labelBound(tile));
    }
}

// Rereads the switches; the words themselves stay those the profile held when build took it.
void SettingsGrid::updateLocalisation(float) { adjustLabels(); }

void SettingsGrid::back(engine::Ref*) {
    engine::AudioEngine::shared().playEffect(profile_->leaveSound);
    // Set before titleMenu runs, so a menu that reads the mark while being made finds it. It is
    // set even when there is no menu to go to.
    engine::KeyValueStore::shared().setBool("send_to_review", true);
    engine::Scene* menu = profile_->titleMenu ? profile_->titleMenu() : nullptr;
    if (menu) engine::Director::shared().replaceScene(menu);
}

void SettingsGrid::keyBackClicked() { back(nullptr); }

void SettingsGrid::warnLastGame() { PlatformBridge::current().warnSettings(); }

// The pointer leads into tiles_, so it must not be kept while build is still adding tiles. If a
// game stood in two cells, the first would be found.
const SettingsGrid::Tile* SettingsGrid::find(int game) const {
    for (const Tile& tile : tiles_)
        if (tile.game == game) return &tile;
    return nullptr;
}

MenuItemSpriteScale* SettingsGrid::tileFor(int game) const {
    const Tile* tile = find(game);
    return tile ? tile->item : nullptr;
}

engine::Sprite* SettingsGrid::veilFor(int game) const {
    const Tile* tile = find(game);
    return tile ? tile->veil : nullptr;
}

engine::Label* SettingsGrid::labelFor(int game) const {
    const Tile* tile = find(game);
    return tile ? tile->label : nullptr;
}

// Reads profile_, so it can be called from decorate onwards. Each call adds another layer.
engine::Layer* SettingsGrid::addDesignLayer() {
    engine::Layer* layer = engine::Layer::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(profile_->innerScale);
    layer->setPosition(profile_->innerPosition);
    addChild(layer);
    engine::log("POS : %f, %f", profile_->innerPosition.x, profile_->innerPosition.y);
    return layer;
}

bool SettingsGrid::rightToLeft() {
    const std::string& code = ServicesCommon::languageString();
    return code == "ar" || code == "fa";
}

engine::Label* SettingsGrid::hintLine(bool english, const std::string& localized, const std::string& font) {
    const bool roomy = english || rightToLeft();
    engine::Label* hint = engine::Label::create(english ? kHint : localized, font, roomy ? 24 : 22);
    hint->setColor(kHintColour);
    return hint;
}

engine::Label* SettingsGrid::hintBox(bool english, const std::string& localized, const std::string& font,
                                     const engine::Size& box) {
    engine::Label* hint =
        engine::Label::create(english ? kHint : localized, font, 24, box,
                              rightToLeft() ? engine::TextAlignment::Right : engine::TextAlignment::Left);
    hint->setColor(kHintColour);
    return hint;
}

SettingsGrid::TileAction SettingsGrid::tileAction(int game) const {
    static const std::array<TileAction, 18> actions = {
        &SettingsGrid::ac1,  &SettingsGrid::ac2,  &SettingsGrid::ac3,  &SettingsGrid::ac4,  &SettingsGrid::ac5,
        &SettingsGrid::ac6,  &SettingsGrid::ac7,  &SettingsGrid::ac8,  &SettingsGrid::ac9,  &SettingsGrid::ac10,
        &SettingsGrid::ac11, &SettingsGrid::ac12, &SettingsGrid::ac13, &SettingsGrid::ac14, &SettingsGrid::ac15,
        &SettingsGrid::ac16, &SettingsGrid::ac17, &SettingsGrid::ac18};
    // Games 1 to 18 map to places 0 to 17. Another number yields null, though makeTile still makes
    // its tile; a set with higher numbers needs more handlers here or its own tileAction.
    if (game < 1 || game > static_cast<int>(actions.size())) {
        engine::log("SettingsGrid: no tile handler for game %d", game);
        return nullptr;
    }
    return actions[static_cast<size_t>(game - 1)];
}
