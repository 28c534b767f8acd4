/*
 * Builds a counting question: a grid of pictures, of which a drawn number stays visible, and
 * number buttons with one right answer. The constructor draws the values, creates the things, then
 * hides them all and shows those that kShown lists for the right count. Taps go through tapNumber
 * to numbers_, which is given the visible things to count and calls countEnded when that is done.
 * kind_ is fixed at construction and picks the pictures, the question and its sounds.
 */
#include "sets/party/games/Talo_Game_How_Many.h"

#include <array>
#include <cmath>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/SpokenNames.h"

namespace {

constexpr int kKinds = 4;
constexpr int kPictures = 7;
constexpr int kMost = Talo_Game_How_Many::kThings;
constexpr float kColumnsFromMiddle = 320;
constexpr float kColumnStep = 220;
constexpr float kTopRowBelowTop = 190;
constexpr float kBottomRowBelowTop = 355;
constexpr float kWordAfterQuestion = 1.1f;
constexpr float kLastPartAfterWord = 1.3f;
constexpr float kWonAfterCount = 0.001f;

// One row holds what depends on kind_. The key goes with the question text and, with ".mp3" added,
// also names the sound used outside English, so a changed key affects both.
struct Kind {
    const char* picture;  // the picture number goes between this and ".png"
    const char* question;
    const char* key;
    const char* englishWord;
};
// Indexed by kind_, so the order of the rows has to agree with the numbers that getKind reports.
const std::array<Kind, kKinds> kKindTable = {{
    {"bag-", "How many goody bags do you see?", "how_many_bags", "goodybags.mp3"},
    {"bal", "How many balloons do you see?", "how_many_balloons", "balloons.mp3"},
    {"lolli-", "How many candies do you see?", "how_many_candies", "candies.mp3"},
    {"hat-", "How many hats do you see?", "how_many_hats", "hats.mp3"},
}};

// The things shown for a count, by their numbers (top of column 0 is 0, its bottom 1, ...), so
// that a small count stands in the middle columns.
const std::array<std::vector<int>, kMost - Talo_Game_How_Many::kFewest + 1> kShown = {{
    {2, 4},
    {2, 3, 4},
    {2, 3, 4, 5},
    {1, 2, 3, 4, 5},
    {1, 2, 3, 4, 5, 6},
    {0, 1, 2, 3, 4, 5, 6},
    {0, 1, 2, 3, 4, 5, 6, 7},
}};

const PartyNumberChoiceProfile kNumbers{
    270,    // first button from the middle
    175,    // button spacing
    OverlayGame::kReactionDelay,  // correction after the spoken number
    OverlayGame::kReactionDelay,  // praise after the spoken number
    0.85f,  // a thing counted every
    1.05f,  // bounce scale
    Talo_Game_How_Many::kThingScale,
    &SpokenNames::number,
};

// The draw gives 0 to 6 and is shifted up by two, so counts run from 2 to 8, the range for which
// kShown has rows.
int drawCount() {
    return engine::Random::arc4randomBelow(kMost - Talo_Game_How_Many::kFewest + 1) + Talo_Game_How_Many::kFewest;
}

}  // namespace

engine::Scene* Talo_Game_How_Many::scene() { return sceneOf<Talo_Game_How_Many, Talo_Game>(); }

Talo_Game_How_Many* Talo_Game_How_Many::create() { return engine::makeAutoreleased<Talo_Game_How_Many>(); }

Talo_Game_How_Many::Talo_Game_How_Many()
    : OverlayGame(SetId::Party, kGameId),
      kind_(engine::Random::arc4randomBelow(kKinds)),
      numbers_(this, kNumbers, [this] { countEnded(); }),
      question_(this) {
    const int picture = engine::Random::arc4randomBelow(kPictures) + 1;
    // A position among the buttons, not a count. Counts 6, 2, 8, 5 with right = 3 ask for five
    // things.
    const int right = engine::Random::arc4randomBelow(PartyNumberChoice::kButtons);
    const std::vector<int> counts =
        DrawAgain::distinct(PartyNumberChoice::kButtons, &drawCount, kFewest, kMost, "Talo_Game_How_Many numbers");
    // The things must exist before the lines below index them; all eight are made, whatever the
    // count.
    addThings(picture);
    numbers_.addButtons(counts, right, this, &Talo_Game_How_Many::tapNumber);

    // The row is the count less kFewest: 5 gives row 3, things 1 to 5, which are the bottom of
    // column 0 and both places of columns 1 and 2.
    const std::vector<int>& shown = kShown[static_cast<size_t>(counts[static_cast<size_t>(right)] - kFewest)];
    std::vector<engine::Node*> counted;
    for (size_t i = 0; i < things_.size(); ++i) things_[i]->setVisible(false);
    // The list's order is also the order in which the things are handed over for counting, so a
    // change to a row of kShown can alter the path of the count as well as the picture.
    for (int n : shown) {
        things_[static_cast<size_t>(n)]->setVisible(true);
        counted.push_back(things_[static_cast<size_t>(n)]);
    }
    numbers_.countThese(counted);
}

void Talo_Game_How_Many::addThings(int picture) {
    const std::string file = Talo_Utilities::append(kKindTable[static_cast<size_t>(kind_)].picture, picture, ".png");
    const float first = std::floor(visibleSize().width / 2 - kColumnsFromMiddle);
    const float h = visibleSize().height;
    // Columns outside and rows inside make a thing's number twice its column, plus 1 for the
    // bottom row; kShown relies on this. At a width of 1024 the columns stand at 192, 412, 632 and
    // 852.
    for (int c = 0; c < kColumns; ++c) {
        for (float belowTop : {kTopRowBelowTop, kBottomRowBelowTop}) {
            engine::Sprite* thing = engine::Sprite::create(file);
            thing->setScale(kThingScale);
            thing->setPosition(first + kColumnStep * static_cast<float>(c), h - belowTop);
            addChild(thing);
            things_.push_back(thing);
        }
    }
}

void Talo_Game_How_Many::onEnter() {
    OverlayGame::onEnter();
    const Kind& kind = kKindTable[static_cast<size_t>(kind_)];
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(kind.question, kind.key);
}

// English joins a shared opening, the kind's word and a shared ending, each follow-up with its own
// delay. Other languages use one whole sound for each kind, such as "how_many_bags.mp3".
void Talo_Game_How_Many::startGameSound(float) {
    const Kind& kind = kKindTable[static_cast<size_t>(kind_)];
    if (!Talo_Utilities::isEng()) {
        question_.ask(Talo_Utilities::localizedSound(std::string(kind.key) + ".mp3"), {});
        return;
    }
    question_.ask("game8-part1.mp3", {SpokenQuestion::saying(kWordAfterQuestion, kind.englishWord),
                                      SpokenQuestion::saying(kLastPartAfterWord, "game8-part3.mp3")});
}

void Talo_Game_How_Many::tapNumber(engine::Ref* sender) { numbers_.answer(sender); }

// Reached through the callback given to numbers_ in the constructor. The sparkle is asked for at
// once in the middle of the screen, while the win goes through the scheduler a thousandth of a
// second later instead of being called from inside the callback.
void Talo_Game_How_Many::countEnded() {
    scheduleOnOverlay(&GameOverlay::preFinalAnswer, kWonAfterCount);
    if (GameOverlay* overlay = getOverlay())
        overlay->particle(engine::Vec2(visibleSize().width / 2, visibleSize().height / 2));
}
