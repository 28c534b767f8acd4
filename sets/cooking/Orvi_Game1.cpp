#include "sets/cooking/Orvi_Game1.h"

#include <string>

#include "engine/Sprite.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/GamePictures.h"

namespace {

const DragRules kRules{&PieceDrag::nearCentre,
                       100,
                       DragRules::WrongWhen::Always,
                       {DragStep::praise(), DragStep::sound("pop.mp3"), DragStep::move(0.15f)},
                       0,
                       false};

constexpr float kMiddleX = 576;
constexpr float kConeY = 120;
const char* const kFlavourLetters[] = {"a", "b", "c"};
// The model's scoops above its cone, bottom first.
constexpr float kModelScoopY[Orvi_Game1::kScoops] = {220, 252, 268};

// "layer" + scoop + the flavour's letter, "layer2a.png".
std::string scoopFrame(int scoop, int flavour) {
    return Orvi_Utilities::append("layer", scoop, std::string(kFlavourLetters[flavour]) + ".png");
}

constexpr int kConeZ = 170;

struct Scoop {
    // 1 the bottom scoop to 3 the top one.
    int scoop;
    // 0 "a", 1 "b", 2 "c".
    int flavour;
    engine::Vec2 start;
};
// Pieces 1 to 9, after the cone: three columns of a top, a middle and a bottom scoop.
const Scoop kScoopTable[Orvi_Game1::kPieces - 1] = {
    {3, 1, {396, 632}}, {2, 0, {396, 536}}, {1, 2, {396, 404}},  //
    {3, 2, {582, 632}}, {2, 1, {582, 536}}, {1, 1, {582, 404}},  //
    {3, 0, {768, 632}}, {2, 2, {768, 536}}, {1, 0, {768, 404}},
};
// A scoop belongs this far above the cone, bottom first.
constexpr float kOnTheCone[Orvi_Game1::kScoops] = {100, 132, 148};
// A higher scoop draws over a lower one, and every scoop over the cone.
constexpr int kScoopZ[Orvi_Game1::kScoops] = {180, 190, 200};

const Scoop& scoopOf(int piece) { return kScoopTable[piece - 1]; }

}  // namespace

Orvi_Game1::Orvi_Game1() : DragGame(Orvi_Games::frame(), "qgame1.mp3", kRules) {}

void Orvi_Game1::onEnter() {
    DragGame::onEnter();
    drag().setNeeded(kScoops);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("act1-bg.png");
    background->setPosition(kMiddleX, background->getContentSize().height * 0.5f + 30);
    addChild(background, 0);
    const float quarter = background->getContentSize().width * 0.25f;
    const float left = static_cast<float>(static_cast<int>(kMiddleX - quarter - 20));
    const float right = static_cast<float>(static_cast<int>(kMiddleX + quarter + 15));

    for (int& flavour : flavours_) flavour = Orvi_Games::draw(3);
    GamePictures::add(this, "cone.png", engine::Vec2(right, kConeY));
    for (int scoop = 0; scoop < kScoops; ++scoop)
        GamePictures::add(this, scoopFrame(scoop + 1, flavours_[static_cast<size_t>(scoop)]),
                          engine::Vec2(right, kModelScoopY[scoop]));

    const engine::Vec2 cone(left, kConeY);
    Orvi_DragSprite* base = Orvi_DragSprite::itemWithSpriteFrameName1("cone.png");
    drag().add(this, base, cone, kConeZ);
    // The fixed base the scoops stack on.
    base->draggable = false;
    pieces_[0] = base;
    for (int i = 1; i < kPieces; ++i) {
        const Scoop& row = scoopOf(i);
        Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1(scoopFrame(row.scoop, row.flavour));
        piece->flavourTag = row.flavour;
        piece->targetPoint = cone + engine::Vec2(0, kOnTheCone[row.scoop - 1]);
        piece->rightPiece = row.flavour == flavours_[static_cast<size_t>(row.scoop - 1)];
        drag().add(this, piece, row.start, kScoopZ[row.scoop - 1]);
        pieces_[static_cast<size_t>(i)] = piece;
    }
    for (int i = 1; i < kPieces; ++i)
        if (scoopOf(i).scoop != 1) moveTo(pieces_[static_cast<size_t>(i)], kOffStageY);
    addFrame({"Can you make this ice cream?", "make_ice_cream", ""});
}

std::optional<engine::Vec2> Orvi_Game1::landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2&) {
    auto* scoop = engine::nodeCast<Orvi_DragSprite>(piece, "scoop");
    if (!scoop || !scoop->rightPiece) return std::nullopt;
    return drag.onTarget(*piece);
}

void Orvi_Game1::moveTo(DragPiece* piece, float y) {
    // A scoop still sliding home from a wrong drop would otherwise slide back onto the row.
    piece->stopAllActions();
    piece->setPositionY(y);
    piece->startPoint = piece->getPosition();
}

void Orvi_Game1::landed(DragPiece*) {
    const int next = drag().placed() + 1;
    for (int i = 1; i < kPieces; ++i) {
        Orvi_DragSprite* piece = pieces_[static_cast<size_t>(i)];
        if (piece->draggable) moveTo(piece, kOffStageY);
    }
    if (next > kScoops) return;
    for (int i = 1; i < kPieces; ++i)
        if (scoopOf(i).scoop == next) moveTo(pieces_[static_cast<size_t>(i)], kRowY);
}
