/*
 * Lets the child fill the outlines of a greeting with scattered letters, then spells it back and
 * starts the song. Pieces and outlines carry the letter's number as their tag, and dropped
 * compares the tags. A right drop fills the outline through rightDrop and lowers left_. At zero a
 * timer runs countLettersEnd, which walks outlines_ in spelling order and hands over to PartySong.
 */
#include "sets/party/games/Talo_Game_Happy_Birthday.h"

#include <array>
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/FreeSlots.h"

namespace {

// The first five letters are the upper word, the other eight the lower one. The index in this text
// sets both the outline's place and its turn in the final spelling.
const char kGreeting[] = "happybirthday";
constexpr int kFirstWord = 5;
constexpr int kTopRow = 7;
constexpr float kHappyFromMiddle = 200;
constexpr float kHappyBelowTop = 150;
constexpr float kBirthdayFromMiddle = 355;
constexpr float kBirthdayBelowTop = 280;
constexpr float kTopRowFromMiddle = 305;
constexpr float kTopRowHeight = 220;
constexpr float kBottomRowFromMiddle = 255;
constexpr float kBottomRowHeight = 90;

const DragPiecesProfile kDrag{0, 1.3f, DragChoices::Grow::WhenTaken, 1.0f};

// a = 1 ... z = 26.
int tagOf(char letter) { return letter - 'a' + 1; }

// Undoes tagOf: h has tag 8, and 'a' + 8 - 1 is h again.
char letterOf(int tag) { return static_cast<char>('a' + tag - 1); }

std::string picture(char letter, const char* after) { return std::string("letter-") + letter + after; }

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

void sayLetter(int tag) { play(Talo_Utilities::localizedSound(Talo_Utilities::append("l", tag, ".mp3"))); }

}  // namespace

engine::Scene* Talo_Game_Happy_Birthday::scene() { return sceneOf<Talo_Game_Happy_Birthday, Talo_Game>(); }

Talo_Game_Happy_Birthday* Talo_Game_Happy_Birthday::create() {
    return engine::makeAutoreleased<Talo_Game_Happy_Birthday>();
}

Talo_Game_Happy_Birthday::Talo_Game_Happy_Birthday() : DragPieces(SetId::Party, kGameId, kDrag) {
    const float w = visibleSize().width;
    const float h = visibleSize().height;
    for (int i = 0; i < kLetters; ++i) {
        const char letter = kGreeting[i];
        engine::Sprite* outline = engine::Sprite::create(picture(letter, "_w.png"));
        const bool happy = i < kFirstWord;
        // The column starts again at 0 for the second word: letter 5, the b, stands at the left
        // end, 355 left of the middle.
        const float column = static_cast<float>(happy ? i : i - kFirstWord);
        outline->setPosition(w / 2 - (happy ? kHappyFromMiddle : kBirthdayFromMiddle) + kLetterStep * column,
                             h - (happy ? kHappyBelowTop : kBirthdayBelowTop));
        // The tag names the letter, not the place. h, a, p and y occur twice, so either piece of
        // such a pair fits either outline.
        addChild(outline, 0, tagOf(letter));
        outlines_.push_back(outline);
    }
    std::array<engine::Vec2, kLetters> places;
    for (int i = 0; i < kLetters; ++i) {
        const bool top = i < kTopRow;
        // The places fill seven on top and the rest below: place 7 is column 0 of the lower row,
        // 255 left of the middle.
        const float column = static_cast<float>(top ? i : i - kTopRow);
        places[static_cast<size_t>(i)] = engine::Vec2(
            w / 2 - (top ? kTopRowFromMiddle : kBottomRowFromMiddle) + kLetterStep * column,
            top ? kTopRowHeight : kBottomRowHeight);
    }
    // Hands out each place once, so no two letters lie on top of each other. The letters go in
    // order and the places are random.
    FreeSlots free(kLetters);
    for (int i = 0; i < kLetters; ++i) {
        const int place = free.take([] { return static_cast<int>(engine::Random::arc4random() % kLetters); },
                                    "Talo_Game_Happy_Birthday places");
        addPiece(picture(kGreeting[i], ".png"), places[static_cast<size_t>(place)], tagOf(kGreeting[i]));
    }
}

void Talo_Game_Happy_Birthday::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Can you spell Happy Birthday?", "spell_happy_birthday");
}

void Talo_Game_Happy_Birthday::startGameSound(float) {
    play(Talo_Utilities::isEng() ? "game9.mp3" : Talo_Utilities::localizedSound("spell_happy_birthday.mp3"));
}

void Talo_Game_Happy_Birthday::dropped(DragPiece* letter, const engine::Vec2&) {
    // Only the nearest outline is tried, even when it is filled.
    engine::Sprite* outline = nearest(outlines_, letter->getPosition());
    // The null test comes first, since the rest reads the outline. A child in the outline means it
    // is filled, so a second p dropped nearest to a finished p glides home although the tags
    // match. The last test asks for contact, as the nearest outline may still be far away.
    const bool right = outline && outline->getChildrenCount() == 0 && outline->getTag() == letter->getTag() &&
                       overlaps(*outline, *letter);
    if (right) {
        rightDrop(letter, outline);
    } else {
        sayLetter(letter->getTag());
        glideHome(letter);
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    }
    play("click.mp3");
}

// Swaps the dragged piece for a picture inside the outline. The piece is taken out of play and
// hidden, and the new child marks the outline as filled for later drops.
void Talo_Game_Happy_Birthday::rightDrop(DragPiece* letter, engine::Sprite* outline) {
    takeOut(letter);
    letter->setPosition(outline->getPosition());
    letter->setVisible(false);
    scaleBack(letter);
    engine::Sprite* filled = engine::Sprite::create(picture(letterOf(letter->getTag()), ".png"));
    const engine::Size& size = outline->getContentSize();
    // A child is placed from its parent's lower left corner, so half the size puts it in the
    // middle.
    filled->setPosition(size.width / 2, size.height / 2);
    outline->addChild(filled);
    // Made transparent and not hidden, since hiding the outline would hide the filled letter
    // inside it. As its child, the letter also grows with the outline in the final bounce.
    outline->setOpacity(0);

    GameOverlay* overlay = getOverlay();
    play("magic.mp3");
    if (overlay) overlay->particle(outline->getPosition());
    // The last letter starts the spelling in place of the usual praise.
    if (--left_ == 0)
        schedule(&Talo_Game_Happy_Birthday::countLettersEnd, kSpellEvery);
    else
        scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    sayLetter(letter->getTag());
}

// Takes one letter per tick, bouncing and saying it. For n outlines, ticks 1 to n spell and tick n
// + 1 stops the timer and starts the song, so the last letter gets its full interval first.
void Talo_Game_Happy_Birthday::countLettersEnd(float) {
    const int at = spelled_++;
    if (at == static_cast<int>(outlines_.size())) {
        // The timer repeats, so without this the next tick would read past the end of outlines_.
        unschedule(&Talo_Game_Happy_Birthday::countLettersEnd);
        PartySong::sing(getOverlay(), PartySong::Kids::Jump);
        return;
    }
    engine::Sprite* outline = outlines_[static_cast<size_t>(at)];
    outline->runAction(engine::Sequence::create(engine::ScaleTo::create(kBounceSeconds, kBounceScale),
                                                engine::ScaleTo::create(kBounceSeconds, 1)));
    sayLetter(outline->getTag());
}
