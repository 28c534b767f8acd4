#include <algorithm>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "PlayHarness.h"

namespace {

using engine::Random;
using engine::Vec2;

// Where the three hosts differ.
struct HostSet {
    const char* set;
    bool sparkleAfterAFrame;
    int particleZ;
};
const HostSet kHostSets[] = {{"home", true, 500}, {"cooking", false, 0}, {"colouring", false, 0}};

class GameHostTimeline : public testing_support::PlayHarness {
protected:
    // A play scene of the set with its host, past the children's first blink so that the
    // scripted draws are the host's own.
    GameHost* begin(const char* set) {
        store().setInt("lastQuestionNumber", 0);
        store().setInt("nbRightQuestionsInRow", 0);  // a won game slides on to the next
        show(testing_support::playSet(set).scene());
        seconds(0.45);
        audio().clearRecord();
        Random::clearScripts();
        GameHost* host = playLayer()->getHost();
        // The game's question may have a part still to come on the host; the timelines start from none.
        host->unschedule(&GameHost::playScheduledSound);
        // The timelines are the host's alone: a game that draws as it plays (steam rising from a
        // pot) would take their scripted draws.
        host->removeAllChildren();
        return host;
    }
    ReactingKids& kids() { return playLayer()->getKids(); }
    bool look(int n) {
        return shows(kids().getBoy(), "boy" + std::to_string(n) + ".png") &&
               shows(kids().getGirl(), "girl" + std::to_string(n) + ".png");
    }
    std::vector<engine::ParticleSystem*> stampsOnLayer() {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : playLayer()->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(p);
        return found;
    }
};

TEST_F(GameHostTimeline, ARightAnswerSparklesThenPraisesAndShowsTheHappyLookFor1_5s) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        Random::scriptArc4({3});
        host->rightAnswer(1);
        EXPECT_EQ(effects(), std::vector<std::string>{"magic.mp3"});
        seconds(0.45);
        EXPECT_TRUE(look(1));
        EXPECT_EQ(effects().size(), 1u);
        seconds(0.1);
        EXPECT_TRUE(look(2));
        EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "correct_4.mp3"}));
        seconds(1.4);
        EXPECT_TRUE(look(2));
        seconds(0.1);
        EXPECT_TRUE(look(1));
        EXPECT_FALSE(host->isFinished());
    }
}

TEST_F(GameHostTimeline, ARightAndTheFinalAnswerInOneTouchGoStraightToTheWonLook) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        PlayLayer* layer = playLayer();
        Random::scriptArc4({3, 1});  // the praise, then the cheer
        host->rightAnswer(1);
        layer->schedule(&PlayLayer::nextQuestion, PlayLayer::kNextAfterWin);
        host->finalAnswer(1);
        EXPECT_TRUE(host->isFinished());
        EXPECT_EQ(effects().size(), h.sparkleAfterAFrame ? 1u : 2u);
        frames(1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "magic.mp3"}));

        seconds(0.55);
        EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "magic.mp3", "correct_4.mp3"}));
        EXPECT_TRUE(look(1));
        EXPECT_TRUE(stampsOnLayer().empty());
        seconds(0.5);
        EXPECT_TRUE(look(1));
        EXPECT_EQ(kids().getBoy()->numberOfRunningActions(), 0u);

        seconds(0.1);
        EXPECT_TRUE(look(3));
        EXPECT_EQ(effects().back(), "happy2.mp3");
        const std::vector<engine::ParticleSystem*> stamps = stampsOnLayer();
        ASSERT_EQ(stamps.size(), 2u);
        EXPECT_EQ(stamps[0]->getZOrder(), 0);
        // Where the children stood when they began to jump.
        EXPECT_EQ(stamps[0]->getPosition(), Vec2(1062, 110));
        EXPECT_EQ(stamps[1]->getPosition(), Vec2(94, 110));
        EXPECT_EQ(kids().getBoy()->numberOfRunningActions(), 1u);
        EXPECT_EQ(kids().getGirl()->numberOfRunningActions(), 1u);
        seconds(0.35);
        EXPECT_GT(kids().getBoy()->getPositionY(), stamps[0]->getPositionY());

        seconds(1.85);
        EXPECT_TRUE(look(3));
        EXPECT_EQ(slide(), nullptr);
        seconds(0.2);
        EXPECT_NE(slide(), nullptr);
        seconds(0.55);
    }
}

