#include "sets/cooking/Orvi_Game5.h"

#include <iterator>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/GamePictures.h"

namespace {

// Nearer the piece's position than its picture's unscaled width / 1.85.
bool nearWideCentre(const engine::Sprite& piece, const engine::Vec2& p) {
    return p.distance(piece.getPosition()) < piece.getContentSize().width / 1.85f;
}

const DragRules kRules{&nearWideCentre,
                       100,
                       DragRules::WrongWhen::Always,
                       {DragStep::praise(), DragStep::move(0.15f), DragStep::sound("pop.mp3")},
                       255,
                       true,
                       {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, std::nullopt, {},
                        DragChoices::Cancel::Release, true}};

constexpr int kFruits = 4;
constexpr float kScale = 1.2f;
const engine::Vec2 kPlate{576, 280};
// Where a fruit of the face not shown belongs: no drop reaches it.
const engine::Vec2 kNowhere{10000, 10000};

struct Fruit {
    int face;
    // "a" to "d": the fruit's part of its face.
    char part;
    // From the plate.
    engine::Vec2 start;
};
const Fruit kPieces[] = {
    {2, 'a', {-458, 146}}, {1, 'c', {-344, 144}}, {2, 'b', {-324, -140}}, {1, 'd', {-368, -10}},
    {1, 'a', {276, 148}},  {1, 'b', {444, 140}},  {2, 'd', {386, -14}},   {2, 'c', {318, -156}},
};
// Where each part of a face lies on its outline, from the outline's centre, "a" to "d".
const engine::Vec2 kOnTheFace[2][kFruits] = {
    {{-69.6f, 91.2f}, {76.8f, 93.6f}, {7.2f, 21.6f}, {4.8f, -91.2f}},
    {{-72, 88.8f}, {76.8f, 93.6f}, {2.4f, 12}, {2.4f, -50.4f}},
};

// "face2-a.png".
std::string fruitFrame(const Fruit& fruit) {
    return Orvi_Utilities::append("face", fruit.face, std::string("-") + fruit.part + ".png");
}

}  // namespace

Orvi_Game5::Orvi_Game5() : DragGame(Orvi_Games::frame(), "qgame5.mp3", kRules) {}

void Orvi_Game5::onEnter() {
    DragGame::onEnter();
    drag().setNeeded(kFruits);
    GamePictures::add(this, "plate.png", kPlate)->setScale(kScale);
    for (const Fruit& fruit : kPieces) {
        Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1(fruitFrame(fruit));
        piece->setScale(kScale);
        piece->targetPoint = kNowhere;
        drag().add(this, piece, kPlate + fruit.start);
    }

    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const bool secondFace = store.getInt(kLastFaceKey) == 0;
    store.setInt(kLastFaceKey, secondFace ? 1 : 0);
    face_ = secondFace ? 2 : 1;
    // Above the plate, below the fruit.
    engine::Sprite* outline = GamePictures::add(this, Orvi_Utilities::append("face", face_, ".png"), kPlate);
    outline->setScale(kScale);
    for (size_t i = 0; i < std::size(kPieces); ++i)
        if (kPieces[i].face == face_)
            drag().pieces()[i]->targetPoint = outline->getPosition() + kOnTheFace[face_ - 1][kPieces[i].part - 'a'];
    addFrame({"Use these fruits to make a fruit face.", "find_matching_fruit", ""});
}
