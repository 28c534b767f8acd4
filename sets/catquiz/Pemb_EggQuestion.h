#pragma once
#include <array>
#include <vector>

#include "engine/Geometry.h"
#include "sets/catquiz/Pemb_Question.h"

// What the two egg questions differ in: the column or the row, its words and sounds, where the
// eggs stand and which random stream picks the asked position.
struct EggQuestionProfile {
    struct Layout {
        float scale;
        std::vector<engine::Vec2> positions;  // from index 0, the top or left egg
    };
    struct Words {
        const char* englishWords;  // after "Touch "
        const char* textKey;
        const char* englishSound;
        const char* sound;  // spoken in the other languages, after the language code
    };
    enum class Stream { Arc4, Rand };

    std::array<Layout, 3> layouts;  // by difficulty
    std::array<Words, 3> words;     // by position word: top or left, middle, bottom or right
    int menuZ;
    Stream stream;
};

// The egg questions: two, three or five eggs in a column or a row, and the child touches the
// top, middle or bottom one (or left, middle, right). The right egg changes picture and sparkles.
class Pemb_EggQuestion : public Pemb_Question {
public:
    enum PositionWord { First = 0, Middle = 1, Last = 2 };
    static constexpr const char* kEggFrame = "s16.png";
    static constexpr const char* kRightEggFrame = "s16_1.png";
    // Two parts in English: the hatching sound, then the position 0.8 s later.
    static constexpr float kSecondPartDelay = 0.8f;

    // The eggs' action.
    void answer(engine::Ref* egg);
    // The spoken question: the action of the speaker button and of the question timer.
    void askQuestion(float dt);

    void onEnter() override;

    int getTarget() const { return target_; }
    int getPositionWord() const { return positionWord_; }

protected:
    explicit Pemb_EggQuestion(const EggQuestionProfile& profile) : profile_(profile) {}

private:
    int drawPositionWord() const;
    static int targetFor(int positionWord, int difficulty);
    void addEggs();

    const EggQuestionProfile& profile_;
    int target_ = 0;
    int positionWord_ = 0;
};
