/*
 * Builds the hub of set cards, passes its touches to HubStrip and opens the title menu of the card
 * that is tapped. innerLayer_ turns design units into window units, and strip_ inside it carries
 * the cards, so build has to make them in that order before it adds anything to them. Touches are
 * converted by designPoint, and a tapped card's handler ends in openSet. index_ is read from the
 * store in build, changed by openSet and written back in onExit.
 */
#include "shell/MainMenu.h"

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "shell/SetUtilities.h"
#include "shell/LabelFit.h"
#include "shell/Language.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Parent.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

// The hub lays itself out with the cooking set's services (its own copy of the design size).
using CookingServices = SetUtilities<SetId::Cooking>;

namespace {

using engine::Vec2;

constexpr const char* kLastGame = "LAST_GAME";
constexpr int kInnerZ = 2;
constexpr int kTouchPriority = 1;
constexpr int kIconTag = 1;
constexpr float kBackgroundGrowth = 1.1f;
constexpr float kCardRise = 60;
constexpr float kIconScale = 0.85f;
constexpr float kIconInset = 65;
constexpr float kBandRise = 35;
constexpr float kBandStretch = 2;
constexpr float kCardLabelDrop = 42;
constexpr float kCardLabelFit = 0.83f;
constexpr float kCardOutlineWidth = 2;
constexpr float kParentsLabelShift = 47;
constexpr float kParentsLabelFit = 0.63f;
constexpr float kParentsOutlineWidth = 1.5f;
constexpr float kButtonSpread = 130;
constexpr float kButtonRise = 64;
constexpr engine::Color3B kCardOutline{153, 0, 204};
constexpr engine::Color3B kParentsPink{210, 51, 115};

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

// Outside English the "_local" picture is used, and addCardLabels writes the card's name on it.
std::string cardPicture(const MainMenu::Card& card) {
    return std::string(card.picture) + (Vesk_Utilities::isEng() ? ".png" : "_local.png");
}

}  // namespace

// A card's row in this table is also the number kept under "LAST_GAME", so a new order would make
// a stored number point to another card.
const std::array<MainMenu::Card, MainMenu::kCards>& MainMenu::cards() {
    // Both numbers cards show the numbers set's word; the registry tells their two menus apart.
    static const std::array<Card, kCards> all = {{
        {"pemb_menu", "icon_pemb.png", "card_pemb", "Pemb", "Pemb", &MainMenu::menuPemb},
        {"dravo_menu", "icon_dravo.png", "card_dravo", "Dravo", "Dravo", &MainMenu::menuDravo},
        {"nilka_menu", "icon_nilka.png", "card_nilka", "Nilka", "Nilka", &MainMenu::menuNilka},
        {"vesk_menu", "icon_vesk.png", "card_vesk", "Vesk", "Vesk", &MainMenu::menuVesk},
        {"orvi_menu", "icon_orvi.png", "card_orvi", "Orvi", "Orvi", &MainMenu::menuOrvi},
        {"talo_menu", "icon_TL.png", "card_talo", "Talo", "Talo", &MainMenu::menuTalo},
        {"sulo1_menu", "icon_Sulo1.png", "card_sulo1", "Sulo", "Sulo", &MainMenu::menuSulo1},
        {"sulo2_menu", "icon_Sulo2.png", "card_sulo2", "Sulo", "Sulo2", &MainMenu::menuSulo2},
    }};
    return all;
}

engine::Scene* MainMenu::scene() {
    engine::log("MAIN MENU START");
    // Written before create(), because building the hub already loads its pictures and the active
    // set's word decides where they are read from.
    engine::KeyValueStore::shared().setString("active_game", kSetWord);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

MainMenu* MainMenu::create() {
    auto* hub = engine::makeAutoreleased<MainMenu>();
    hub->build();
    return hub;
}

MainMenu::MainMenu() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
}

// Tells which languages get outlined labels, on the cards and on the parents button alike.
// LetterSound lists the same five codes for its recordings, but neither list is derived from the
// other.
bool MainMenu::canStroke() {
    const std::string& code = Vesk_Utilities::languageString();
    return code == "en" || code == "fr" || code == "sp" || code == "ge" || code == "bp";
}

// The range check keeps a damaged value from moving the strip away from its cards: a stored 8 or
// -1 gives card 0.
int MainMenu::storedIndex() {
    const int stored = engine::KeyValueStore::shared().getInt(kLastGame);
    if (stored >= 0 && stored < kCards) return stored;
    engine::log("MainMenu: \"%s\" holds %d, not a card; showing card 0", kLastGame, stored);
    return 0;
}

