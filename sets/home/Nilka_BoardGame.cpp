#include "sets/home/Nilka_BoardGame.h"

#include <algorithm>
#include <iterator>

#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Settings.h"
#include "shell/Remainder.h"
#include "shell/TraySlots.h"

const engine::Vec2 Nilka_BoardGame::kNoPlace{10000, 10000};

namespace {

const int kLaidForYounger[] = {1, 4, 6, 8};

}  // namespace

Nilka_BoardGame::Nilka_BoardGame(const Nilka_BoardRow& row)
    : DragGame(Nilka_Games::frame(), row.question, row.rules), row_(row) {}

void Nilka_BoardGame::onEnter() {
    DragGame::onEnter();
    setUp();
    addFrame(row_.title);
}

bool Nilka_BoardGame::easy() { return engine::KeyValueStore::shared().getBool(Nilka_Settings::kEasyModeKey); }

int Nilka_BoardGame::draw(int range) { return Remainder::of(engine::Random::arc4random(), range); }

engine::Sprite* Nilka_BoardGame::addPicture(const std::string& file, const engine::Vec2& at) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(at);
    addChild(picture, 0);
    return picture;
}

engine::Sprite* Nilka_BoardGame::addFramePicture(const std::string& frame, const engine::Vec2& at, int z) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(at);
    addChild(picture, z);
    return picture;
}

void Nilka_BoardGame::addBoard(const std::string& file, const std::string& outlines, const engine::Vec2& at) {
    addPicture(file, at);
    addFramePicture(outlines, at);
}

DragSprite* Nilka_BoardGame::addPiece(const std::string& frame, const engine::Vec2& target, const engine::Vec2& at) {
    DragSprite* piece = DragSprite::itemWithSpriteFrameName1(frame);
    piece->targetPoint = target;
    drag().add(this, piece, at);
    return piece;
}

DragSprite* Nilka_BoardGame::addPieceOrLayIt(const std::string& frame, int k, const engine::Vec2& target,
                                             TraySlots& tray) {
    const bool laid = easy() && std::find(std::begin(kLaidForYounger), std::end(kLaidForYounger), k) != std::end(kLaidForYounger);
    DragSprite* piece = addPiece(frame, target, laid ? target : tray.take());
    if (laid) drag().placeAtStart(piece);
    return piece;
}
