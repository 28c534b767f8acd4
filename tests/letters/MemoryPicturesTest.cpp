/*
 * Checks what the flashcard and letter memory games show and say: the pictures on a turned card,
 * the large card after a pair, the question, the title and the way back. The wanted numbers are
 * turned into scripted draws before the scene is shown, so that number k of the list lies on slots
 * k and k + 6. Tapping both slots completes a pair, after which the large card can be looked up
 * among the game's children.
 */
#include <string>
#include <vector>

#include "CardGameHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/GameFlashcardMemory.h"
#include "sets/letters/GameLetterMemory.h"
#include "sets/letters/MemoryGameCore.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// The memory games' own pictures, question and title. Cards are 300 by 420 at scale 1.
class MemoryPictures : public testing_support::CardGameHarness {
protected:
    // Runs no frames of its own after showing the scene, so the opening question is still to come
    // and a test can listen for it. The game is also kept as its base type for the helpers below.
    template <class Game>
    Game* showGame(const std::vector<int>& numbers) {
        Random::clearScripts();
        Random::scriptArc4(memoryDraws(numbers));
        show(Game::scene());
        game = only<Game>();
        return static_cast<Game*>(game);
    }
    MenuItemSpriteScale* card(int slot) const { return game->getCards().at(slot).get(); }
    // Gives null both for an empty slot and for a node that is not a sprite, so callers check the
    // result before use.
    engine::Sprite* slotPicture(const engine::RefPtr<engine::Node>& slot) const {
        return dynamic_cast<engine::Sprite*>(slot.get());
    }
    engine::Sprite* bigCard() const {
        // Depth alone may not single out the large card. Requiring children skips plain sprites at
        // the same depth, since the large card carries its letter or object as a child.
        for (engine::Node* child : game->getChildren())
            if (child->getZOrder() == MemoryGameCore::kBigCardZ && dynamic_cast<engine::Sprite*>(child) &&
                child->getChildrenCount() > 0)
                return static_cast<engine::Sprite*>(child);
        return nullptr;
    }

    MemoryGameCore* game = nullptr;
};

struct FaceCase {
    std::vector<int> numbers;
    std::vector<std::string> faces;
};

TEST_F(MemoryPictures, EachTurnedCardShowsTheFaceOfItsNumber) {
    // Faces repeat every eight numbers by (n - 1) % 8 + 1, so 16 shows card8 and 26 shows card2.
    // The surprise number 27 would give card3 by that rule but has card9 to itself.
    const std::vector<FaceCase> cases = {
        {{1, 8, 9, 16, 17, 26}, {"card1", "card8", "card1", "card8", "card1", "card2"}},
        {{27, 2, 3, 4, 5, 6}, {"card9", "card2", "card3", "card4", "card5", "card6"}},
    };
    for (const FaceCase& c : cases) {
        showGame<GameLetterMemory>(c.numbers);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(c.numbers[k]);
            tapOn(card(k));
            ASSERT_NE(slotPicture(card(k)->pictureSlot1), nullptr);
            EXPECT_EQ(textureOf(card(k)->pictureSlot1.get()), "Vesk_" + c.faces[k] + ".png");
            // Completing the pair leaves the next tap free to start a new turn. Number 27 clears
            // its twin by itself, so it needs no second tap.
            if (c.numbers[k] != 27) tapOn(card(k + 6));
            seconds(0.1);
        }
    }
}