// Callers add their own amount: the cards use 34, or 42 for "ar" and "fa", and the parents button
// 28 or 36.
int MainMenu::labelBaseSize() {
    const std::string& code = Vesk_Utilities::languageString();
    return code == "ar" || code == "fa" ? 32 : 24;
}

void MainMenu::build() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    for (const char* counter : {"nb_wins_sulo_1", "nb_wins_sulo_2", "nb_wins_tl"}) store.setInt(counter, 0);
    index_ = storedIndex();

    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = CookingServices::getScaleNeededForInnerLayer();
    const Vec2 origin = CookingServices::getLayerPositionForInnerLayer();
    const float r = store.getBool("retina") ? 2 : 1;
    // The window's size in design units: without retina, a window 1024 wide at a scale of 0.8 is
    // 1280 units wide. addBackground reads this, so it has to be set first.
    visibleSize_ = engine::Size(r * win.width / s, r * win.height / s);
    addBackground();

    innerLayer_ = engine::Layer::create();
    // With the anchor in the corner the layer scales from that corner, so a design point p lands
    // at p * s + origin. The corrections by origin / s below and designPoint all rest on this.
    innerLayer_->setAnchorPoint(Vec2(0, 0));
    innerLayer_->setScale(s);
    innerLayer_->setPosition(origin);
    addChild(innerLayer_, kInnerZ);
    engine::log("CURRENT GAME : %i", index_);

    strip_ = engine::Layer::create();
    // Moves the strip left by one step for each card before the stored one, so with index 3 the
    // fourth card stands where the first would.
    strip_->setPosition(HubStrip::kCardStep * static_cast<float>(-index_), 0);
    innerLayer_->addChild(strip_);

    // The band is drawn over the cards, 35 design units above the window's bottom edge.
    const Vec2 middle(visibleSize_.width / 2 - origin.x / s, visibleSize_.height / 2 - origin.y / s);
    engine::Sprite* band = engine::Sprite::create("overlay-intro.png");
    // Taking off origin.y / s undoes the inner layer's own offset. With origin.y at 40 and a scale
    // of 2 the band's y is 15, which lands at 15 * 2 + 40 = 70 in the window, or 35 design units
    // from the edge.
    band->setPosition(middle.x, kBandRise - origin.y / s);
    band->setScaleX(kBandStretch);
    innerLayer_->addChild(band);

    addCards(Vec2(middle.x, middle.y + kCardRise));
    if (!Vesk_Utilities::isEng()) addCardLabels();
    addButtons();
    // Comes after addCards, as the strip's touch handling is given pointers to the finished cards.
    watchStrip();
    store.setBool("didPlaySecondSong", false);
}

void MainMenu::addBackground() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float c = engine::Director::shared().getContentScaleFactor();
    background_ = engine::Sprite::create("background.png");
    background_->setPosition(win.width / 2, win.height / 2);
    // Fits the picture to the window's width with a tenth to spare: a window 1152 wide with a
    // content scale of 1 gives 1.1.
    float scale = c * win.width / 1152 * kBackgroundGrowth;
    // On a window too tall for that, the width's scale would leave part of the height bare, so the
    // scale is taken from the height instead.
    if (scale * background_->getContentSize().height < visibleSize_.height)
        scale = c * win.height / 640 * kBackgroundGrowth;
    background_->setScale(scale);
    addChild(background_, 0);
}

void MainMenu::addCards(const Vec2& first) {
    for (int k = 0; k < kCards; ++k) {
        // Each card is made three times: the main one and a copy one cycle to either side, so that
        // cards are still in view when the strip passes either end.
        const Vec2 at = first + Vec2(k * HubStrip::kCardStep, 0);
        cards_[static_cast<size_t>(k)] = makeCard(k, at);
        leftCopies_[static_cast<size_t>(k)] = makeCard(k, at - Vec2(HubStrip::kCycle, 0));
        rightCopies_[static_cast<size_t>(k)] = makeCard(k, at + Vec2(HubStrip::kCycle, 0));
    }
    // The strip draws the main cards, then the left copies, then the right ones.
    for (Sprites* row : {&cards_, &leftCopies_, &rightCopies_})
        for (engine::Sprite* card : *row) strip_->addChild(card, 0);
    // Every icon stands where it does on the first card.
    const float iconX = getCard(0)->getContentSize().width - kIconInset;
    // makeCard sets only the icon's height. Its x is set here for all three rows from the first
    // card's width: a card 400 wide puts it at 335.
    for (Sprites* row : {&cards_, &leftCopies_, &rightCopies_})
        for (engine::Sprite* card : *row) card->getChildByTag(kIconTag)->setPositionX(iconX);
}

