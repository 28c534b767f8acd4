/*
 * Leads the child through a fixed tune by lowering and lighting the note to tap next. step_ is the
 * place in tune_: a right tap in noteTouched raises the note, moves step_ on and calls lower for
 * the next one, while a wrong tap leaves step_ and the notes as they are. onEnter lowers the first
 * note; after the last, answered_ stops further steps and the song is scheduled. A note's number
 * is its tag, picks its picture and sound and, less one, gives its place in notes_.
 */
#include "sets/party/games/Talo_Game_Music.h"

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"

namespace {

constexpr float kBarBelowTop = 200;
constexpr float kFirstLeftOfMiddle = 315;
constexpr float kNoteStep = 90;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Talo_Game_Music::scene() { return sceneOf<Talo_Game_Music, Talo_Game>(); }

Talo_Game_Music* Talo_Game_Music::create() { return engine::makeAutoreleased<Talo_Game_Music>(); }

// tune_ lists twelve notes by number and then the end mark, so the entry after the last note can
// still be read once step_ has moved past it.
Talo_Game_Music::Talo_Game_Music()
    : OverlayGame(SetId::Party, kGameId), tune_{1, 1, 2, 1, 4, 3, 1, 1, 2, 1, 5, 4, kEndMark, 0} {
    const engine::Size& visible = visibleSize();
    // The bar comes first because restHeight and loweredHeight are measured from its position.
    bar_ = engine::Sprite::create("note-top.png");
    bar_->setPosition(visible.width / 2, visible.height - kBarBelowTop);
    addChild(bar_, kBarZ);
    // Whole-number start: a width of 1024 gives 197, so note 3 stands at 377.
    const float x0 = static_cast<float>(static_cast<int>(visible.width / 2 - kFirstLeftOfMiddle));
    for (int n = 1; n <= kNotes; ++n) {
        const std::string picture = Talo_Utilities::append("note", n, ".png");
        engine::MenuItem* note = engine::MenuItemSprite::create(engine::Sprite::create(picture),
                                                                engine::Sprite::create(picture), this,
                                                                &Talo_Game_Music::noteTouched);
        note->setTag(n);
        note->setPosition(x0 + kNoteStep * static_cast<float>(n - 1), restHeight());
        // The light is a child of the note and so slides with it; its position is the middle of
        // the note's own area.
        engine::Sprite* light = engine::Sprite::create("note-light.png");
        const engine::Size& size = note->getContentSize();
        light->setPosition(size.width / 2, size.height / 2);
        light->setVisible(n == tune_[0]);
        note->addChild(light, 0, kLightTag);
        notes_.emplace_back(note);
        // A menu at the origin lets a note's position in it serve as its position in the game,
        // which the heights taken from the bar depend on.
        engine::Menu* menu = engine::Menu::create({note});
        menu->setAnchorPoint(engine::Vec2(0, 0));
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

float Talo_Game_Music::restHeight() const { return bar_->getPositionY() - kRestBelowBar; }

float Talo_Game_Music::loweredHeight() const { return bar_->getPositionY() - kLoweredBelowBar; }

engine::Node* Talo_Game_Music::lightOf(engine::MenuItem* note) { return note->getChildByTag(kLightTag); }

void Talo_Game_Music::onEnter() {
    OverlayGame::onEnter();
    lower(notes_[static_cast<size_t>(tune_[0] - 1)].get());
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion("Tap the notes when they light up.", "tap_notes");
}

void Talo_Game_Music::startGameSound(float) {
    play(Talo_Utilities::isEng() ? "game15.mp3" : Talo_Utilities::localizedSound("tap_notes.mp3"));
}

// Earlier movement is stopped first, or two moves could pull the note towards different heights.
// The light is on from the start of the slide.
void Talo_Game_Music::lower(engine::MenuItem* note) {
    if (engine::Node* light = lightOf(note)) light->setVisible(true);
    note->stopAllActions();
    note->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(note->getPositionX(), loweredHeight())));
}

void Talo_Game_Music::noteTouched(engine::Ref* sender) {
    auto* note = engine::nodeCast<engine::MenuItem>(dynamic_cast<engine::Node*>(sender), "note");
    if (!note) return;
    const int n = note->getTag();
    // Played before the checks below, so wrong notes and taps after the end are heard too.
    play(Talo_Utilities::append("note", n, ".mp3"));
    if (answered_) return;
    if (n != tune_[static_cast<size_t>(step_)]) {
        if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
        return;
    }
    note->stopAllActions();
    // lower stops a note's actions, so a slide up would be cut off at once if the same note came
    // next, and the repeat would not be seen. In 1, 1, 2 the first tap makes note 1 jump and the
    // second lets it slide up.
    const engine::Vec2 rest(note->getPositionX(), restHeight());
    // A note that comes again jumps up at once and slides down anew.
    if (step_ == kTuneNotes - 1 || tune_[static_cast<size_t>(step_ + 1)] != n)
        note->runAction(engine::MoveTo::create(kSlideSeconds, rest));
    else
        note->setPosition(rest);
    // A note that slides has not moved yet and sparkles where it was tapped; a repeated one
    // sparkles at its resting place.
    if (GameOverlay* overlay = getOverlay()) overlay->particle(note->getPosition());
    ++step_;
    // step_ already stands for the next note here. Each light goes off before lower can turn it on
    // again, which matters when the same note repeats.
    for (const auto& other : notes_) {
        if (engine::Node* light = lightOf(other.get())) light->setVisible(false);
        if (other->getTag() == tune_[static_cast<size_t>(step_)]) lower(other.get());
    }
    if (step_ == kTuneNotes) {
        // Set before the wait for the song, so taps during that time still sound but are neither
        // compared with the tune nor counted as wrong.
        answered_ = true;
        scheduleOnce(&Talo_Game_Music::birthdaySong, kSongAfter);
    }
}

void Talo_Game_Music::birthdaySong(float) { PartySong::sing(getOverlay(), PartySong::Kids::Jump); }
