/*
 * Lays out a row of coloured items above a row of kids and checks each dropped item against the
 * kid nearest to it. The constructor settles bags or hats once in bags_, which later picks the
 * pictures, the question, its sound and the place where a matched item comes to rest. The colour
 * number is the tag of both item and kid, so a match is a comparison of tags. left_ falls with
 * each right drop, and at zero the overlay gets preFinalAnswer.
 */
#include "sets/party/games/Talo_Game_Hats.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/party/PartyColours.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"

namespace {

constexpr float kRowFromMiddle = 300;
constexpr float kItemStep = 200;
constexpr float kKidStep = 198;
constexpr float kItemsBelowTop = 190;
constexpr float kKidsAboveBottom = 25;
// Offsets from the kid's position to that of a matched item: a hat goes 190 up, a bag 45 left and
// 120 down.
const engine::Vec2 kOnTheHead(0, 190);
const engine::Vec2 kInTheHand(-45, -120);

struct Kind {
    const char* question;
    const char* key;
    const char* englishSound;
    const char* otherSound;
};
const Kind kBags{"Give each kid a goody bag that matches their clothes!", "give_kid_surprise", "game5-goody.mp3",
                 "give_goodie.mp3"};
const Kind kHats{"Give each kid a hat that matches their clothes!", "give_kids_hat", "game5-hat.mp3",
                 "give_hat.mp3"};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Talo_Game_Hats::scene() { return sceneOf<Talo_Game_Hats, Talo_Game>(); }

Talo_Game_Hats* Talo_Game_Hats::create() { return engine::makeAutoreleased<Talo_Game_Hats>(); }

Talo_Game_Hats::Talo_Game_Hats()
    : DragPieces(SetId::Party, kGameId, {}), bags_(!AlternatingChoice::take(kKindKey)), question_(this) {
    const std::vector<int> items =
        DrawAgain::distinct(kKids, &PartyColours::draw, 1, PartyColours::kCount, "Talo_Game_Hats item colours");
    // The kids draw from the same colour range, but a colour is accepted only if an item has it.
    // Four different colours out of four must use them all, so each item has exactly one kid, in
    // an order of its own: items 3, 7, 1, 5 may meet kids 7, 5, 3, 1.
    const std::vector<int> kids = DrawAgain::distinct(
        kKids, &PartyColours::draw, [&items](int c) { return std::find(items.begin(), items.end(), c) != items.end(); },
        1, PartyColours::kCount, "Talo_Game_Hats kid colours");

    // Whole-number start for both rows: a width of 1024 gives 212, so the items stand at 212, 412,
    // 612 and 812 and the kids, slightly closer together, at 212, 410, 608 and 806.
    const float x0 = std::floor(visibleSize().width / 2 - kRowFromMiddle);
    for (int i = 0; i < kKids; ++i) {
        const float step = static_cast<float>(i);
        const int colour = items[static_cast<size_t>(i)];
        addPiece(bags_ ? Talo_Utilities::append("bag-", colour, "a.png") : Talo_Utilities::append("hat-", colour, ".png"),
                 engine::Vec2(x0 + kItemStep * step, visibleSize().height - kItemsBelowTop), colour);

        const int dressed = kids[static_cast<size_t>(i)];
        engine::Sprite* kid = engine::Sprite::create(Talo_Utilities::append("kid-", dressed, ".png"));
        // Half its own height plus the margin keeps the lower edge of each kid at 25, however tall
        // its picture is.
        kid->setPosition(x0 + kKidStep * step, kid->getContentSize().height / 2 + kKidsAboveBottom);
        kid->setTag(dressed);
        addChild(kid);
        kids_.push_back(kid);
    }
}

void Talo_Game_Hats::onEnter() {
    DragPieces::onEnter();
    const Kind& kind = bags_ ? kBags : kHats;
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(kind.question, kind.key);
}

void Talo_Game_Hats::startGameSound(float) {
    const Kind& kind = bags_ ? kBags : kHats;
    question_.ask(Talo_Utilities::isEng() ? kind.englishSound : Talo_Utilities::localizedSound(kind.otherSound), {});
}

// The nearest kid is chosen before colours are compared, so an item that touches its own kid still
// goes home when another kid is nearer. The colour word is spoken for right and wrong drops alike.
void Talo_Game_Hats::dropped(DragPiece* item, const engine::Vec2&) {
    engine::Sprite* kid = nearest(kids_, item->getPosition());
    play(PartyColours::word(item->getTag()));
    if (kid && kid->getTag() == item->getTag() && overlaps(*kid, *item)) {
        takeOut(item);
        item->setPosition(kid->getPosition() + (bags_ ? kInTheHand : kOnTheHead));
        play("magic.mp3");
        scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
        GameOverlay* overlay = getOverlay();
        // Right drops count left_ down 3, 2, 1, 0: the first three sparkle at the item, the last
        // at the kid. Without an overlay the effects are skipped but the count goes on.
        if (--left_ > 0) {
            if (overlay) overlay->particle(item->getPosition());
        } else if (overlay) {
            overlay->particle(kid->getPosition());
            overlay->preFinalAnswer();
        }
        scaleBack(item);
    } else {
        glideHome(item);
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    }
    play("click.mp3");
}