TEST_F(MemoryPictures, AFlashcardShowsItsFaceObjectAndCaptionInsideTheCardsEdges) {
    for (bool caps : {true, false}) {
        SCOPED_TRACE(caps);
        store().setBool("isCaps", caps);
        showGame<GameFlashcardMemory>({4, 1, 2, 3, 5, 6});
        tapOn(card(0));
        MenuItemSpriteScale* turned = card(0);
        engine::Sprite* face = slotPicture(turned->pictureSlot1);
        engine::Sprite* object = slotPicture(turned->pictureSlot2);
        engine::Sprite* caption = slotPicture(turned->pictureSlot3);
        ASSERT_TRUE(face && object && caption);
        EXPECT_EQ(textureOf(face), "Vesk_card4.png");
        EXPECT_EQ(face->getPosition(), Vec2(150, 210));
        EXPECT_EQ(textureOf(object), "Vesk_obj-4.png");
        // Object and caption keep the same margin of 33 from the card's edges: the object stands
        // at 33 on its lower edge, and the caption hangs by its upper edge from 420 - 33 = 387.
        EXPECT_EQ(object->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(object->getPosition(), Vec2(150, 33));
        EXPECT_EQ(textureOf(caption), caps ? "Vesk_tc-4.png" : "Vesk_tl-4.png");
        EXPECT_EQ(caption->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_EQ(caption->getPosition(), Vec2(150, 387));
        for (engine::Sprite* picture : {face, object, caption}) EXPECT_EQ(picture->getParent(), turned);
        EXPECT_TRUE(played("flash4.mp3"));

        // The caption of the big card follows "isCaps" as it reads at the pair's tap.
        store().setBool("isCaps", !caps);
        tapOn(card(6));
        engine::Sprite* big = bigCard();
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(textureOf(big), "Vesk_card4.png");
        // The large card's pictures are found by tag, 2 for the object and 3 for the caption.
        engine::Node* bigObject = big->getChildByTag(2);
        engine::Node* bigCaption = big->getChildByTag(3);
        ASSERT_TRUE(bigObject && bigCaption);
        EXPECT_EQ(textureOf(bigObject), "Vesk_obj-4.png");
        EXPECT_EQ(bigObject->getPosition(), Vec2(150, 175));
        EXPECT_EQ(textureOf(bigCaption), caps ? "Vesk_tl-4.png" : "Vesk_tc-4.png");
        EXPECT_EQ(bigCaption->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_EQ(bigCaption->getPosition(), Vec2(150, 387));
    }
}

TEST_F(MemoryPictures, ALetterCardShowsItsLetterOnItsFaceAndLargeAfterThePair) {
    for (bool caps : {true, false}) {
        SCOPED_TRACE(caps);
        const std::string picture = caps ? "Vesk_lbc-12.png" : "Vesk_lbl-12.png";
        store().setBool("isCaps", caps);
        showGame<GameLetterMemory>({12, 1, 2, 3, 5, 6});
        tapOn(card(0));
        MenuItemSpriteScale* turned = card(0);
        engine::Sprite* face = slotPicture(turned->pictureSlot1);
        engine::Sprite* letter = slotPicture(turned->pictureSlot2);
        ASSERT_TRUE(face && letter);
        // Number 12 gives face (12 - 1) % 8 + 1 = 4.
        EXPECT_EQ(textureOf(face), "Vesk_card4.png");
        EXPECT_EQ(textureOf(letter), picture);
        EXPECT_EQ(letter->getPosition(), face->getPosition());
        // A letter card uses two picture slots; the third, which holds a flashcard's caption,
        // stays empty.
        EXPECT_FALSE(turned->pictureSlot3);
        EXPECT_TRUE(played("12e.mp3"));

        tapOn(card(6));
        engine::Sprite* big = bigCard();
        ASSERT_NE(big, nullptr);
        engine::Node* bigLetter = big->getChildByTag(1);
        ASSERT_NE(bigLetter, nullptr);
        EXPECT_EQ(textureOf(bigLetter), picture);
        EXPECT_EQ(bigLetter->getPosition(), Vec2(150, 210));
        EXPECT_EQ(bigLetter->getZOrder(), 255);
    }
}

struct QuestionCase {
    const char* language;
    const char* question;
    const char* title;
};

TEST_F(MemoryPictures, AsksItsQuestionAndShowsItsTitleInTheLanguage) {
    const std::vector<QuestionCase> flashcards = {
        {"en", "matchingcards.mp3", "Can you find the matching cards?"},
        {"fr", "fr_find_matching_cards.mp3", "Trouve les cartes pareilles"},
    };
    const std::vector<QuestionCase> letters = {
        {"en", "matchingletters.mp3", "Can you find the matching letters?"},
        {"fr", "fr_find_matching.mp3", "Trouve les lettres pareilles"},
    };
    for (int kind = 0; kind < 2; ++kind) {
        for (const QuestionCase& c : kind == 0 ? flashcards : letters) {
            SCOPED_TRACE(std::string(kind == 0 ? "flashcards " : "letters ") + c.language);
            // The language has to be set before the scene is shown, since the title is compared
            // without running a frame first.
            useLanguage(c.language);
            if (kind == 0)
                showGame<GameFlashcardMemory>({1, 2, 3, 4, 5, 6});
            else
                showGame<GameLetterMemory>({1, 2, 3, 4, 5, 6});
            audio().clearRecord();
            EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
            // By frame 29 the question must have sounded, and no other effect with it.
            frames(29);
            EXPECT_EQ(effects(), std::vector<std::string>{c.question});
            tapItem(game->getSpeakerButton());
            EXPECT_EQ(effects().back(), c.question);
            EXPECT_EQ(game->getCat()->getZOrder(), 255);
        }
    }
}

TEST_F(MemoryPictures, BackLeavesForTheTitleMenu) {
    showGame<GameFlashcardMemory>({1, 2, 3, 4, 5, 6});
    tapItem(game->getBackButton());
    EXPECT_EQ(runningName(), kTitleMenuName);
    EXPECT_TRUE(played("Goodbye.mp3"));
}

}  // namespace
