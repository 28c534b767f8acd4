#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "shell/OverlayGame.h"
#include "shell/ScratchCover.h"

namespace engine {
class Touch;
}

// The numbers tracing games: one picture, drawn at random, shown as an outline with its name
// below; its coloured filling lies under a cover of the games' background, which the finger
// scratches off wherever it moves over the outline's box, with a pencil sound at most every
// 0.85 s. Invisible check spots sit at offsets from the picture's centre; once the brush has
// passed over every one, in any order and one per touch event, the coloured picture comes up
// over the cover, its name is spoken and the game is won. Touches after that still scratch.
// Each game is one table.
class NumbersTracing : public OverlayGame {
public:
    struct Table {
        int gameId;
        // The pictures are numbered from this one on, one row of check spots each.
        int first;
        std::vector<std::vector<engine::Vec2>> spots;
        // Outline, coloured picture and name: prefix, number, then "a.png", "b.png", "name.png".
        const char* picturePrefix;
        const char* questionText;
        const char* questionKey;
        // The spoken question: the English recording, and the one every other language has.
        const char* questionSound;
        const char* otherQuestionSound;
        // The picture's name at the end: prefix, number, ".mp3", in English and in the others.
        const char* closingPrefix;
        const char* otherClosingPrefix;
    };

    static constexpr int kColouredZ = 0;
    static constexpr int kCoverZ = 253;
    static constexpr int kColouredShownZ = 254;
    static constexpr int kOutlineZ = 255;
    static constexpr int kSpotZ = 300;
    static constexpr int kNameZ = 350;
    // The brush and the spots are one picture: the brush cuts at its own size and is measured
    // against the spots at a fifth of it.
    static constexpr const char* kSpotPicture = "ci0.png";
    static constexpr float kBrushTestScale = 0.2f;
    static constexpr float kPencilPause = 0.85f;
    static constexpr float kNameBelow = 50;

    // Takes touches, draws the picture and builds the cover, the spots and the question.
    void onEnter() override;
    void onExit() override;
    void startGameSound(float dt) override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // One step of tracing at a point of the game layer.
    void processTouch(const engine::Vec2& p);
    // Allows the pencil sound again.
    void reactivateSound(float dt);

    const Table& getTable() const { return table_; }
    int getNumber() const { return number_; }
    // The check spots not yet passed.
    const std::vector<engine::RefPtr<engine::Sprite>>& getSpots() const { return spots_; }
    engine::Sprite* getOutline() const { return outline_; }
    engine::Sprite* getColoured() const { return coloured_; }
    engine::Sprite* getName() const { return name_; }
    const ScratchCover* getCover() const { return cover_.get(); }
    bool isTraced() const { return traced_; }

protected:
    explicit NumbersTracing(const Table& table);

private:
    std::string picture(const char* suffix) const;
    engine::Sprite* addPicture(const char* suffix, const engine::Vec2& at, int z);
    void addCover();
    void addSpots();
    void traceAt(const engine::Vec2& p);
    void passSpotUnderBrush();
    void finish();

    const Table& table_;
    int number_ = 0;
    bool soundAllowed_ = false;
    bool traced_ = false;
    engine::Sprite* outline_ = nullptr;
    engine::Sprite* coloured_ = nullptr;
    engine::Sprite* name_ = nullptr;
    std::unique_ptr<ScratchCover> cover_;
    std::vector<engine::RefPtr<engine::Sprite>> spots_;
};
