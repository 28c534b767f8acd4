#include "sets/party/games/Talo_Game_Memory.h"

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/party/PartyColours.h"
#include "sets/party/PartyPairBoard.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/Remainder.h"
#include "shell/SpokenNames.h"

namespace {

constexpr char kTypeKey[] = "game_memory_type";
// Laid out face down under this back; let go after a mismatch they show the turned-back one.
constexpr char kBack[] = "memory-back.png";
// The party's pictures carry the set word already: read through the texture cache, they are
// the files the plain names give ("memory-back.png", "memory-3.png", "mem-3.png").
constexpr char kTurnedBack[] = "Talo_memory-back.png";
// Colour 9 has a picture of its own in English only; elsewhere it shows colour 10's.
constexpr int kColourWithoutPicture = 9;

// (arc4random() % 12) / 2: the results 4 and 5 are no place of a row and are drawn again.
int drawPlace() { return Remainder::of(engine::Random::arc4random(), 3 * PartyPairBoard::kPerRow) / 2; }

// Face down, turned on the tap and named; a pair earns no praise voice.
PairTurnsRules turnRules(bool numbers) {
    PairTurnsRules r;
    r.what = "Talo game 18";
    r.face = [numbers](int v) { return Talo_Game_Memory::face(numbers, v); };
    r.back = kTurnedBack;
    r.name = [numbers](int v) { return Talo_Game_Memory::name(numbers, v); };
    r.pairSound = PairTurnsRules::PairSound::EveryPair;
    r.praise = PairTurnsRules::kNoFeedback;
    r.correction = PairTurnsRules::kAtOnce;
    return r;
}

}  // namespace

engine::Scene* Talo_Game_Memory::scene() { return sceneOf<Talo_Game_Memory, Talo_Game>(); }

Talo_Game_Memory* Talo_Game_Memory::create() { return engine::makeAutoreleased<Talo_Game_Memory>(); }

std::string Talo_Game_Memory::face(bool numbers, int v) {
    if (numbers) return Talo_Utilities::append("Talo_memory-", v, ".png");
    const int picture = v == kColourWithoutPicture && !Talo_Utilities::isEng() ? v + 1 : v;
    return Talo_Utilities::append("Talo_mem-", picture, ".png");
}

std::string Talo_Game_Memory::name(bool numbers, int v) {
    if (numbers) return SpokenNames::number(v);
    return PartyColours::word(v);
}

Talo_Game_Memory::Talo_Game_Memory()
    : OverlayGame(SetId::Party, kGameId),
      // The stored kind is the last play's: number cards on a fresh install, then colours.
      numbers_(!AlternatingChoice::take(kTypeKey)),
      turns_(this, turnRules(numbers_)) {
    PartyPairBoard::lay(this, turns_, PartyPairBoard::deal(kValues, &drawPlace), [this](int) {
        return MenuItemSpriteScale::itemWithFiles(kBack, kBack, this, &Talo_Game_Memory::btnTappedCard);
    });
}

void Talo_Game_Memory::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Can you find the matching cards?", "find_matching_cards");
}

void Talo_Game_Memory::startGameSound(float) {
    engine::AudioEngine::shared().playEffect(Talo_Utilities::isEng() ? "game18.mp3"
                                                                    : Talo_Utilities::localizedSound("find_cards.mp3"));
}

void Talo_Game_Memory::btnTappedCard(engine::Ref* sender) { turns_.tap(sender); }
