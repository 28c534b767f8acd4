#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/party/Talo_Game.h"
#include "shell/DragPieces.h"
#include "shell/OverlayHarness.h"
#include "shell/TapAnswers.h"

namespace testing_support {

// A party game under a recording party overlay, made after its draws are scripted, with a clock
// that notes each sound and each step of the chain by the time it came.
class PartyGameHarness : public OverlayHarness {
protected:
    static constexpr double kFrame = 1.0 / 60;

    struct Heard {
        std::string sound;  // the overlay's voices by kind, the chain's next step as "next game"
        double at;          // seconds after the listening started
    };

    void pictures(std::initializer_list<std::string> names, engine::Size size) {
        for (const std::string& name : names) engine::TextureCache::shared().addVirtual(name, size);
    }
    void numberedPictures(const std::string& before, int first, int last, const std::string& after,
                          engine::Size size) {
        for (int n = first; n <= last; ++n)
            engine::TextureCache::shared().addVirtual(before + std::to_string(n) + after, size);
    }

    template <class Game>
    Game* play(const std::vector<uint32_t>& draws) {
        Game* game = playScripted<Game>(draws, Talo_Game::profile());
        startListening();
        return game;
    }

    // The same once its question has been asked (its later parts taking `spoken` seconds),
    // listening from then on.
    template <class Game>
    Game* playAsked(const std::vector<uint32_t>& draws, double spoken = 0) {
        Game* game = play<Game>(draws);
        listen(OverlayGame::kQuestionDelay + spoken);
        startListening();
        return game;
    }

    // The overlay's voices by kind, every other sound by name.
    static std::string kindOf(const std::string& sound) {
        // Past a language's "fr_".
        const size_t plain = sound.size() > 3 && sound[2] == '_' ? 3 : 0;
        if (sound.compare(plain, 8, "correct_") == 0) return "praise";
        if (sound.compare(plain, 6, "wrong_") == 0) return "correction";
        if (sound.rfind("happy", 0) == 0) return "cheer";
        return sound;
    }

    // Taps the middle of a node and listens from the moment the finger lifts.
    void tapAndListen(engine::Node* node, double seconds) {
        const engine::Size& size = node->getContentSize();
        touchBegin(0, node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
        startListening();
        touchEnd(0);
        listen(seconds);
    }
    // Takes a piece at its centre, carries it so that its centre is at `to`, and listens from the
    // moment the finger lifts.
    void dropAndListen(engine::Node* piece, const engine::Vec2& to, double seconds) {
        press(1, piece->getPosition());
        moveTo(1, to);
        startListening();
        touchEnd(1);
        listen(seconds);
    }
    // A tap on the running clock: the finger lifts a frame after it pressed.
    void tapWhileListening(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        touchBegin(0, node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        listen(kFrame);
        touchEnd(0);
    }
    // From now on the clock counts from 0 and only what comes is noted.
    void startListening() {
        mark_ = audio().record().size();
        chainMark_ = chainCalls.size();
        frame_ = 0;
        heard.clear();
    }
    // Runs the clock on, noting what comes.
    void listen(double seconds) {
        note();
        const int n = static_cast<int>(std::ceil(seconds * 60 - 1e-6));
        for (int i = 0; i < n; ++i) {
            frames(1);
            ++frame_;
            note();
        }
    }
    // Each expected sound at its time, give or take a frame, and nothing else.
    void expectHeard(const std::vector<Heard>& expected) {
        note();
        ASSERT_EQ(heard.size(), expected.size()) << describe();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].sound, expected[i].sound) << i << describe();
            EXPECT_NEAR(heard[i].at, expected[i].at, 1.5 * kFrame) << expected[i].sound;
        }
    }
    std::string describe() const {
        std::string out = "\nheard:";
        for (const Heard& h : heard) out += " " + h.sound + "@" + std::to_string(h.at);
        return out;
    }

    // The game just shown asks its one-sound question: its label, the sound half a second after
    // the show and again at once from the speaker.
    void expectQuestion(const std::string& text, const std::string& sound) {
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(), text);
        listen(1);
        tapWhileListening(overlay()->getSpeakerButton());
        listen(0.5);
        expectHeard({{sound, 0.5}, {sound, 1.0}});
    }

    static std::vector<engine::MenuItem*> rightItems(const TapAnswers& answers) {
        std::vector<engine::MenuItem*> out;
        for (engine::MenuItem* item : answers.items())
            if (answers.isRight(item)) out.push_back(item);
        return out;
    }
    static std::vector<engine::MenuItem*> wrongItems(const TapAnswers& answers) {
        std::vector<engine::MenuItem*> out;
        for (engine::MenuItem* item : answers.items())
            if (!answers.isRight(item)) out.push_back(item);
        return out;
    }
    static std::string pictureOf(engine::Node* node) {
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) node = item->getNormalImage();
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }

    // The tags of a drag game's pieces, in list order.
    static std::vector<int> tags(const DragPieces* game) {
        std::vector<int> out;
        for (const auto& piece : game->pieces()) out.push_back(piece->getTag());
        return out;
    }

    // The places of the visible ones.
    static std::vector<int> visibleIndexes(const std::vector<engine::Sprite*>& sprites) {
        std::vector<int> out;
        for (size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i]->isVisible()) out.push_back(static_cast<int>(i));
        return out;
    }

    std::vector<Heard> heard;

private:
    void note() {
        const double at = frame_ * kFrame;
        const auto& rec = audio().record();
        if (mark_ > rec.size()) mark_ = 0;  // the record was cleared
        for (; mark_ < rec.size(); ++mark_)
            if (rec[mark_].op == "playEffect") heard.push_back({kindOf(rec[mark_].asked), at});
        for (; chainMark_ < chainCalls.size(); ++chainMark_) heard.push_back({"next game", at});
    }
    size_t mark_ = 0;
    size_t chainMark_ = 0;
    int frame_ = 0;
};

// A party counting game with its number buttons (getNumbers).
template <class Game>
class NumberGameHarness : public PartyGameHarness {
protected:
    static const TapAnswers& answers(Game* game) { return game->getNumbers().getAnswers(); }
    static engine::MenuItem* right(Game* game) { return firstAnswer(answers(game), true); }
    static engine::MenuItem* button(Game* game, int number) {
        for (engine::MenuItem* item : answers(game).items())
            if (item->getTag() == number) return item;
        return nullptr;
    }
};

}  // namespace testing_support
