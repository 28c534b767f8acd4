#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"

namespace engine {

// Where live particles are kept when the system moves: free particles stay where they were
// emitted in the world, relative ones stay put in the parent's space, grouped ones move with it.
enum class ParticlePositionType { Free, Relative, Grouped };

// Gravity: particles fly from the source with a speed and accelerations. Radius: they circle it.
enum class ParticleEmitterMode { Gravity, Radius };

// A particle system from the usual particle property-list format (or set up in code), updated in
// its per-frame update and drawn as one batch of quads. A file that cannot be read gives a system
// that emits nothing and is finished at once (one log line).
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    // A size or spin end value of -1 means "same as the start".
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned count);
    ParticleSystem();
    ~ParticleSystem() override;

    // Reads the file from the asset folder; false (and an empty, finished system) when it cannot.
    bool initWithFile(const std::string& plistFile);
    // textureDir: the folder the texture's file name is relative to ("" for the asset root).
    bool initWithDictionary(const Value& dict, const std::string& textureDir, const std::string& sourceName = "");
    void initWithTotalParticles(unsigned count);

    void stopSystem();
    void resetSystem();
    // True while the system emits (a stopped or finished system has stopped emitting).
    bool isActive() const { return active_; }
    bool isFull() const { return count_ >= totalParticles_; }
    // A finished system (stopped and with no live particles) removes itself from its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    unsigned getParticleCount() const { return count_; }
    unsigned getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(unsigned n);

    // Settings (the file's keys in brackets).
    float getDuration() const { return duration_; }  // [duration], -1 forever
    void setDuration(float d) { duration_ = d; }
    float getEmissionRate() const { return emissionRate_; }  // [emissionRate] or maxParticles / particleLifespan
    void setEmissionRate(float r) { emissionRate_ = r; }
    float getLife() const { return life_; }
    void setLife(float v) { life_ = v; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getAngle() const { return angle_; }
    void setAngle(float v) { angle_ = v; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const Vec2& v) { sourcePosition_ = v; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float v) { startSize_ = v; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float v) { endSize_ = v; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpin(float v) { startSpin_ = v; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpin(float v) { endSpin_ = v; }
    float getEndSpinVar() const { return endSpinVar_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }

    ParticleEmitterMode getEmitterMode() const { return mode_; }
    void setEmitterMode(ParticleEmitterMode m) { mode_ = m; }
    // Gravity mode.
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    float getSpeed() const { return speed_; }
    void setSpeed(float v) { speed_ = v; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccel(float v) { radialAccel_ = v; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccel(float v) { tangentialAccel_ = v; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    bool getRotationIsDir() const { return rotationIsDir_; }
    void setRotationIsDir(bool v) { rotationIsDir_ = v; }
    // Radius mode: [maxRadius] is where particles start, [minRadius] where they end.
    float getStartRadius() const { return startRadius_; }
    void setStartRadius(float v) { startRadius_ = v; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadius(float v) { endRadius_ = v; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

    ParticlePositionType getPositionType() const { return positionType_; }
    void setPositionType(ParticlePositionType t) { positionType_ = t; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    // Additive blending on or off (src alpha + one, or the file's / normal blending).
    void setBlendAdditive(bool on);
    bool isBlendAdditive() const { return blend_ == BlendFunc::additive(); }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* t) { texture_ = t; }
    // Seeds this system's own random stream (it never draws from the app's streams).
    void seedRandom(uint32_t seed) { rng_ = seed ? seed : 1; }

    void update(float dt) override;
    void draw(Renderer& r, const AffineTransform& toWorld, float opacity) override;

    // Maps a GL blend factor number (GL_ONE = 1, GL_SRC_ALPHA = 0x302, ...) to the engine's.
    static bool blendFactorFromGL(int64_t gl, BlendFactor& out);

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    float random11();
    void addParticle();
    void initParticle(Particle& p);
    // An empty system that is over before it starts.
    void makeEmpty();

    std::vector<Particle> particles_;
    unsigned count_ = 0;
    unsigned totalParticles_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    uint32_t rng_;

    float duration_ = kDurationInfinity;
    float emissionRate_ = 0;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    Vec2 sourcePosition_, posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    ParticleEmitterMode mode_ = ParticleEmitterMode::Gravity;
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    BlendFunc blend_ = BlendFunc::normal();
    BlendFunc fileBlend_ = BlendFunc::normal();
    RefPtr<Texture2D> texture_;

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

// The name the game code knows from the classic engine.
using ParticleSystemQuad = ParticleSystem;

// base64 text (whitespace ignored) to bytes; false on a character outside the alphabet.
bool base64Decode(const std::string& text, std::string& out);
// gzip or zlib stream to bytes; false when it is not one or is damaged. Output is capped.
bool inflateBytes(const std::string& compressed, std::string& out, size_t maxOut = 64u << 20);

}  // namespace engine
