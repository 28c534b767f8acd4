/*
 * The game is set up by drawing frames into a model picture, and played by filling the same frames
 * on the layer. A subclass calls startModel, then addFrame and drawIntoModel, then endModel, as
 * the drawing has to fall between begin and end. Each drop then goes through dropped, which finds
 * the nearest frame, lets judging see it, and takes the right or the wrong path. A frame's state
 * is kept nowhere but in its inner piece's visibility, with filled_ counting the right drops.
 */
#include "sets/numbers/ModelAndFrames.h"

#include "engine/AudioEngine.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "shell/GameOverlay.h"

namespace {

void play(const char* sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

// The profile is held by reference, so it must outlive the game; only its drag part is handed to
// the base here.
ModelAndFrames::ModelAndFrames(int gameId, const ModelAndFramesProfile& profile)
    : DragPieces(SetId::Numbers, gameId, profile.drag), profile_(profile) {}

ModelAndFrames::~ModelAndFrames() = default;

DragPiecesProfile ModelAndFrames::dragAt(float restScale, float liftScale) {
    DragPiecesProfile drag = DragPiecesProfile::numbers(restScale, liftScale);
    drag.liftSeconds = drag.restSeconds = kResizeSeconds;
    return drag;
}

engine::Sprite* ModelAndFrames::innerOf(engine::Node* frame) {
    return frame ? engine::nodeCast<engine::Sprite>(frame->getChildByTag(kInnerTag), "inner piece of a frame")
                 : nullptr;
}

bool ModelAndFrames::isFilled(engine::Node* frame) {
    engine::Sprite* inner = innerOf(frame);
    return inner && inner->isVisible();
}

void ModelAndFrames::startModel(const engine::Vec2& at, float scale) {
    const engine::Size& size = visibleSize();
    model_ = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    model_->setPosition(at);
    model_->setScale(scale);
    addChild(model_.get());
    model_->begin();
}

engine::Sprite* ModelAndFrames::addFrame(const std::string& empty, const std::string& inner, const engine::Vec2& at,
                                         int tag, float scale) {
    engine::Sprite* frame = engine::Sprite::create(empty);
    frame->setOpacity(0);
    frame->setScale(scale);
    frame->setPosition(at);
    addChild(frame, 0, tag);

    engine::Sprite* piece = engine::Sprite::create(inner);
    const engine::Size& box = frame->getContentSize();
    // The content size is unscaled and so is the child's space, so the piece stays centred at any
    // frame scale.
    piece->setPosition(box.width / 2, box.height / 2);
    frame->addChild(piece, 0, kInnerTag);

    // Must come before the piece is hidden and the frame made opaque, or the model would show an
    // empty frame instead of the piece.
    drawIntoModel(frame);
    piece->setVisible(false);
    frame->setOpacity(255);
    frames_.push_back(frame);
    return frame;
}

void ModelAndFrames::drawIntoModel(engine::Node* node) {
    if (model_) model_->visitNode(node);
}

void ModelAndFrames::endModel() {
    if (model_) model_->end();
}

void ModelAndFrames::sayName(DragPiece*) {}

void ModelAndFrames::judging(engine::Node*, DragPiece*) {}

std::vector<engine::Sprite*> ModelAndFrames::searched() const {
    // With filled frames in the search, a drop nearest to a filled one is wrong even if it also
    // touches a matching empty one.
    if (profile_.searchesFilled) return frames_;
    std::vector<engine::Sprite*> empty;
    for (engine::Sprite* frame : frames_)
        if (!isFilled(frame)) empty.push_back(frame);
    return empty;
}

bool ModelAndFrames::fits(engine::Node* frame, DragPiece* piece) const {
    engine::Sprite* inner = innerOf(frame);
    return inner && !inner->isVisible() && frame->getTag() == piece->getTag() &&
           frame->getBoundingBox().intersectsRect(piece->getBoundingBox());
}

void ModelAndFrames::dropped(DragPiece* piece, const engine::Vec2&) {
    // May be null, for instance when no frame is left to search; judging must cope with that, and
    // the drop then counts as wrong.
    engine::Sprite* nearest = DragPieces::nearest(searched(), piece->getPosition());
    judging(nearest, piece);
    if (nearest && fits(nearest, piece)) {
        rightDrop(nearest, piece);
        // Has to follow rightDrop, which may have put the piece home at scale 0, from where this
        // grows it back.
        scaleBack(piece);
    } else {
        wrongDrop(piece);
    }
    play("click.mp3");
}

void ModelAndFrames::rightDrop(engine::Sprite* frame, DragPiece* piece) {
    innerOf(frame)->setVisible(true);
    ++filled_;
    if (profile_.piecesComeBack) {
        // A resize still running would go on changing the scale set below.
        piece->stopAllActions();
        piece->setPosition(piece->startPoint);
        piece->setScale(0);
    } else {
        piece->setVisible(false);
        takeOut(piece);
    }
    play("magic.mp3");
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(frame->getPosition());
    scheduleOnOverlay(&GameOverlay::rightAnswer, profile_.reactionDelay);
    // A frame fits only while empty, so none is counted twice and the count meets the total just
    // once, at the last frame.
    if (filled_ == static_cast<int>(frames_.size())) {
        finished_ = true;
        close();
        if (overlay) overlay->preFinalAnswer();
    }
    sayName(piece);
}

// Home scales the piece back as it goes.
void ModelAndFrames::wrongDrop(DragPiece* piece) {
    glideHome(piece);
    scheduleOnOverlay(&GameOverlay::wrongAnswer, profile_.reactionDelay);
    sayName(piece);
}
