#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace engine {
class ParticleSystem;
}

// The letters games' mascot: a cat on balloons that reacts to answers with short face
// animations and spoken praise, and at the end of a game flies up out of the window.
class Vesk_Cat : public engine::Sprite {
public:
    // What runAnimation plays.
    enum Reaction { kRight = 0, kRightSoon = 1, kWrong = 2, kHappy = 3, kSmile = 4, kRightQuiet = 5 };

    static constexpr float kFlightSeconds = 3.6f;
    static constexpr float kRise = 1000;

    static Vesk_Cat* create();

    void onEnter() override;

    void runAnimation(int kind);
    // Praise now and the flight 1 s later.
    void allDoneGoToSky();
    // The flight 1.5 s later, silent until then.
    void allDoneGoToSkyDelay();
    void tappedCat(engine::Ref* sender);

    void checkParticle(float dt);
    void delayGood(float dt);
    void delayAllDone(float dt);
    void goToSkyStart(float dt);
    void hideCat(float dt);

    engine::Sprite* getFace() const { return face_; }
    bool isAllDone() const { return allDone_; }
    // The stars streaming from under the balloons during the flight, while they last.
    engine::ParticleSystem* getTrail() const;

private:
    void buildFace();
    // Stops what the face is playing and shows it at rest.
    void restFace();
    // Plays the named animation once on the face; without one the face stays as it is.
    void animateFace(const std::string& animation);
    void correctVoice();
    void wrongVoice();
    void happyVoice();
    // The stars' spot: under the balloons.
    float trailY() const;

    engine::Sprite* face_ = nullptr;
    bool allDone_ = false;
    engine::RefPtr<engine::ParticleSystem> trail_;
};