TEST_F(GameHostTimeline, AWrongAnswerAfterTheWinKeepsItsLookForAResetDoesNothingOnceWon) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        Random::scriptArc4({0, 2, 2});  // a correction, the cheer, a second correction
        host->wrongAnswer(1);
        EXPECT_EQ(effects(), std::vector<std::string>{"wrong_1.mp3"});
        EXPECT_TRUE(look(4));
        seconds(0.2);
        host->finalAnswer(1);
        // The correction's reset is dropped: the sad look stays until the won one.
        seconds(1.05);
        EXPECT_TRUE(look(4));
        seconds(0.1);
        EXPECT_TRUE(look(3));
        EXPECT_EQ(effects().back(), "happy3.mp3");
        host->wrongAnswer(1);
        EXPECT_EQ(effects().back(), "wrong_3.mp3");
        EXPECT_TRUE(look(4));
        seconds(1.6);
        EXPECT_TRUE(look(4));
    }
}

TEST_F(GameHostTimeline, ALaggedWrongAnswerComes0_7sLaterAndNotOnceWon) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        Random::scriptArc4({1});
        host->wrongAnswerLag(1);
        seconds(0.65);
        EXPECT_TRUE(effects().empty());
        EXPECT_TRUE(look(1));
        seconds(0.1);
        EXPECT_EQ(effects(), std::vector<std::string>{"wrong_2.mp3"});
        EXPECT_TRUE(look(4));

        host->finalAnswer(1);
        host->wrongAnswerLag(1);
        seconds(2);
        const std::vector<std::string> heard = effects();
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& s) { return s.rfind("wrong_", 0) == 0; }),
                  1);
        EXPECT_TRUE(look(3));
    }
}

TEST_F(GameHostTimeline, ASecondPlaySoundReplacesThePendingOneAndKeepsItsTime) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        host->playSound("tap.mp3", 0.4f, "first.mp3");
        EXPECT_EQ(effects(), std::vector<std::string>{"tap.mp3"});
        EXPECT_EQ(host->getPendingSound(), "first.mp3");
        seconds(0.2);
        host->playSound("", 0.4f, "second.mp3");
        EXPECT_EQ(effects(), std::vector<std::string>{"tap.mp3"});
        seconds(0.15);
        EXPECT_EQ(effects().size(), 1u);
        seconds(0.1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"tap.mp3", "second.mp3"}));
        seconds(1);
        EXPECT_EQ(effects().size(), 2u);
        host->playSound("now.mp3", 0.4f, "");
        seconds(1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"tap.mp3", "second.mp3", "now.mp3"}));
    }
}

TEST_F(GameHostTimeline, StarsBurstAtTheItemAboveOrAmongTheGamesPictures) {
    for (const HostSet& h : kHostSets) {
        SCOPED_TRACE(h.set);
        GameHost* host = begin(h.set);
        engine::Node* items = engine::Node::create();
        host->addChild(items);
        engine::Node* item = engine::Node::create();
        item->setPosition(300, 200);
        items->addChild(item);
        host->particle(item);
        engine::ParticleSystem* stars = nullptr;
        for (engine::Node* child : host->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) stars = p;
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->getPosition(), Vec2(300, 200));
        EXPECT_EQ(stars->getZOrder(), h.particleZ);
        EXPECT_TRUE(stars->isAutoRemoveOnFinish());
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(GameHostTimeline, OutsideEnglishThreePrefixedPraisesAndNeverTheThirdCheer) {
    struct Case {
        const char* language;
        std::vector<uint32_t> draws;  // praise, correction, cheer
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"en", {4, 2, 2}, {"correct_5.mp3", "wrong_3.mp3", "happy3.mp3"}},
        {"fr", {4, 2, 2, 2, 4}, {"fr_correct_2.mp3", "fr_wrong_3.mp3", "happy5.mp3"}},
        {"ko", {2, 0, 2, 0}, {"ko_correct_3.mp3", "ko_wrong_1.mp3", "happy1.mp3"}},
    };
    for (const HostSet& h : kHostSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(h.set) + " " + c.language);
            useLanguage(c.language);
            GameHost* host = begin(h.set);
            Random::scriptArc4(c.draws);
            host->rightAnswer(1);
            seconds(0.55);
            host->wrongAnswer(1);
            host->finalAnswer(1);
            seconds(1.15);
            std::vector<std::string> voices;
            for (const std::string& sound : effects())
                if (sound != "magic.mp3") voices.push_back(sound);
            EXPECT_EQ(voices, c.heard);
            EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        }
    }
}

TEST_F(GameHostTimeline, ACheerThatCannotBeDrawnOutsideEnglishIsTheFirst) {
    useLanguage("fr");
    GameHost* host = begin("home");
    Random::scriptArc4(std::vector<uint32_t>(DrawAgain::kMostDraws + 1, 2));
    host->finalAnswer(1);
    seconds(1.15);
    EXPECT_EQ(effects().back(), "happy1.mp3");
    EXPECT_EQ(logs().count("KidsVoices cheer: no fitting draw"), 1u);
}

}  // namespace
