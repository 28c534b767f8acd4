/*
 * Checks the behaviour that all quiz questions share: praise and blame, the cat, fading cards, the
 * speaker, the stored difficulty and leaving early. Some tests play the egg question as a user
 * would; others lay a bare probe over it and call the outcome methods directly. The clock moves
 * only when a test asks, so timelines are checked by adding up waits. Scripted draws are set after
 * the question is on show, just before the call that uses them, because starting a quiz may draw
 * too.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/ActionsInterval.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Card.h"

namespace {

using engine::Random;
using engine::Vec2;

// A question of no type of its own: three cards in the card list and the base's outcomes.
class ProbeQuestion : public Pemb_Question {
public:
    // Three cards give fadeCards a chosen card with another on either side.
    static constexpr int kCards = 3;

    // The object is autoreleased, so it must be added to a parent or retained before the pool is
    // drained.
    static ProbeQuestion* create() { return engine::makeAutoreleased<ProbeQuestion>(); }

    // The base enters first, then the probe adds its parts. Cards stand at x 300, 500 and 700,
    // each in its own menu at the origin, and addCard enters them in the list that fadeCards works
    // on.
    void onEnter() override {
        Pemb_Question::onEnter();
        for (int i = 0; i < kCards; ++i) {
            Pemb_Card* card =
                Pemb_Card::cardWithSprite(engine::Sprite::create("card.png"),
                                          engine::Sprite::create("card_pressed.png"), this, &ProbeQuestion::tapped);
            // Set before the card is added to the tree, because a card takes its rest scale when
            // it is shown and ignores later changes.
            card->setScale(0.7f);
            card->setPosition(300 + 200 * i, 300);
            engine::Menu* menu = engine::Menu::create({card});
            menu->setPosition(0, 0);
            addChild(menu, 5);
            addCard(card);
        }
        addTitle("Probe", "probe");
        addSpeaker(&ProbeQuestion::ask);
    }
    void tapped(engine::Ref*) { ++taps; }
    void ask(float) { ++asked; }
    // This and the next method give tests access to state that a real question would set for
    // itself.
    void silencePraise() { praiseSilenced_ = true; }
    void choose(engine::Node* card) { chosenCard_ = card; }
    // Valid for 0 to 2 while the probe is on show. The list is filled on entering and emptied on
    // leaving.
    Pemb_Card* card(int i) const { return getCards()[static_cast<size_t>(i)].get(); }

    int taps = 0;
    int asked = 0;
};

// Tests either use the quiz's own question or call showProbe, which starts a fresh quiz each time
// and so also resets state between cases of a loop.
class Question : public testing_support::QuizHarness {
protected:
    void SetUp() override {
        QuizHarness::SetUp();
        // With only type 1 switched on, the quiz shows the egg question and tests can rely on its
        // eggs.
        switchOnly({1});
    }
    // A probe on the quiz's current background, above the question on show.
    ProbeQuestion* showProbe() {
        // The quiz keeps running below the probe, so the probe's right answer can move it on. The
        // wait and the cleared record keep the egg question's sounds out of the checks.
        startQuiz();
        probe = ProbeQuestion::create();
        quiz()->getInnerLayer()->addChild(probe, 1000);
        seconds(1.5);  // past the egg question's own words
        audio().clearRecord();
        return probe;
    }
    std::string catFrame(const Pemb_Question* q) const {
        // Compares frame objects, not names, which relies on the cache handing out the same object
        // for a name. Anything but Cat1 to Cat7 gives a text that no check expects.
        engine::SpriteFrame* shown = q->getCat()->getSpriteFrame();
        for (int n = 1; n <= 7; ++n)
            if (shown == frameNamed("Cat" + std::to_string(n) + ".png")) return "Cat" + std::to_string(n) + ".png";
        return "(other)";
    }
    // Puts a finger on the centre of the card and leaves it there; the test has to end the touch
    // itself. The conversion applies the card's scale, so the unscaled size is right here.
    void pressCard(Pemb_Card* card) {
        const engine::Size& size = card->getContentSize();
        touchBegin(0, card->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    }

    ProbeQuestion* probe = nullptr;
};

// ---- The right answer's timeline --------------------------------------------------------------

TEST_F(Question, ARightAnswerPraisesSlidesTheCatDownAndMovesOnAfterThreeSeconds) {
    // Follows one right answer over three seconds. The waits add up to 0.45, 1.45, 2.05, 2.85 and
    // 3.0 s after the tap.
    startQuiz();
    seconds(1.5);
    Pemb_Question* q = question();
    engine::Sprite* cat = q->getCat();
    const Vec2 start = cat->getPosition();
    audio().clearRecord();
    // The egg's correct voice draws 3 (correct_4), the happy sound 1 (odd: happy_2).
    Random::scriptArc4({3, 1});
    tapItem(egg(true));

    EXPECT_EQ(effects(), (std::vector<std::string>{"Egg.mp3", "Magic.mp3", "correct_4.mp3", "happy_2.mp3"}));
    engine::ParticleSystem* stars = q->getCatStars();
    ASSERT_NE(stars, nullptr);
    // As children of the cat the stars ride along with it, and the negative order draws them
    // behind it.
    EXPECT_EQ(stars->getParent(), cat);
    EXPECT_EQ(stars->getZOrder(), -1);
    EXPECT_EQ(stars->getPosition(), Vec2(60, 50));
    EXPECT_TRUE(stars->isActive());

    // The ride waits half a second after the happy sound.
    seconds(0.45);
    EXPECT_EQ(cat->getPosition(), start);
    EXPECT_EQ(catFrame(q), "Cat1.png") << "the smile runs with the ride's wait";
    seconds(1.0);
    EXPECT_NE(cat->getPosition(), start);
    EXPECT_TRUE(stars->isActive());
    // At 2.05 s the ride must be over. The end point is relative to where the cat stood, so the
    // check holds wherever the cat starts.
    seconds(0.6);
    EXPECT_EQ(cat->getPosition(), start + Vec2(215, -400));
    EXPECT_FLOAT_EQ(cat->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(cat->getRotation(), -20);
    EXPECT_EQ(catFrame(q), "Cat1.png");
    EXPECT_FALSE(stars->isActive()) << "the stars stop with the ride";

    // At 2.85 s the quiz must still be on its first question; the last 0.15 s complete the three
    // seconds.
    seconds(0.8);
    EXPECT_EQ(quiz()->getQuestionCount(), 1);
    seconds(0.15);
    EXPECT_EQ(quiz()->getQuestionCount(), 2);
}

// The draw is reduced to the number of takes: 9 gives take 5 of five in English, but take 1 of
// three in French, where 7 gives take 2.
TEST_F(Question, TheCorrectVoiceHasFiveEnglishAndThreeLocalTakes) {
    struct Case {
        const char* language;
        uint32_t draw;
        const char* voice;
    };
    for (const Case& c :
         {Case{"en", 9, "correct_5.mp3"}, Case{"fr", 9, "fr_correct_1.mp3"}, Case{"fr", 7, "fr_correct_2.mp3"}}) {
        SCOPED_TRACE(c.voice);
        useQuizLanguage(c.language);
        showProbe();
        Random::scriptArc4({c.draw});
        probe->rightAnswer();
        // No frame has run yet, so the happy sound, which follows later, is not in the record.
        EXPECT_EQ(effects(), (std::vector<std::string>{"Magic.mp3", c.voice}));
    }
}

TEST_F(Question, WithPraiseSilencedOnlyTheHappySoundTheStarsAndTheRideRemain) {
    showProbe();
    probe->silencePraise();
    // A frame the smile would replace, so that finding it again at the end proves the smile did
    // not run.
    probe->getCat()->setSpriteFrame(frameNamed("Cat5.png"));
    const Vec2 start = probe->getCat()->getPosition();
    // One draw is enough, as no voice is chosen. It is even and so gives happy_1.
    Random::scriptArc4({0});
    probe->rightAnswer();
    EXPECT_TRUE(effects().empty());
    EXPECT_NE(probe->getCatStars(), nullptr);
    // The happy sound starts with the next frame and not inside the call, hence the empty record
    // just before.
    frames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"happy_1.mp3"});
    seconds(2.1);
    EXPECT_EQ(probe->getCat()->getPosition(), start + Vec2(215, -400));
    EXPECT_EQ(catFrame(probe), "Cat5.png") << "no smile";
    EXPECT_FALSE(probe->isAcceptingAnswers());
    seconds(1.0);
    EXPECT_EQ(quiz()->getQuestionCount(), 2) << "the next question still comes";
}

// ---- The other outcomes -----------------------------------------------------------------------

TEST_F(Question, AWrongAnswerShakesTheCatTwiceInSilence) {
    showProbe();
    // Starts from a frame that wrongAnswer replaces at once. The frame restored at the end is
    // therefore Cat3, set by the call before the shake, and not this Cat2.
    probe->getCat()->setSpriteFrame(frameNamed("Cat2.png"));
    probe->wrongAnswer();
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(catFrame(probe), "Cat3.png");
    // The samples fall at 0.35, 0.95 and 1.25 s: in the first shake, in the second, and after
    // both.
    seconds(0.35);
    EXPECT_EQ(catFrame(probe), "Cat6.png");
    seconds(0.6);
    EXPECT_EQ(catFrame(probe), "Cat6.png") << "the second shake";
    seconds(0.3);
    EXPECT_EQ(catFrame(probe), "Cat3.png") << "the frame from before the shake comes back";
    EXPECT_EQ(probe->getCat()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(probe->isAcceptingAnswers());
}

TEST_F(Question, AWrongStepPutsTheQuestionBackAndSaysSo) {
    showProbe();
    // Moves the question away and keeps it moving, so the call has to both stop the action and
    // reset the place. A reset alone would be undone by the next frame of the move.
    probe->setPosition(40, -30);
    probe->runAction(engine::MoveBy::create(5, Vec2(100, 0)));
    // With three wrong voices, draw 5 leaves 2 and so picks the third.
    Random::scriptArc4({5});
    probe->wrongAnswerNoShake();
    EXPECT_EQ(probe->getPosition(), Vec2(0, 0));
    EXPECT_EQ(probe->numberOfRunningActions(), 0u);
    EXPECT_EQ(effects(), std::vector<std::string>{"wrong_3.mp3"});
    EXPECT_GT(probe->getCat()->numberOfRunningActions(), 0u);

    audio().clearRecord();
    // A right step plays the magic sound without a voice and lets the cat cheer, but schedules no
    // next question.
    probe->rightAnswerNotDone();
    EXPECT_EQ(effects(), std::vector<std::string>{"Magic.mp3"});
    seconds(1.7);
    EXPECT_EQ(catFrame(probe), "Cat2.png") << "the cheer keeps its last frame";
    EXPECT_TRUE(probe->isAcceptingAnswers()) << "a right step does not end the question";
}

TEST_F(Question, WaitForWinFadesThePraisesAndAnswersLater) {
    showProbe();
    probe->silencePraise();
    // The chosen card has to be set before the magic, which puts its sparkles where that card
    // stands.
    probe->choose(probe->card(2));
    Random::scriptArc4({1, 0});
    probe->waitForWin(0);
    EXPECT_EQ(effects(), std::vector<std::string>{"correct_2.mp3"}) << "the praise voice, silenced or not";
    EXPECT_TRUE(probe->isAcceptingAnswers());
    // The right answer comes between 0.75 and 0.85 s after the call. The missing stars show that
    // it has not been given yet.
    seconds(0.75);
    EXPECT_EQ(probe->getCatStars(), nullptr);
    seconds(0.1);
    EXPECT_NE(probe->getCatStars(), nullptr) << "goDownSlide gave the right answer";
    EXPECT_FALSE(probe->isAcceptingAnswers());

    audio().clearRecord();
    // Called directly with a time step of 0, the way a timer would call it.
    probe->playMagic(0);
    EXPECT_EQ(effects(), std::vector<std::string>{"Magic.mp3"});
    bool sparkles = false;
    for (engine::Node* child : probe->getChildren())
        sparkles = sparkles || (dynamic_cast<engine::ParticleSystem*>(child) &&
                                child->getPosition() == probe->card(2)->getPosition());
    EXPECT_TRUE(sparkles);
}

// ---- Fading the cards -------------------------------------------------------------------------

TEST_F(Question, FadeCardsFadesTheChosenCardLast) {
    struct Case {
        const char* what;
        int chosen;  // -1: a card that is not in the list
    };
    for (const Case& c : {Case{"the middle card chosen", 1}, Case{"a card from elsewhere", -1}}) {
        SCOPED_TRACE(c.what);
        showProbe();
        // This card is never added to the tree, so the reference is what keeps it alive during the
        // fade.
        engine::RefPtr<Pemb_Card> stranger(Pemb_Card::cardWithSprite(
            engine::Sprite::create("card.png"), engine::Sprite::create("card.png"), probe, &ProbeQuestion::tapped));
        probe->fadeCards(c.chosen >= 0 ? static_cast<engine::Node*>(probe->card(c.chosen)) : stranger.get());
        // The other cards end their fade at 0.71 s. At 0.7 s about 0.01 of 0.7 s is left, an
        // opacity near 4, which is why the check allows anything below 10.
        seconds(0.7);
        for (int i = 0; i < ProbeQuestion::kCards; ++i) {
            SCOPED_TRACE(i);
            if (i == c.chosen) {
                EXPECT_EQ(probe->card(i)->getOpacity(), 255) << "waits 0.8 s";
            } else {
                EXPECT_LT(probe->card(i)->getOpacity(), 10) << "0.01 s, then 0.7 s";
            }
        }
        seconds(0.05);
        for (int i = 0; i < ProbeQuestion::kCards; ++i) {
            if (i != c.chosen) {
                EXPECT_EQ(probe->card(i)->getOpacity(), 0);
            }
        }
        // With a card from elsewhere, all three listed cards have already gone and there is no
        // late fade to follow.
        if (c.chosen < 0) continue;
        // Now 1.15 s have passed and the chosen card is partway through its fade; at 1.55 s it
        // must be gone.
        seconds(0.4);
        EXPECT_GT(probe->card(c.chosen)->getOpacity(), 0);
        EXPECT_LT(probe->card(c.chosen)->getOpacity(), 255);
        seconds(0.4);
        EXPECT_EQ(probe->card(c.chosen)->getOpacity(), 0);
    }
}

// ---- The card ---------------------------------------------------------------------------------

TEST_F(Question, ACardGrowsAStepEachFramePressedAndShrinksBack) {
    // The card changes by 0.02 a frame, so the way from 0.7 to 0.9 takes ten frames. The extra
    // three show that it stops there and does not overshoot.
    showProbe();
    Pemb_Card* card = probe->card(0);
    EXPECT_FLOAT_EQ(card->getScaleBase(), 0.7f);
    EXPECT_FLOAT_EQ(card->getScaleMax(), 0.9f);
    pressCard(card);
    EXPECT_TRUE(card->isPressed());
    for (int f = 1; f <= 10; ++f) {
        frames(1);
        SCOPED_TRACE(f);
        EXPECT_NEAR(card->getScale(), 0.7f + 0.02f * f, 1e-4);
    }
    frames(3);
    EXPECT_FLOAT_EQ(card->getScale(), 0.9f) << "held at its largest";
    EXPECT_FALSE(card->isScaling());
    EXPECT_TRUE(card->getNormalImage()->isVisible()) << "the card keeps its normal picture while pressed";
    EXPECT_FALSE(card->getSelectedImage()->isVisible());

    // The finger slides off: the card shrinks back without answering.
    touchMove(0, Vec2(1, 1));
    EXPECT_FALSE(card->isPressed());
    frames(1);
    EXPECT_NEAR(card->getScale(), 0.88f, 1e-4);
    EXPECT_TRUE(card->isScaling());
    touchEnd(0);
    // Nine more frames bring 0.88 back to 0.7; twelve leave some to spare and show that it does
    // not shrink below its rest scale.
    frames(12);
    EXPECT_FLOAT_EQ(card->getScale(), 0.7f);
    EXPECT_FALSE(card->isScaling());
    EXPECT_EQ(probe->taps, 0);

    // A tap that ends on the card answers.
    tapItem(card);
    EXPECT_EQ(probe->taps, 1);
}

TEST_F(Question, ACardScaledAfterItWasShownKeepsItsOldRestScale) {
    showProbe();
    Pemb_Card* card = probe->card(1);
    card->setScale(0.5f);
    pressCard(card);
    // At 0.02 a frame the way from 0.5 to 0.9 takes 20 frames, so 25 are enough. The goal is still
    // the old 0.9, and after the release the card settles at 0.7, not at 0.5.
    frames(25);
    EXPECT_FLOAT_EQ(card->getScale(), 0.9f);
    touchEnd(0);
    frames(25);
    EXPECT_FLOAT_EQ(card->getScale(), 0.7f);
}

// ---- The cat, the speaker, the difficulty -----------------------------------------------------

TEST_F(Question, TheCatMeowsWhenTouchedUnlessItIsBusy) {
    startQuiz();
    seconds(1.5);
    Pemb_Question* q = question();
    audio().clearRecord();
    // The touch is read in window points over the scale, against the cat's place on its slide.
    tap(Vec2(112, 483));
    // The meow comes with the frame after the touch, so each tap here is followed by one frame
    // before the record is read.
    frames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"meow.mp3"});
    EXPECT_GT(q->getCat()->numberOfRunningActions(), 0u);

    audio().clearRecord();
    tap(Vec2(112, 483));
    frames(1);
    EXPECT_TRUE(effects().empty()) << "the smile is still running";

    // Lets the smile end first. Otherwise the tap outside would be silent because the cat is busy,
    // and would prove nothing about its area.
    seconds(1.0);
    tap(Vec2(400, 483));
    frames(1);
    EXPECT_TRUE(effects().empty()) << "outside twice the cat's size";
    tap(Vec2(-5, 390));
    frames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"meow.mp3"}) << "inside twice the cat's size";
}

TEST_F(Question, TheSpeakerAsksAgainAndTheTitleFollowsTheLanguage) {
    showProbe();
    EXPECT_EQ(probe->getTitle()->getString(), "Probe");
    probe->getSpeaker()->activate();  // the egg question's own speaker lies under the same spot
    // The speaker calls the method it was given, here the probe's own counter, so no sound is
    // needed to see it work.
    EXPECT_EQ(probe->asked, 1);
    EXPECT_FLOAT_EQ(probe->getSpeaker()->getScale(), 0.7f);
    EXPECT_EQ(probe->getSpeaker()->getPosition(), Vec2(1109, 597));
    EXPECT_EQ(probe->getTitle()->getPosition(), Vec2(576, 597));

    // A key the table lacks gives an empty title, one log line and no hang.
    useQuizLanguage("fr");
    showProbe();
    EXPECT_EQ(probe->getTitle()->getString(), "");
    // An empty title has no width to fit, so it has to keep its natural scale.
    EXPECT_EQ(probe->getTitle()->getScale(), 1);
}

TEST_F(Question, AStoredDifficultyOutOfRangeIsTakenToTheNearerEnd) {
    struct Case {
        int stored, used;
        bool logged;
    };
    for (const Case& c : {Case{0, 0, false}, Case{2, 2, false}, Case{7, 2, true}, Case{-3, 0, true}}) {
        SCOPED_TRACE(c.stored);
        // Stored before the quiz starts, because the question reads its difficulty when it is set
        // up.
        store().setInt("Pemb_options_difficulty", c.stored);
        logs().clear();
        startQuiz();
        ASSERT_NE(eggQuestion(), nullptr);
        EXPECT_EQ(question()->getDifficulty(), c.used);
        // The number of eggs shows that the corrected value also reached the deal: two at
        // difficulty 0, five at 1 or 2.
        EXPECT_EQ(question()->getCards().size(), c.used == 0 ? 2u : 5u);
        // A value within 0 to 2 must pass without a log line; only 7 and -3 are reported.
        EXPECT_EQ(logs().contains("out of range"), c.logged);
    }
}

TEST_F(Question, LeavingDuringTheThreeSecondsDropsTheNextQuestion) {
    startQuiz();
    tapItem(egg(true));
    // Holds the question beyond the change of scene, so its timers and cards can still be
    // examined.
    engine::RefPtr<Pemb_Question> q(question());
    seconds(1);
    // Makes sure the timer was really pending after one second; without this the check after
    // leaving could pass for nothing.
    EXPECT_TRUE(q->isScheduled(&Pemb_Question::changeQuestion));
    show(engine::Scene::create());
    EXPECT_FALSE(q->isScheduled(&Pemb_Question::changeQuestion));
    // The touch registration has to end as well, or touches would still be sent to a question that
    // is off the screen.
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(q.get()));
    EXPECT_TRUE(q->getCards().empty());
}

}  // namespace
