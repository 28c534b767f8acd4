/*
 * Sets up the shared settings grid for the letters games and draws the picture behind it. create()
 * builds the layer from makeProfile(), which fixes where the tiles stand, their language, the
 * sounds and the scene to go back to, and decorate() adds the background, captions and cat. The on
 * and off states are reached through one GameSwitches object that the grid's profile and
 * canShutDown() both use.
 */
#include "sets/letters/Vesk_Settings.h"

#include <algorithm>
#include <array>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "shell/Vesk_Utilities.h"

namespace {
// The background picture is drawn for a 960 by 640 window.
constexpr float kBackgroundWidth = 960;
constexpr float kBackgroundHeight = 640;
constexpr int kTextZ = 255;

void addCaption(engine::Node* parent, const char* text, const engine::Vec2& at, const engine::Color3B& colour,
                float size) {
    engine::Label* caption = engine::Label::create(text, Vesk_Utilities::localFont(), size);
    caption->setColor(colour);
    caption->setPosition(at);
    parent->addChild(caption, kTextZ);
}
}  // namespace

engine::Scene* Vesk_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Vesk_Settings* Vesk_Settings::create() {
    auto* layer = engine::makeAutoreleased<Vesk_Settings>();
    // The grid is built on the finished object, since a virtual call made during the base class's
    // construction would not reach the decorate() here.
    layer->build(makeProfile());
    return layer;
}

const GameSwitches& Vesk_Settings::switches() {
    static const GameSwitches letters("Vesk_options_", 1, 14);
    return letters;
}

bool Vesk_Settings::canShutDown() { return switches().canShutDown(); }

SettingsGridProfile Vesk_Settings::makeProfile() {
    SettingsGridProfile p(switches());
    // The columns mirror around 576, the inner pair 210 away and the outer pair 366. cells has one
    // list per row, so game 13 stands at (576, 240), and the 0 leaves the middle of the first row
    // without a tile.
    p.columns = {210, 366, 576, 786, 942};
    p.rows = {394, 240, 88};
    // Capitals left, small letters right; their tracing and dots, and flying and spelling, swap sides.
    p.cells = {{1, 2, 0, 7, 8}, {4, 3, 13, 9, 10}, {6, 5, 14, 11, 12}};
    p.innerScale = Vesk_Utilities::getScaleNeededForInnerLayer();
    p.innerPosition = Vesk_Utilities::getLayerPositionForInnerLayer();
    p.english = Vesk_Utilities::isEng();
    if (!p.english) {
        p.onText = Vesk_Utilities::localizedString("on");
        p.offText = Vesk_Utilities::localizedString("off");
    }
    p.labelFont = Vesk_Utilities::localFont();
    p.labelSize = 30;
    p.labelFitWidth = 130;
    p.veilPicture = "act_off.png";
    p.veilFromFrame = false;
    p.veilZ = 1000;
    p.tapSound = "click.mp3";
    p.leaveSound = "back.mp3";
    p.takesBackKey = true;
    p.musicSwitch = "Vesk_options_sound";
    p.music = "music.mp3";
    p.titleMenu = &Vesk_MainMenu::scene;
    return p;
}

void Vesk_Settings::decorate() {
    const engine::Director& director = engine::Director::shared();
    const engine::Size& win = director.getWinSize();
    const float c = director.getContentScaleFactor();
    engine::Sprite* background = engine::Sprite::create("bg-intro.png");
    background->setPosition(win.width / 2, win.height / 2 + 50);
    // The smaller ratio wins, so the picture's design area fits both ways: a window of 1024 by 768
    // at content scale 1 gives 1.07 and 1.2, and 1.07 is used.
    background->setScale(std::min(win.width * c / kBackgroundWidth, win.height * c / kBackgroundHeight));
    addChild(background, 0);

    const bool english = profile().english;
    // What follows hangs on the background in the picture's own coordinates, so it scales along
    // with it.
    const float middle = background->getContentSize().width / 2;
    engine::Label* hint = hintLine(english, english ? "" : Vesk_Utilities::localizedString("you_can_customize"),
                                   Vesk_Utilities::localFont());
    hint->setPosition(middle, 735);
    // The text's z of 255 keeps it over the cat and the overlay, which join later at the default
    // z.
    background->addChild(hint, kTextZ);
    const float captionSize = english ? 32 : 30;
    addCaption(background, "Upper Case Games", engine::Vec2(middle - 293, 680), engine::Color3B(255, 40, 106),
               captionSize);
    addCaption(background, "Lower Case Games", engine::Vec2(middle + 293, 680), engine::Color3B(255, 108, 0),
               captionSize);

    engine::Sprite* cat = engine::Sprite::create("cat.png");
    cat->setScale(0.4f);
    cat->setPosition(middle + 6, 567);
    background->addChild(cat);
    engine::Sprite* overlay = engine::Sprite::create("setting_overlay.png");
    overlay->setScaleX(0.99f);
    overlay->setPosition(middle, 715);
    background->addChild(overlay);
}

