/*
 * Shows an odd number of candles on a cake and asks for that number among the buttons. The
 * constructor draws the ages and picks the right one, and addCandles shows that many candles and
 * gives them to numbers_ for counting. Taps pass through tapNumber to numbers_, whose callback
 * starts the song. animal_ is drawn independently of the age and picks the picture, the question
 * and its sound.
 */
#include "sets/party/games/Talo_Game_How_Old.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

constexpr int kAnimals = 4;
constexpr int kCandlePictures = 7;
constexpr int kOldest = 9;
constexpr float kCandlesFromMiddle = 125;
constexpr float kHighCandlesAboveMiddle = 160;
constexpr float kLowCandlesAboveMiddle = 144;
const engine::Vec2 kAnimalFromCake(-320, 100);

// The key goes with the question text and, with ".mp3" added, names the sound used outside
// English. The English sound numbers do not follow the animal numbers: animal 1 has "animal3.mp3".
struct Animal {
    const char* question;
    const char* key;
    const char* englishSound;
};
// By animal number, from 1.
const std::array<Animal, kAnimals> kAnimalTable = {{
    {"How old is this turtle?", "how_old_turtle", "animal3.mp3"},
    {"How old is this giraffe?", "how_old_giraffe", "animal2.mp3"},
    {"How old is this monkey?", "how_old_monkey", "animal1.mp3"},
    {"How old is this unicorn?", "how_old_unicorn", "animal4.mp3"},
}};

// "3yo.mp3" in English, the plain number elsewhere.
std::string ageVoice(int n) {
    return Talo_Utilities::isEng() ? Talo_Utilities::append("", n, "yo.mp3")
                                   : Talo_Utilities::localizedSound(Talo_Utilities::append("", n, ".mp3"));
}

const PartyNumberChoiceProfile kNumbers{
    295,    // first button from the middle
    205,    // button spacing
    0.6f,   // correction after the spoken number
    0,      // praise at once
    0.8f,   // a candle counted every
    1.0f,   // bounce scale
    Talo_Game_How_Old::kCandleScale,
    &ageVoice,
};

// Four different odd ages from 1 to 9, each drawn again until it fits.
std::vector<int> drawAges() {
    // The range holds five odd numbers, 1, 3, 5, 7 and 9, so the last of four buttons still has
    // two to choose from. After 3, 9 and 5, a draw of 4 or 9 is refused and 1 or 7 is accepted.
    // With more than five buttons no draw could fit the sixth.
    std::vector<int> ages;
    for (int i = 0; i < PartyNumberChoice::kButtons; ++i)
        ages.push_back(DrawAgain::until(
            [] { return 1 + engine::Random::arc4randomBelow(kOldest); },
            [&ages](int n) { return n % 2 == 1 && std::find(ages.begin(), ages.end(), n) == ages.end(); }, 1, kOldest,
            "Talo_Game_How_Old ages"));
    return ages;
}

}  // namespace

engine::Scene* Talo_Game_How_Old::scene() { return sceneOf<Talo_Game_How_Old, Talo_Game>(); }

Talo_Game_How_Old* Talo_Game_How_Old::create() { return engine::makeAutoreleased<Talo_Game_How_Old>(); }

// The callback looks up the overlay when it runs, not here while the game is still being built.
Talo_Game_How_Old::Talo_Game_How_Old()
    : OverlayGame(SetId::Party, kGameId),
      animal_(engine::Random::arc4randomBelow(kAnimals) + 1),
      numbers_(this, kNumbers, [this] { PartySong::sing(getOverlay(), PartySong::Kids::AsTheyAre); }) {
    // A position among the buttons; the age it stands for is ages[right], which also sets the
    // number of candles.
    const int right = engine::Random::arc4randomBelow(PartyNumberChoice::kButtons);
    const std::vector<int> ages = drawAges();

    engine::Sprite* cake = engine::Sprite::create("cake.png");
    cake->setPosition(visibleSize().width / 2, visibleSize().height / 2);
    addChild(cake);
    addCandles(ages[static_cast<size_t>(right)]);
    engine::Sprite* animal = engine::Sprite::create(Talo_Utilities::append("animal", animal_, ".png"));
    // Placed relative to the cake, so the animal follows if the cake is put elsewhere. The candles
    // are measured from the middle of the screen and would not.
    animal->setPosition(cake->getPosition() + kAnimalFromCake);
    addChild(animal);

    for (int age : ages) engine::log("CHOICE %i", age);
    numbers_.addButtons(ages, right, this, &Talo_Game_How_Old::tapNumber);
}

// All nine candles are created and kept, with the surplus hidden, so an index in candles_ means
// the same place at any age. One picture is drawn for the whole row.
void Talo_Game_How_Old::addCandles(int age) {
    const std::string picture =
        Talo_Utilities::append("can", engine::Random::arc4randomBelow(kCandlePictures) + 1, ".png");
    const float first = std::floor(visibleSize().width / 2 - kCandlesFromMiddle);
    const float middle = visibleSize().height / 2;
    std::vector<engine::Node*> lit;
    for (int k = 0; k < kCandles; ++k) {
        engine::Sprite* candle = engine::Sprite::create(picture);
        candle->setScale(kCandleScale);
        // Odd places stand 16 higher than even ones, which makes a zigzag row. At a width of 1024
        // the first candle is at 387 and the middle one, k = 4, at 519.
        candle->setPosition(first + kCandleStep * static_cast<float>(k),
                            middle + (k % 2 == 1 ? kHighCandlesAboveMiddle : kLowCandlesAboveMiddle));
        addChild(candle);
        candles_.push_back(candle);
        // As many as the age, centred on the middle candle.
        const bool shown = std::abs(k - kMiddleCandle) <= (age - 1) / 2;
        // An age of 5 reaches two places to each side of candle 4, so k = 2 to 6 are shown. This
        // needs odd ages: 4 would give 3 / 2 = 1 and show just three candles. An age of 9 fills
        // the row.
        candle->setVisible(shown);
        if (shown) lit.push_back(candle);
    }
    // Left to right, as the loop made them, and without the hidden candles, so the number counted
    // equals the age.
    numbers_.countThese(lit);
}

void Talo_Game_How_Old::onEnter() {
    OverlayGame::onEnter();
    // Animals are numbered from 1 but the table from 0.
    const Animal& animal = kAnimalTable[static_cast<size_t>(animal_ - 1)];
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(animal.question, animal.key);
}

void Talo_Game_How_Old::startGameSound(float) {
    const Animal& animal = kAnimalTable[static_cast<size_t>(animal_ - 1)];
    engine::AudioEngine::shared().playEffect(
        Talo_Utilities::isEng() ? std::string(animal.englishSound)
                                : Talo_Utilities::localizedSound(std::string(animal.key) + ".mp3"));
}

void Talo_Game_How_Old::tapNumber(engine::Ref* sender) { numbers_.answer(sender); }
