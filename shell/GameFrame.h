#pragma once
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/SetServices.h"

namespace engine {
class Label;
class Ref;
class Touch;
}  // namespace engine
class GameHost;
class MenuItemSpriteScale;
class PlayLayer;

// What one set's games differ in within their frame.
struct GameFrameProfile {
    // The services whose text table and font the title takes.
    SetId services;
    // Draw order of the title among the game's pictures.
    int titleZ;
};

// The base of a game that a GameHost holds inside a play layer: its title and speaker button,
// kept to the window's top edge whatever margins the screen fitting leaves, its spoken question,
// its touches in design units, and the end of a won game (the play layer's next step 3.5 s later
// and the host's final answer). A game builds the parts it needs, in its own order, when shown.
class GameFrame : public engine::Layer {
public:
    static constexpr float kTitleX = 576;
    // The title's and the speaker's distance from the window's top edge, and the speaker's from
    // its right edge, in design units.
    static constexpr float kFromEdge = 43;
    static constexpr float kTitleSize = 40;
    static constexpr float kTitleWidth = 830;
    static constexpr float kSpeakerScale = 0.7f;
    static constexpr const char* kSpeakerPicture = "bt_Speaker.png";

    // Which languages shrink a title wider than kTitleWidth.
    enum class TitleFit { Always, OutsideEnglish };
    struct Title {
        // Shown when "EN" is true.
        std::string english;
        // The set's text otherwise.
        std::string key;
        // Put in for "XXXX" in the set's text; empty: the text as it stands.
        std::string word;
        TitleFit fit = TitleFit::Always;
    };

    // The speaker's action and the question when the game is shown: the question sound through
    // the localised sounds, over whatever is playing.
    virtual void askQuestion();

    // A touch in design units of the play layer that holds the game.
    engine::Vec2 designPoint(const engine::Touch* touch);

    engine::Label* getTitleLabel() const { return title_; }
    MenuItemSpriteScale* getSpeakerButton() const { return speaker_; }
    const std::string& getQuestion() const { return question_; }

    // The stored "EN".
    static bool english();

protected:
    GameFrame(const GameFrameProfile& profile, std::string question);

    // The title, the speaker button, then the question, the usual order of the frame.
    void addFrame(const Title& title);
    engine::Label* addTitle(const Title& title);
    MenuItemSpriteScale* addSpeaker();
    // Targeted touches at priority 1, swallowing what the game claims, from now until it leaves.
    void takeTouches();
    // The question sound now, then a later sound after delay seconds, through the host.
    void askInTwoParts(float delay, const std::string& later);
    // The last right answer: the play layer's next step 3.5 s later, and the host's final answer.
    void finishGame();

    // A game whose question depends on the language picks it before it is shown.
    void setQuestion(std::string question) { question_ = std::move(question); }

    GameHost* host();
    PlayLayer* playLayer();

private:
    void speakerTapped(engine::Ref* sender);
    std::string titleText(const Title& title) const;
    // The window's margins around the design area, in design units.
    engine::Vec2 margins();

    const GameFrameProfile& profile_;
    std::string question_;
    engine::Label* title_ = nullptr;
    MenuItemSpriteScale* speaker_ = nullptr;
};
