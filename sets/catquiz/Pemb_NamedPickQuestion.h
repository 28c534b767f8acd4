#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "sets/catquiz/Pemb_Question.h"
#include "shell/LanguageDelays.h"

// What the named-pick questions differ in as data.
struct NamedPickProfile {
    struct Layout {
        int cards;
        int columns;
        float across;
        float down;
        float scale;
        engine::Vec2 first;  // the card in slot 0
    };
    enum class Click { Never, WhileAccepting, Always };

    std::array<Layout, 3> layouts;  // by difficulty
    const char* prompt;             // the first part in the other languages, through the localised sounds
    LanguageDelays delays;          // from that prompt to the name
    Click click;
    // Whether the base fades the cards after the right answer.
    bool fadedByBase;
};

// The questions that name one card of a grid and let the child pick it: the target slot, the
// deal, the two-part spoken question (a prompt, then the name after a per-language delay), the
// right tap that lets the card speak and hands over to the base's win, and the wrong tap that
// names the tapped card and says the wrong voice 1 s later unless a right tap comes first.
class Pemb_NamedPickQuestion : public Pemb_Question {
public:
    static constexpr int kMostCards = 12;
    static constexpr int kCardZ = 5;
    static constexpr int kStarZ = 255;
    static constexpr float kWinAfter = 1.2f;
    static constexpr float kMagicAfter = 0.01f;
    static constexpr float kNoAfter = 1.0f;

    // The English first part: its sound and the wait before the name.
    struct Prompt {
        std::string sound;
        float seconds;
    };

    // The waits after the localised "choose.mp3", which the colour and shape questions share.
    static LanguageDelays chooseDelays();

    void touchCard(engine::Ref* sender);
    void askQuestion(float dt);

    void onEnter() override;
    void onExit() override;

    int getCardCount() const { return cardCount_; }
    int getTargetSlot() const { return targetSlot_; }
    int getTitleVariant() const { return titleVariant_; }
    bool isSecondPartPending() const { return questionPhase_; }
    Pemb_Card* cardAt(int slot) const;
    Pemb_Card* targetCard() const { return cardAt(targetSlot_); }

protected:
    explicit Pemb_NamedPickQuestion(const NamedPickProfile& profile) : profile_(profile) {}

    // The numbers the slots show, slot by slot.
    virtual std::vector<int> deal(int cards, int difficulty) = 0;
    virtual std::string frameFor(int number) const = 0;
    virtual std::string soundFor(int number) const = 0;
    // Extra fields a card of the type keeps.
    virtual void dress(Pemb_Card*) const {}
    virtual int drawVariant() const = 0;
    virtual std::string englishTitle(int number, int variant) const = 0;
    virtual std::string tableTitle(int number) const = 0;
    virtual Prompt englishPrompt(int variant) const = 0;
    // How the right card shows it was found, before the cat and the card's name.
    virtual void showRight(Pemb_Card* card);

    // Distinct numbers from lowest to lowest + range - 1, one per card, each dropped on a random
    // free slot; bounded draws, numbers may repeat only when the pool is too small (logged).
    static std::vector<int> scatter(int cards, int lowest, int range);

private:
    const NamedPickProfile::Layout& layout() const;
    void addCards(const std::vector<int>& numbers);
    void rightTap(Pemb_Card* card);
    void wrongTap(Pemb_Card* card);
    void cheerCat();

    const NamedPickProfile& profile_;
    std::array<engine::RefPtr<Pemb_Card>, kMostCards> slots_;
    int cardCount_ = 0;
    int targetSlot_ = 0;
    int titleVariant_ = 0;
};
