/*
 * Sets out three props over a kid and judges where they are dropped. asked_ is drawn first and
 * selects one table row, which gives the question, the sounds and the spot on the kid. Each piece
 * carries its prop number as its tag. DragPieces runs the dragging and calls dropped, which needs
 * both the right tag and contact with the kid.
 */
#include "sets/party/games/Talo_Game_Give_Prop.h"

#include <array>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/UnlikeLast.h"

namespace {

constexpr float kPropStep = 250;
constexpr float kPropsBelowTop = 215;
constexpr float kKidAboveBottom = 25;

struct Prop {
    // The offset from the middle of the kid's picture to the middle of the prop. The same offsets
    // serve all the kids, so a new kid picture needs its face in the same place.
    engine::Vec2 onTheKid;
    const char* question;
    const char* key;
    const char* englishName;
    const char* otherSound;
};
// By prop number, from 1.
const std::array<Prop, Talo_Game_Give_Prop::kProps> kPropTable = {{
    {{0, 6}, "Can you put the mustache on this kid?", "put_mustash_kid", "game12-mustache.mp3", "put_mustash.mp3"},
    {{4, 27}, "Can you put the glasses on this kid?", "put_glasses_kid", "game12-glasses.mp3", "put_glasses.mp3"},
    {{0, 77}, "Can you put the hat on this kid?", "put_hat_kid", "game12-hat.mp3", "put_hat.mp3"},
}};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

int drawProp() { return engine::Random::arc4randomBelow(Talo_Game_Give_Prop::kProps) + 1; }

std::string propPicture(int prop) { return Talo_Utilities::append("prop-", prop, ".png"); }

// Never the kid of the last play, kept across restarts.
int drawKid() {
    return UnlikeLast::draw(
        Talo_Game_Give_Prop::kKidKey, [] { return engine::Random::arc4randomBelow(Talo_Game_Give_Prop::kKids) + 1; }, 1,
        Talo_Game_Give_Prop::kKids, "Talo_Game_Give_Prop kid");
}

// Prop numbers start at 1 and rows at 0: the hat, prop 3, is row 2.
const Prop& propOf(int prop) { return kPropTable[static_cast<size_t>(prop - 1)]; }

}  // namespace

engine::Scene* Talo_Game_Give_Prop::scene() { return sceneOf<Talo_Game_Give_Prop, Talo_Game>(); }

Talo_Game_Give_Prop* Talo_Game_Give_Prop::create() { return engine::makeAutoreleased<Talo_Game_Give_Prop>(); }

Talo_Game_Give_Prop::Talo_Game_Give_Prop()
    : DragPieces(SetId::Party, kGameId, {}), asked_(drawProp()), question_(this) {
    const int slot = engine::Random::arc4randomBelow(kProps);
    // Two different props other than the asked one are the two that remain, so all three are shown
    // in each play and only their order varies. Asked 2 in slot 0 before 3 and 1 gives 2, 3, 1.
    std::vector<int> props = DrawAgain::distinct(
        kProps - 1, &drawProp, [this](int p) { return p != asked_; }, 1, kProps, "Talo_Game_Give_Prop props");
    props.insert(props.begin() + slot, asked_);

    const float middle = visibleSize().width / 2;
    // The factor i - 1 puts the props at -250, 0 and 250 from the middle. It centres a row of
    // three and no other count.
    for (int i = 0; i < kProps; ++i) {
        const int prop = props[static_cast<size_t>(i)];
        addPiece(propPicture(prop),
                 engine::Vec2(middle + kPropStep * static_cast<float>(i - 1), visibleSize().height - kPropsBelowTop),
                 prop);
    }
    kidPicture_ = drawKid();
    kid_ = engine::Sprite::create(Talo_Utilities::append("kid-", kidPicture_, ".png"));
    kid_->setPosition(middle, kid_->getContentSize().height / 2 + kKidAboveBottom);
    addChild(kid_);
    // An invisible copy of the asked prop, whose position is the place to snap to. It is set after
    // the kid because it is measured from the kid's position: the hat goes 77 above the kid's
    // middle.
    marker_ = engine::Sprite::create(propPicture(asked_));
    marker_->setPosition(kid_->getPosition() + propOf(asked_).onTheKid);
    marker_->setOpacity(0);
    addChild(marker_);
}

void Talo_Game_Give_Prop::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(propOf(asked_).question, propOf(asked_).key);
}

void Talo_Game_Give_Prop::startGameSound(float) {
    const Prop& prop = propOf(asked_);
    // The English prop name follows as a separate sound after kSecondPartAfter; elsewhere the prop
    // is named within the one sound.
    if (Talo_Utilities::isEng())
        question_.ask("game12-part1.mp3", {SpokenQuestion::saying(kSecondPartAfter, prop.englishName)});
    else
        question_.ask(Talo_Utilities::localizedSound(prop.otherSound), {});
}

void Talo_Game_Give_Prop::dropped(DragPiece* prop, const engine::Vec2& p) {
    GameOverlay* overlay = getOverlay();
    // The asked prop let go beside the kid fails here too, and gets the same glide and correction
    // as a wrong prop.
    if (prop->getTag() == asked_ && overlaps(*prop, *kid_)) {
        close();
        takeOut(prop);
        if (overlay) {
            // Where the finger let go, not where the prop snaps to.
            overlay->particle(p);
            overlay->preFinalAnswer();
        }
        // The prop takes its place even when there is no overlay to praise the child.
        prop->setPosition(marker_->getPosition());
        if (overlay) overlay->rightAnswer();
        scaleBack(prop);
    } else {
        glideHome(prop);
        if (overlay) overlay->wrongAnswer();
    }
    play("click.mp3");
}