engine::Sprite* MainMenu::makeCard(int k, const Vec2& at) {
    const Card& card = cards()[static_cast<size_t>(k)];
    engine::Sprite* sprite = engine::Sprite::create(cardPicture(card));
    sprite->setPosition(at);
    engine::Sprite* icon = engine::Sprite::create(card.icon);
    icon->setScale(kIconScale);
    icon->setPositionY(kIconInset);
    // The tag lets addCards find the icon again to set its x.
    sprite->addChild(icon, 0, kIconTag);
    return sprite;
}

void MainMenu::addCardLabels() {
    const float size = static_cast<float>(labelBaseSize() + 10);
    const std::string font = Vesk_Utilities::localFontMenu();
    for (int k = 0; k < kCards; ++k) {
        const std::string text = Vesk_Utilities::localizedString(cards()[static_cast<size_t>(k)].labelKey);
        // This order matters: the copies take their scale from fitted, which is only known once
        // the main card has been handled.
        float fitted = 1;
        // The main card's label is fitted first; its copies show the same text at the same scale.
        for (engine::Sprite* card : {getCard(k), getLeftCopy(k), getRightCopy(k)}) {
            const engine::Size& cardSize = card->getContentSize();
            engine::Label* label = engine::Label::create(text, font, size);
            label->setColor(engine::Color3B::white());
            if (canStroke()) label->enableStroke(kCardOutline, kCardOutlineWidth);
            label->setPosition(cardSize.width / 2, cardSize.height - kCardLabelDrop);
            if (card == getCard(k)) {
                // On a card 400 wide the text may take up 332.
                LabelFit::shrinkToWidth(label, kCardLabelFit * cardSize.width);
                fitted = label->getScale();
            }
            label->setScale(fitted);
            card->addChild(label);
        }
    }
}

MenuItemSpriteScale* MainMenu::makeParentsButton() {
    const bool english = Vesk_Utilities::isEng();
    const std::string picture = english ? "bt_parents.png" : "bt_parents_local.png";
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithFiles(picture, picture, this, &MainMenu::menuParents);
    // The English picture is used as it is; the code below writes the translated text on the
    // "_local" one.
    if (english) return button;
    const engine::Size& size = button->getContentSize();
    engine::Label* label = engine::Label::create(Vesk_Utilities::localizedString("for_parents"),
                                                 Vesk_Utilities::localFontMenu(),
                                                 static_cast<float>(labelBaseSize() + 4));
    // White letters get a pink outline. Where no outline is drawn, the letters themselves are
    // pink.
    if (canStroke()) {
        label->setColor(engine::Color3B::white());
        label->enableStroke(kParentsPink, kParentsOutlineWidth);
    } else {
        label->setColor(kParentsPink);
    }
    label->setPosition(size.width / 2 - kParentsLabelShift, size.height / 2);
    LabelFit::shrinkToWidth(label, kParentsLabelFit * size.width);
    button->addChild(label);
    return button;
}

void MainMenu::addButtons() {
    const float s = CookingServices::getScaleNeededForInnerLayer();
    const Vec2 origin = CookingServices::getLayerPositionForInnerLayer();
    parentsButton_ = makeParentsButton();
    // French, number 3, shows "l_bt_flag3.png". An unknown code gets number 1, as on the language
    // page.
    const std::string flag =
        "l_bt_flag" + std::to_string(Language::flagNumber(Vesk_Utilities::languageString())) + ".png";
    languageButton_ = MenuItemSpriteScale::itemWithFiles(flag, flag, this, &MainMenu::menuLanguage);

    // Centred on the window and 64 design units above its bottom edge, whatever its shape.
    const float y = kButtonRise - origin.y / s;
    languageButton_->setPosition(visibleSize_.width / 2 - kButtonSpread, y);
    parentsButton_->setPosition(visibleSize_.width / 2 + kButtonSpread, y);
    engine::Menu* row = engine::Menu::create({languageButton_, parentsButton_});
    row->setAnchorPoint(Vec2(0, 0));
    // Shifting the row by -origin.x / s makes the buttons' x count from the window's left edge.
    // The height needs no shift here, as y already has its own correction.
    row->setPosition(-origin.x / s, 0);
    innerLayer_->addChild(row);
}

