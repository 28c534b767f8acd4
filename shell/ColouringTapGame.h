#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "shell/GameFrame.h"
#include "shell/TapAnswers.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine
class AnswerItem;
class ColouringTapGame;
class LanguageDelays;

// What the set that colours its finds gives its tap games.
struct ColouringTapProfile {
    const GameFrameProfile& frame;
    // A new answer item of the set's own class from its two pictures, tapped through the game's
    // answer().
    AnswerItem* (*makeItem)(engine::Node* normal, engine::Node* selected, ColouringTapGame* game);
    // The colour of the crayon that is active now, asked of the play layer that holds the game.
    engine::Color3B (*activeColour)(ColouringTapGame* game);
};

// A find-and-colour game: answer items, each over a hidden fill sprite of its picture ("f-" and
// the item's frame) that a right tap shows in the colour of the crayon active at that tap. A
// wrong tap names the item (named games) and brings the host's correction, 0.7 s later or at
// once as the game's rules say; the item stays tappable. A right tap sparkles, sounds a pencil,
// names the item 0.4 s later (named games), praises, disables and paints the item, sparkles
// again, and the last one needed wins. From then on no tap does anything; the speaker keeps
// asking.
class ColouringTapGame : public GameFrame {
public:
    static constexpr float kNameAfterPencil = 0.4f;
    static constexpr int kPencils = 5;

    // Whether a tap speaks the item's name.
    enum class Naming { Named, Silent };
    // When a wrong tap's correction comes: at once, or 0.7 s later (after the name, if any).
    enum class Correction { AtOnce, Lagged };
    // What one game differs in beside its pictures.
    struct Rules {
        int needed;
        Naming naming;
        Correction correction;
        TitleFit fit;
    };

    // The action of every answer item; a game that judges its taps otherwise has its own.
    virtual void answer(engine::Ref* sender);

    const TapAnswers& getAnswers() const { return answers_; }
    const Rules& getRules() const { return rules_; }

protected:
    ColouringTapGame(const ColouringTapProfile& profile, const Rules& rules, std::string question);

    // The choices and items, then the frame: the title, the speaker and the question (unless the
    // game asked already).
    void onEnter() override;
    // Draws the game's choices and adds its items (addItem) and other pictures.
    virtual void addItems() = 0;
    // The title's texts; its fit comes from the rules.
    virtual Title title() const = 0;
    // The last right tap: by default the end of the game.
    virtual void won();

    // An item showing the frame at a place and scale, over its fill at the same place and scale,
    // each alone in a menu at the game's origin after its fill.
    AnswerItem* addItem(const std::string& frame, const engine::Vec2& at, float scale, bool right,
                        const std::string& soundName = "");
    // The question now and the name after the language's delay, through the host; English (the
    // stored "EN") waits the table's default, and a language without a row too, logged once.
    void askWithName(const LanguageDelays& delays, const std::string& name);
    // The question now, while the game builds its items; the frame then does not ask again.
    void askBeforeItems();

    // The tapped answer item; null, logged, for anything else.
    AnswerItem* answerItem(engine::Ref* sender) const;
    // One of the five pencil sounds, under its plain name.
    void playPencil();
    // The item's fill shown in the active crayon's colour.
    void paint(AnswerItem* item);

private:
    void wrongTap(engine::MenuItem* item);
    void rightTap(engine::MenuItem* item, const TapAnswers::Find& find);

    const ColouringTapProfile& profile_;
    const Rules rules_;
    TapAnswers answers_;
    bool missingFillLogged_ = false;
    bool missingDelayLogged_ = false;
    bool asked_ = false;
};
