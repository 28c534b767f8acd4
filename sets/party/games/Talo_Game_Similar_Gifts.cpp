/*
 * Sets up a board of picture pairs of one kind and leaves the matching to turns_. The kind is
 * drawn first, as kind_ then selects the row of kKindRows that supplies the card pictures, the
 * written question and the sounds. PartyPairBoard deals the values and lays out the cards that the
 * constructor's callback makes, and each tap on a card is passed on to turns_. The English
 * question may come in two recordings, the second played by finishGameSound().
 */
#include "sets/party/games/Talo_Game_Similar_Gifts.h"

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/party/PartyPairBoard.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/Remainder.h"
#include "shell/UnlikeLast.h"

namespace {

constexpr char kKindKey[] = "game_gifts_type";
constexpr int kPictures = 7;

struct KindRow {
    const char* before;
    const char* after;
    const char* question;
    const char* key;
    // English: the whole question, or its first part and the last word 1.88 s later.
    const char* englishSound;
    // Null when englishSound already holds the whole question; startGameSound() and
    // finishGameSound() both test for this.
    const char* englishWord;
    const char* otherSound;
};

// Indexed by Kind, so the rows must keep the order twins, fruits, gifts.
const KindRow kKindRows[Talo_Game_Similar_Gifts::kKinds] = {
    {"s_ckid-", ".png", "Can you find the twins?", "find_twins", "can you find the twins.mp3", nullptr,
     "match_kids.mp3"},
    {"bowl-", ".png", "Can you find the matching fruits?", "match_fruit", "game4-part1.mp3", "fruits.mp3",
     "match_fruits.mp3"},
    {"s_gift", ".png", "Can you find the matching gifts?", "match_gifts", "game4-part1.mp3", "gifts.mp3",
     "match_gifts.mp3"},
};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// Unlike the kind stored from the last play (twins when never stored).
int drawKind() {
    return UnlikeLast::draw(
        kKindKey, [] { return static_cast<int>(engine::Random::arc4random() % Talo_Game_Similar_Gifts::kKinds); }, 0,
        Talo_Game_Similar_Gifts::kKinds - 1, kKindKey);
}

PairTurnsRules rules() {
    PairTurnsRules r;
    r.what = "Talo game 4";
    r.pairSound = PairTurnsRules::PairSound::EveryPair;
    r.praise = PairTurnsRules::kAtOnce;
    r.correction = PairTurnsRules::kAtOnce;
    return r;
}

}  // namespace

engine::Scene* Talo_Game_Similar_Gifts::scene() { return sceneOf<Talo_Game_Similar_Gifts, Talo_Game>(); }

Talo_Game_Similar_Gifts* Talo_Game_Similar_Gifts::create() {
    return engine::makeAutoreleased<Talo_Game_Similar_Gifts>();
}

// No range check on kind: it must be below kKinds. Kind 2 with n 3 joins "s_gift", 3 and ".png".
std::string Talo_Game_Similar_Gifts::picture(int kind, int n) {
    return Talo_Utilities::append(kKindRows[kind].before, n, kKindRows[kind].after);
}

Talo_Game_Similar_Gifts::Talo_Game_Similar_Gifts()
    : OverlayGame(SetId::Party, kGameId), kind_(drawKind()), turns_(this, rules()), question_(this) {
    const std::vector<int> values = PartyPairBoard::deal(
        kPictures, [] { return Remainder::of(engine::Random::arc4random(), PartyPairBoard::kPerRow); });
    // Called with each dealt value; equal values give the same picture, which is what makes two
    // cards a visible pair.
    PartyPairBoard::lay(this, turns_, values, [this](int value) {
        const std::string file = picture(kind_, value);
        MenuItemSpriteScale* card =
            MenuItemSpriteScale::itemWithFiles(file, file, this, &Talo_Game_Similar_Gifts::btnTappedCard);
        card->setScale(kCardScale);
        return card;
    });
}

void Talo_Game_Similar_Gifts::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(kKindRows[kind_].question, kKindRows[kind_].key);
}

void Talo_Game_Similar_Gifts::startGameSound(float) {
    const KindRow& kind = kKindRows[kind_];
    if (!Talo_Utilities::isEng()) {
        play(Talo_Utilities::localizedSound(kind.otherSound));
        return;
    }
    if (!kind.englishWord) {
        question_.ask(kind.englishSound, {});
        return;
    }
    // The last word is the only part that differs between fruits and gifts, which share the first
    // recording.
    question_.ask(kind.englishSound, {SpokenQuestion::Part{kSecondPartAfter, [this] { finishGameSound(0); }}});
}

void Talo_Game_Similar_Gifts::finishGameSound(float) {
    if (const char* word = kKindRows[kind_].englishWord) play(word);
}

void Talo_Game_Similar_Gifts::btnTappedCard(engine::Ref* sender) { turns_.tap(sender); }