void MainMenu::watchStrip() {
    std::vector<HubStrip::Tappable> tappables;
    // Each opener calls the card's handler through its member pointer. The handlers ignore their
    // argument, so null will do. The captured hub owns stripTouch_, which holds these functions.
    auto opener = [this](int k) { return [this, k] { (this->*cards()[static_cast<size_t>(k)].handler)(nullptr); }; };
    for (int k = 0; k < kCards; ++k) tappables.push_back({getCard(k), opener(k)});
    // Of the copies only two take taps: the last card's on the left and the first card's on the
    // right, the ones that continue the row past its ends.
    tappables.push_back({getLeftCopy(kCards - 1), opener(kCards - 1)});
    tappables.push_back({getRightCopy(0), opener(0)});
    stripTouch_ = std::make_unique<HubStrip>(strip_, std::move(tappables));
}

void MainMenu::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache::shared().removeUnusedSpriteFrames();
    engine::TextureCache::shared().removeUnusedTextures();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // openSet stops this music when a set opens; menuLanguage and menuParents do not stop it
    // themselves.
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(1);
    audio.playBackgroundMusic("intro.mp3", true);
    setTouchEnabled(true);
}

void MainMenu::onExit() {
    engine::log("LAST GAME : %i", index_);
    // Pairs with the call in onEnter, so the hub takes touches only while it is on stage.
    setTouchEnabled(false);
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // Stores the card opened last. If the hub is left by the language or parents button without
    // one, the number read in build goes back unchanged.
    store.setInt(kLastGame, index_);
    store.flush();
    engine::Layer::onExit();
}

engine::Vec2 MainMenu::designPoint(const engine::Touch* touch) const {
    const float s = CookingServices::getScaleNeededForInnerLayer();
    // The reverse of the inner layer's placing: a touch at x 500, with the layer at 100 and a
    // scale of 2, is design x 200.
    return (touch->getLocation() - innerLayer_->getPosition()) / s;
}

// The touch's ID goes along with each point, so the strip can tell fingers apart, and its answer
// here decides whether the hub claims the touch.
bool MainMenu::touchBegan(engine::Touch* touch) { return stripTouch_->began(touch->getID(), designPoint(touch)); }
void MainMenu::touchMoved(engine::Touch* touch) { stripTouch_->moved(touch->getID(), designPoint(touch)); }
void MainMenu::touchEnded(engine::Touch* touch) { stripTouch_->ended(touch->getID(), designPoint(touch)); }
void MainMenu::touchCancelled(engine::Touch* touch) { stripTouch_->cancelled(touch->getID(), designPoint(touch)); }

void MainMenu::openSet(int k) {
    // Set before the title menu is tried, so onExit stores the tapped card even when its set did
    // not open.
    index_ = k;
    click();
    const Card& card = cards()[static_cast<size_t>(k)];
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // The title menu reads its pictures and sounds under its set's word while it is built.
    store.setString("active_game", card.setWord);
    // The next scene is built while the hub is still running, so a null answer can be handled by
    // staying here. The music stops only once there is a scene to go to.
    engine::Scene* next = SetRegistry::titleMenu(card.titleMenu);
    if (!next) {
        // A set not there yet leaves the hub as it was, music and asset word included.
        store.setString("active_game", kSetWord);
        return;
    }
    engine::AudioEngine::shared().stopBackgroundMusic();
    engine::Director::shared().replaceScene(next);
}

// The number in each handler must be its card's row in cards(). The table names the handler and
// the handler names the row, so moving a card means changing both.
void MainMenu::menuPemb(engine::Ref*) { openSet(0); }
void MainMenu::menuDravo(engine::Ref*) { openSet(1); }
void MainMenu::menuNilka(engine::Ref*) { openSet(2); }
void MainMenu::menuVesk(engine::Ref*) { openSet(3); }
void MainMenu::menuOrvi(engine::Ref*) { openSet(4); }
void MainMenu::menuTalo(engine::Ref*) { openSet(5); }
void MainMenu::menuSulo1(engine::Ref*) { openSet(6); }
void MainMenu::menuSulo2(engine::Ref*) { openSet(7); }

void MainMenu::menuLanguage(engine::Ref*) {
    click();
    // Marks that the language page was opened from the hub; Language::back sets it to false again.
    engine::KeyValueStore::shared().setBool("IS_FROM_MAIN", true);
    engine::Director::shared().replaceScene(Language::scene());
}

void MainMenu::menuParents(engine::Ref*) {
    click();
    engine::Director::shared().replaceScene(Parent::scene());
}
