#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "shell/ColouringTapGame.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// What comes next: a short sequence on the small board with a question mark after it, read
// aloud element by element from 2.55 s after the game is shown, each element growing while its
// name is spoken, and three named answers below. The speaker asks the question only; the reading
// runs once whatever the child taps.
class Dravo_SequenceGame : public ColouringTapGame {
public:
    static constexpr int kAnswers = 3;
    static constexpr float kFirstRead = 2.55f;
    static constexpr float kReadEvery = 0.8f;

    // Speaks the name of the value the element carries as its tag.
    void playSoundForSprite(engine::Node* element);

    // In reading order.
    const std::vector<engine::Node*>& getElements() const { return elements_; }
    engine::Label* getQuestionMark() const { return questionMark_; }

    // What one such game shows and says.
    struct Sequence {
        // An answer's picture.
        std::string (*picture)(int value);
        // An answer's and an element's spoken name.
        std::string (*name)(int value);
        const char* englishTitle;
        const char* key;
        TitleFit fit;
        // An element's scale, and its scale while its name is spoken.
        float restScale;
        float grownScale;
    };

protected:
    Dravo_SequenceGame(const Sequence& sequence, std::string question);

    // The board, before everything else.
    void addBoard();
    // An element carrying its value as tag, at its place and z, read aloud after wait seconds.
    void addElement(engine::Node* element, int value, const engine::Vec2& at, int z, float wait);
    void addQuestionMark(const engine::Vec2& at, float size, float scale, int z);
    // A black text of the board in the set's font.
    static engine::Label* boardLabel(const std::string& text, float size);
    // The three answers in their places, the one at the right index right.
    void addAnswers(const std::vector<int>& values, size_t right);

    Title title() const override;

private:
    const Sequence& sequence_;
    std::vector<engine::Node*> elements_;
    engine::Label* questionMark_ = nullptr;
};
