#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/DragPieces.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// What a model-and-frames game differs in.
struct ModelAndFramesProfile {
    DragPiecesProfile drag;
    // The nearest frame of a drop is sought among every frame, filled or not; otherwise among
    // the frames still empty.
    bool searchesFilled;
    // A piece dropped right jumps home at scale 0 and grows back, to be used again; otherwise it
    // is used up (hidden, out of play).
    bool piecesComeBack;
    // How long the overlay waits before it reacts to a drop.
    float reactionDelay;
};

// A numbers game where the child copies a model: the model is a picture of the visible area
// into which each frame is drawn once, at opacity 0 with its inner piece showing, so only the
// piece lands on the model (opacity does not cascade); then the inner piece is hidden and the
// frame shown. A frame is tagged with what belongs in it and holds its inner piece, tagged
// kInnerTag, at the centre of its content. A released piece belongs to the frame nearest to it
// (the distance cut to a whole number, the first of the smallest winning); the drop is right
// when the two boxes meet, the tags match and that frame is still empty. Filling every frame
// ends the game and closes the touches.
class ModelAndFrames : public DragPieces {
public:
    static constexpr int kInnerTag = 10;
    // How long a piece takes to grow when taken and to shrink back.
    static constexpr float kResizeSeconds = 0.2f;

    // The numbers drag with the pieces resting at one scale and lifted to another.
    static DragPiecesProfile dragAt(float restScale, float liftScale);

    // The frame's inner piece, looked up inside that frame only; null (logged) when it has none
    // or it is no picture.
    static engine::Sprite* innerOf(engine::Node* frame);
    static bool isFilled(engine::Node* frame);

    ~ModelAndFrames() override;

    engine::RenderTexture* getModel() const { return model_.get(); }
    // Every frame in the order it was made.
    const std::vector<engine::Sprite*>& getFrames() const { return frames_; }
    int getFilled() const { return filled_; }
    bool isFinished() const { return finished_; }

protected:
    ModelAndFrames(int gameId, const ModelAndFramesProfile& profile);

    // The model picture, W by H, placed and scaled; drawing into it starts.
    void startModel(const engine::Vec2& at, float scale);
    // A frame of the empty picture at the scale, holding the inner picture (which scales with
    // it), at the place with the tag; drawn into the model and then shown empty.
    engine::Sprite* addFrame(const std::string& empty, const std::string& inner, const engine::Vec2& at, int tag,
                             float scale);
    // A picture of the layer that the model shows too.
    void drawIntoModel(engine::Node* node);
    void endModel();

    // The piece's name, said on every drop; nothing by default.
    virtual void sayName(DragPiece* piece);
    // The drop is about to be judged against the frame nearest to it.
    virtual void judging(engine::Node* nearest, DragPiece* piece);

private:
    void dropped(DragPiece* piece, const engine::Vec2& p) override;
    std::vector<engine::Sprite*> searched() const;
    bool fits(engine::Node* frame, DragPiece* piece) const;
    void rightDrop(engine::Sprite* frame, DragPiece* piece);
    void wrongDrop(DragPiece* piece);

    const ModelAndFramesProfile& profile_;
    engine::RefPtr<engine::RenderTexture> model_;
    std::vector<engine::Sprite*> frames_;
    int filled_ = 0;
    bool finished_ = false;
};
