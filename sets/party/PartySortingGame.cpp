/*
 * Deals a sorting game and judges each drop until no piece is left. The constructor draws three
 * kinds, lays the pieces and stands the holders; a kind is stored as the tag of both, and
 * comparing tags decides a match. Each release arrives in dropped(), which sends the piece home or
 * passes it to rightDrop(). That one counts down left_ and finishes the game at zero.
 */
#include "sets/party/PartySortingGame.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/DrawAgain.h"
#include "shell/GameOverlay.h"
#include "sets/party/Talo_Utilities.h"

namespace {

int drawKind() {
    return static_cast<int>(engine::Random::arc4random() % PartySortingGame::kKinds) + 1;
}

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

PartySortingGame::PartySortingGame(const PartySortingProfile& profile)
    : DragPieces(SetId::Party, profile.gameId, profile.drag), profile_(profile) {
    const std::vector<int> kinds = DrawAgain::distinct(kShown, &drawKind, 1, kKinds, profile.what);
    std::copy(kinds.begin(), kinds.end(), kinds_.begin());
    // The holders show the pieces' kinds, each once, in an order of their own.
    const auto shown = [this](int kind) { return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end(); };
    // Only kinds already in kinds_ are accepted, so that array must be filled first. If it holds
    // 2, 5 and 7, the holders may show 7, 2, 5.
    const std::vector<int> holderKinds = DrawAgain::distinct(kShown, &drawKind, shown, 1, kKinds, profile.what);

    const engine::Size& visible = visibleSize();
    for (size_t k = 0; k < profile.places.size(); ++k) {
        // The kinds repeat every three places: pieces 0, 3 and 6 share the first kind. Equal
        // numbers of each need a count of places that divides by three.
        const int kind = kinds_[k % kShown];
        const engine::Vec2& place = profile.places[k];
        DragPiece* piece = addPiece(Talo_Utilities::append(profile.piecePicture, kind, ".png"),
                                    engine::Vec2(visible.width / 2 + place.x, visible.height - place.y), kind);
        piece->setScale(profile.drag.restScale);
    }
    left_ = static_cast<int>(profile.places.size());

    // On a width of 1024 the holders stand at 257, 507 and 757.
    const float x0 = std::trunc(visible.width / 2 - kHoldersFromMiddle);
    for (size_t j = 0; j < holderKinds.size(); ++j) {
        engine::Sprite* holder =
            engine::Sprite::create(Talo_Utilities::append(profile.holderPicture, holderKinds[j], ".png"));
        holder->setPosition(x0 + kHolderStep * static_cast<float>(j),
                            holder->getContentSize().height / 2 + kHolderAboveHalf);
        addChild(holder, 0, holderKinds[j]);
        holders_.push_back(holder);
    }
}

void PartySortingGame::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(profile_.question, profile_.key);
}

void PartySortingGame::startGameSound(float) {
    play(Talo_Utilities::isEng() ? profile_.englishQuestion : Talo_Utilities::localizedSound(profile_.otherQuestion));
}

void PartySortingGame::dropped(DragPiece* piece, const engine::Vec2&) {
    engine::Sprite* holder = nearest(holders_, piece->getPosition());
    // Tested before anything is said or judged, so a tap costs no correction, even on a piece
    // lying close to a holder.
    if (piece->getPosition().distance(piece->startPoint) < kTapDistance) {
        glideHome(piece);
        return;
    }
    const std::string name = profile_.pieceName(piece->getTag());
    if (!name.empty()) play(name);
    // The nearest holder must both match in kind and touch the piece. Touching a matching holder
    // while another one is nearer counts as wrong.
    if (holder && holder->getTag() == piece->getTag() &&
        overlaps(*holder, *piece)) {
        rightDrop(piece, holder);
    } else {
        glideHome(piece);
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    }
    play("click.mp3");
}

void PartySortingGame::rightDrop(DragPiece* piece, engine::Sprite* holder) {
    takeOut(piece);
    // Runs beside the scale back to rest, which ends first: the piece is gone when this ends.
    piece->runAction(engine::ScaleTo::create(kGoneSeconds, 0));
    scaleBack(piece);
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    GameOverlay* overlay = getOverlay();
    play("magic.mp3");
    // Earlier drops sparkle at the piece and stop here; the last one sparkles at its holder and
    // starts the ending.
    if (--left_ > 0) {
        if (overlay) overlay->particle(piece->getPosition());
        return;
    }
    if (overlay) {
        overlay->particle(holder->getPosition());
        overlay->preFinalAnswer();
    }
}
