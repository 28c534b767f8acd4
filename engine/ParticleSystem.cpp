/*
 * Emits, moves and draws short-lived coloured quads, with settings from a property list or from
 * code. Loading fills the settings and a fixed pool of particles, of which the first count_ are
 * live. Each update emits into the free slots, ages and moves the live particles, and fills gaps
 * from the end; draw then turns the live ones into a single batch of triangles. Random variation
 * comes from a stream held by each system. The base64 and zlib helpers unpack a picture embedded
 * in the settings.
 */
#include "engine/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/FileNumbers.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Steps a linear congruential sequence shared by all systems, so systems made one after another
// start with different seeds. Zero is replaced by 1 because random11's xorshift would stay at zero
// for good.
uint32_t nextSeed() {
    static uint32_t seed = 0x9E3779B9u;
    seed = seed * 1664525u + 1013904223u;
    return seed ? seed : 1;
}

// NaN gives 0, so a colour never reaches the byte conversion as anything but [0, 1].
float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

// Changes per second are spread over at least a millisecond of life.
constexpr float kShortestLife = 1e-3f;

// "fx/fire.plist" gives "fx"; a path without a slash gives "", which initWithDictionary takes as
// the asset root.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Collects 6 bits per character and emits a byte whenever 8 are ready. "TQ==" gives 19 and 16, so
// acc is 1232 with 12 bits; 1232 >> 4 is 77, the byte 'M', and the 4 bits left over are dropped.
// Both the standard and the URL-style alphabet are read, padding is optional, and empty text
// succeeds with empty output.
bool base64Decode(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (unsigned char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') {
            v = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            v = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            v = c - '0' + 52;
        } else if (c == '+' || c == '-') {
            v = 62;
        } else if (c == '/' || c == '_') {
            v = 63;
        } else if (c == '=') {
            padding = true;
            continue;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            out.clear();
            return false;
        }
        if (padding) {  // data after the padding
            out.clear();
            return false;
        }
        // Old bits fall off the top of acc; that does no harm, since fewer than 8 unread bits are
        // ever carried into the next round.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// Inflates in 16 KB pieces and succeeds only if the stream's own end marker is reached; every
// failure leaves out empty. Bytes after the end of the stream are ignored.
bool inflateBytes(const std::string& compressed, std::string& out, size_t maxOut) {
    out.clear();
    if (compressed.empty()) return false;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: gzip or zlib header, detected
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    zs.avail_in = static_cast<uInt>(compressed.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof buf - zs.avail_out);
        // Checked after each piece, so out may pass maxOut by at most one buffer before it is
        // dropped. The error code only has to differ from Z_STREAM_END.
        if (out.size() > maxOut) {
            rc = Z_MEM_ERROR;
            break;
        }
        // A full output buffer with no input left is not yet an error, as zlib may still hold
        // output; the loop goes round once more to fetch it.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {  // input ended before the stream did
            rc = Z_DATA_ERROR;
            break;
        }
    }
    // Reached on success and failure alike, so zlib's state is released once for each successful
    // inflateInit2.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

// Leaves out untouched when it returns false, so callers must look at the result before using it.
// The destination-alpha factors 0x304 and 0x305 are among the numbers refused.
bool ParticleSystem::blendFactorFromGL(int64_t gl, BlendFactor& out) {
    switch (gl) {
        case 0: out = BlendFactor::Zero; return true;
        case 1: out = BlendFactor::One; return true;
        case 0x300: out = BlendFactor::SrcColor; return true;
        case 0x301: out = BlendFactor::OneMinusSrcColor; return true;
        case 0x302: out = BlendFactor::SrcAlpha; return true;
        case 0x303: out = BlendFactor::OneMinusSrcAlpha; return true;
        case 0x306: out = BlendFactor::DstColor; return true;
        case 0x307: out = BlendFactor::OneMinusDstColor; return true;
        default: return false;
    }
}

// The load result is not passed on: after a failure the caller gets an empty, finished system, and
// can tell by isActive() being false.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* p = makeAutoreleased<ParticleSystem>();
    p->initWithFile(plistFile);
    return p;
}

// Emission rate and life both start at 0, so nothing shows until the caller sets them: with no
// rate nothing is emitted, and with no life a particle dies in the update that emits it.
ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned count) {
    ParticleSystem* p = makeAutoreleased<ParticleSystem>();
    p->initWithTotalParticles(count);
    return p;
}

ParticleSystem::ParticleSystem() : rng_(nextSeed()) {
    // Waits, paused, until the system enters a running scene.
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

float ParticleSystem::random11() {
    // xorshift32: the system's own stream, so particles never move the app's random numbers.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly. Divided by 2^23 they span [0, 2), so the result lies in
    // [-1, 1): a state of 0x80000000 gives 2^23 / 2^23 - 1 = 0.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSystem::setTotalParticles(unsigned n) {
    totalParticles_ = n;
    // Live particles fill indexes 0 to count_ - 1, so count_ must not exceed the pool's size.
    // Shrinking drops the live particles at the highest indexes.
    if (count_ > n) count_ = n;
    particles_.resize(n);
}

void ParticleSystem::initWithTotalParticles(unsigned count) {
    setTotalParticles(count);
    count_ = 0;
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// With no pool, resetSystem cannot make the system active again, and with auto-removal on, its
// next update under a parent takes it out of the tree.
void ParticleSystem::makeEmpty() {
    setTotalParticles(0);
    count_ = 0;
    active_ = false;
    duration_ = 0;
    emissionRate_ = 0;
    texture_.reset();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    // The preset reason is for a file that is read without error but holds no bytes.
    std::string bytes, why = "empty";
    if (!FileUtils::readBytes(plistFile, bytes, &why) || bytes.empty()) {
        log("ParticleSystem: cannot read particle file '%s' (%s); it emits nothing", plistFile.c_str(), why.c_str());
        makeEmpty();
        return false;
    }
    Value dict = PlistReader::readData(bytes);
    if (dict.isDictionary() && dict.size() == 0) {  // not a property list: the reader has logged it
        makeEmpty();
        return false;
    }
    if (!dict.isDictionary()) {
        log("ParticleSystem: '%s' is not a particle dictionary; it emits nothing", plistFile.c_str());
        makeEmpty();
        return false;
    }
    return initWithDictionary(dict, folderOf(plistFile), plistFile);
}

bool ParticleSystem::initWithDictionary(const Value& d, const std::string& textureDir, const std::string& sourceName) {
    const std::string what = sourceName.empty() ? std::string("particle dictionary") : sourceName;
    // Every setting is finite and within range before a particle is computed from it.
    auto num = [](const Value& v) { return FileNumbers::clamped(v.asDouble()); };
    int64_t maxParticles = d["maxParticles"].asInt();
    // The count sizes the pool at once, so it is bounded before anything is allocated.
    if (maxParticles <= 0 || maxParticles > 100000) {
        log("ParticleSystem: '%s' has no usable maxParticles (%lld); it emits nothing", what.c_str(),
            static_cast<long long>(maxParticles));
        makeEmpty();
        return false;
    }
    initWithTotalParticles(static_cast<unsigned>(maxParticles));

    angle_ = num(d["angle"]);
    angleVar_ = num(d["angleVariance"]);
    // A missing or negative duration means forever; update only compares durations of 0 and above
    // with the elapsed time.
    duration_ = d.has("duration") ? num(d["duration"]) : kDurationInfinity;
    if (duration_ < 0) duration_ = kDurationInfinity;

    // A factor that is absent or unsupported keeps its value from normal blending.
    BlendFunc b = BlendFunc::normal();
    BlendFactor f;
    if (d.has("blendFuncSource")) {
        if (blendFactorFromGL(d["blendFuncSource"].asInt(), f)) {
            b.src = f;
        } else {
            log("ParticleSystem: '%s' has an unsupported blendFuncSource %lld; using one", what.c_str(),
                static_cast<long long>(d["blendFuncSource"].asInt()));
        }
    }
    if (d.has("blendFuncDestination")) {
        if (blendFactorFromGL(d["blendFuncDestination"].asInt(), f)) {
            b.dst = f;
        } else {
            log("ParticleSystem: '%s' has an unsupported blendFuncDestination %lld; using one minus source alpha",
                what.c_str(), static_cast<long long>(d["blendFuncDestination"].asInt()));
        }
    }
    // The second copy is what setBlendAdditive(false) goes back to.
    blend_ = fileBlend_ = b;

    // Builds the four keys from a prefix: "startColorVariance" reads "startColorVarianceRed" and
    // so on. Values outside [0, 1] are kept here and clamped for each particle once the variance
    // is added.
    auto color = [&](const char* prefix) {
        std::string p(prefix);
        return Color4F(num(d[p + "Red"]), num(d[p + "Green"]), num(d[p + "Blue"]), num(d[p + "Alpha"]));
    };
    startColor_ = color("startColor");
    startColorVar_ = color("startColorVariance");
    endColor_ = color("finishColor");
    endColorVar_ = color("finishColorVariance");

    startSize_ = num(d["startParticleSize"]);
    startSizeVar_ = num(d["startParticleSizeVariance"]);
    endSize_ = num(d["finishParticleSize"]);
    endSizeVar_ = num(d["finishParticleSizeVariance"]);

    // The file's source position places the system; the variance spreads the particles.
    setPosition(Vec2(num(d["sourcePositionx"]), num(d["sourcePositiony"])));
    posVar_ = Vec2(num(d["sourcePositionVariancex"]), num(d["sourcePositionVariancey"]));

    startSpin_ = num(d["rotationStart"]);
    startSpinVar_ = num(d["rotationStartVariance"]);
    endSpin_ = num(d["rotationEnd"]);
    endSpinVar_ = num(d["rotationEndVariance"]);

    int64_t type = d["emitterType"].asInt();
    mode_ = type == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    if (type != 0 && type != 1) log("ParticleSystem: '%s' has an unknown emitterType %lld; using gravity", what.c_str(),
                                    static_cast<long long>(type));
    gravity_ = Vec2(num(d["gravityx"]), num(d["gravityy"]));
    speed_ = num(d["speed"]);
    speedVar_ = num(d["speedVariance"]);
    radialAccel_ = num(d["radialAcceleration"]);
    radialAccelVar_ = num(d["radialAccelVariance"]);
    tangentialAccel_ = num(d["tangentialAcceleration"]);
    tangentialAccelVar_ = num(d["tangentialAccelVariance"]);
    rotationIsDir_ = d["rotationIsDir"].asBool();
    startRadius_ = num(d["maxRadius"]);
    startRadiusVar_ = num(d["maxRadiusVariance"]);
    endRadius_ = num(d["minRadius"]);
    endRadiusVar_ = num(d["minRadiusVariance"]);
    rotatePerSecond_ = num(d["rotatePerSecond"]);
    rotatePerSecondVar_ = num(d["rotatePerSecondVariance"]);

    life_ = num(d["particleLifespan"]);
    lifeVar_ = num(d["particleLifespanVariance"]);
    if (d.has("emissionRate")) {
        emissionRate_ = num(d["emissionRate"]);
    } else {
        // Without a rate, the pool is spread over one lifetime: 200 particles living 4 s give 50
        // per second, about enough to keep it full.
        emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0;
    }
    // Dividing by a tiny life can overflow to infinity; that and a negative rate become 0, which
    // update treats as no emission.
    if (!std::isfinite(emissionRate_) || emissionRate_ < 0) emissionRate_ = 0;

    if (d.has("positionType")) {
        // 1 is relative, 2 is grouped and any other number is free. Without the key the current
        // type stays.
        int64_t pt = d["positionType"].asInt();
        positionType_ = pt == 1 ? ParticlePositionType::Relative
                                : (pt == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free);
    }

    // Texture: the named file beside the particle file, else the embedded picture.
    std::string texFile = d["textureFileName"].asString();
    std::string texPath;
    if (!texFile.empty()) {
        // A name that already starts with the folder is used as it stands; otherwise its own
        // folders are dropped. With folder "fx", "fx/a.png" stays and "art/a.png" becomes
        // "fx/a.png".
        if (textureDir.empty() || texFile.compare(0, textureDir.size() + 1, textureDir + "/") == 0) {
            texPath = texFile;
        } else {
            texPath = textureDir + "/" + baseName(texFile);
        }
    }
    // Cleared first, so a system loaded a second time does not keep the old picture when the new
    // settings name none.
    texture_.reset();
    const std::string data = d["textureImageData"].asString();
    if (!texPath.empty() && FileUtils::exists(texPath)) {
        texture_ = TextureCache::shared().addImage(texPath);
    } else if (!data.empty()) {
        // Read as the format the texture's name says; without a name, as a PNG, which is what
        // particle editors embed.
        std::string key = texPath.empty() ? what + "#textureImageData.png" : texPath;
        std::string zipped, png;
        if (!base64Decode(data, zipped) || !inflateBytes(zipped, png)) png.clear();
        // Damaged data gives the labelled placeholder and one log line from the cache.
        texture_ = TextureCache::shared().addImageFromMemory(key, png);
    } else if (!texPath.empty()) {
        texture_ = TextureCache::shared().addImage(texPath);  // placeholder, logged once
    }
    // Texture trouble does not count as failure; only an unusable maxParticles makes this method
    // return false.
    return true;
}

// Turning it off restores the blend read from the file, or normal blending for a system set up in
// code. A blend given to setBlendFunc is not remembered here.
void ParticleSystem::setBlendAdditive(bool on) { blend_ = on ? BlendFunc::additive() : fileBlend_; }

// Ends emission only. Live particles go on moving and fading in update until their time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = totalParticles_ > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Expired here but removed by the next update, so count_ does not drop until then.
    for (unsigned i = 0; i < count_; ++i) particles_[i].timeToLive = 0;
}

void ParticleSystem::addParticle() {
    if (isFull()) return;
    // The slot is filled before count_ takes it in, which keeps every index below count_
    // initialised.
    initParticle(particles_[count_]);
    ++count_;
}

// Draws each value as its setting plus variance times random11, then turns start and end pairs
// into changes per second for update to apply. The draws come from one stream, so adding or
// removing one changes every later value of a seeded system.
void ParticleSystem::initParticle(Particle& p) {
    // A life of 2 with variance 0.5 gives 1.5 up to just under 2.5 seconds.
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * random11());
    p.pos = Vec2(sourcePosition_.x + posVar_.x * random11(), sourcePosition_.y + posVar_.y * random11());

    // Both ends are clamped before the change is computed, so the colour runs between two
    // displayable values.
    Color4F start(clamp01(startColor_.r + startColorVar_.r * random11()),
                  clamp01(startColor_.g + startColorVar_.g * random11()),
                  clamp01(startColor_.b + startColorVar_.b * random11()),
                  clamp01(startColor_.a + startColorVar_.a * random11()));
    Color4F end(clamp01(endColor_.r + endColorVar_.r * random11()), clamp01(endColor_.g + endColorVar_.g * random11()),
                clamp01(endColor_.b + endColorVar_.b * random11()), clamp01(endColor_.a + endColorVar_.a * random11()));
    p.color = start;
    // The 1 for a zero life only avoids dividing by zero, as such a particle is removed before it
    // is drawn. For a life of 2 s, red from 1 to 0 changes by -0.5 per second.
    float ttl = p.timeToLive > 0 ? std::max(p.timeToLive, kShortestLife) : 1;
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);

    float startS = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    p.size = startS;
    // Exactly -1 keeps the starting size; any other negative end size is clamped to 0, so the
    // particle shrinks away.
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        float endS = std::max(0.0f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endS - startS) / ttl;
    }

    float startA = startSpin_ + startSpinVar_ * random11();
    float endA = endSpin_ + endSpinVar_ * random11();
    p.rotation = startA;
    p.deltaRotation = (endA - startA) / ttl;

    // Records where the system was at birth, in the same space draw uses for its current place.
    // Grouped particles need no record, since draw skips the correction for them.
    if (positionType_ == ParticlePositionType::Free) {
        p.startPos = convertToWorldSpace(Vec2());
    } else if (positionType_ == ParticlePositionType::Relative) {
        p.startPos = getPosition();
    }

    // Angles run counter-clockwise from the right: 90 degrees at speed 100 gives a velocity of
    // about (0, 100).
    float a = degreesToRadians(angle_ + angleVar_ * random11());
    if (mode_ == ParticleEmitterMode::Gravity) {
        float s = speed_ + speedVar_ * random11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * s;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
        // Rotation is clockwise, atan2 counter-clockwise, hence the minus: flying straight up
        // gives -90, which turns the quad's right side upwards.
        if (rotationIsDir_) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / 3.14159265f;
    } else {
        float startR = startRadius_ + startRadiusVar_ * random11();
        float endR = endRadius_ + endRadiusVar_ * random11();
        p.radius = startR;
        p.deltaRadius = endRadius_ == kStartRadiusEqualToEndRadius ? 0 : (endR - startR) / ttl;
        p.angle = a;
        // Holds radians per second despite its name, because update adds it to an angle in
        // radians: a setting of 180 is stored as about 3.14.
        p.degreesPerSecond = degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * random11());
    }
}

// Emission comes first, so new particles are also moved by the full dt in the same call. The
// duration is checked after emission, so the update that ends the system still emits.
void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        // Seconds between particles. At 50 per second this is 0.02: a dt of 0.05 emits two and
        // carries 0.01 over to the next update.
        float rate = 1.0f / emissionRate_;
        // A full pool adds no waiting time, so freed slots are not met by a burst saved up
        // meanwhile.
        if (count_ < totalParticles_) emitCounter_ += dt;
        while (count_ < totalParticles_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
    }
    if (active_) {
        elapsed_ += dt;
        if (duration_ >= 0 && duration_ < elapsed_) stopSystem();
    }

    // The index moves on only past a survivor. After a removal the same index holds the particle
    // moved in from the end, which still has to be aged. Particle order is therefore not kept.
    for (unsigned i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last one takes the dead one's place.
            if (i != count_ - 1) particles_[i] = particles_[count_ - 1];
            --count_;
            continue;
        }
        if (mode_ == ParticleEmitterMode::Gravity) {
            Vec2 radial;
            // A particle exactly at the node's origin has no outward direction; leaving radial at
            // zero avoids dividing by a zero length.
            if (p.pos.x != 0 || p.pos.y != 0) {
                float len = p.pos.length();
                radial = p.pos / len;
            }
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1), so
            // a positive tangential acceleration swirls that way.
            Vec2 tangential(-radial.y, radial.x);
            radial = radial * p.radialAccel;
            tangential = tangential * p.tangentialAccel;
            Vec2 accel = radial + tangential + gravity_;
            // Velocity changes before position, so this step already moves with the new speed.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
            if (rotationIsDir_) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / 3.14159265f;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Replaces the position outright, so the source position and its variance have no
            // effect in radius mode. The minus signs put angle 0 on the left: radius 10 gives
            // (-10, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Waits for the last particle to die, so a stopped system fades out before it leaves the tree.
    if (!active_ && count_ == 0 && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);  // the scheduler holds a reference for this call
    }
}

// Builds four world-space corners per live particle on the CPU, so that one call can draw them all
// whatever their size and rotation.
void ParticleSystem::draw(Renderer& r, const AffineTransform& toWorld, float opacity) {
    if (count_ == 0 || opacity <= 0) return;
    Vec2 current;
    if (positionType_ == ParticlePositionType::Free) {
        current = convertToWorldSpace(Vec2());
    } else if (positionType_ == ParticlePositionType::Relative) {
        current = getPosition();
    }
    // These source factors do not multiply by alpha during blending, so the colours are scaled by
    // it here. Red 1 at alpha 0.5 and full opacity is stored as 128; with a source-alpha factor it
    // stays 255.
    const bool premultiply = blend_.src == BlendFactor::One || blend_.src == BlendFactor::Zero;
    vertices_.resize(static_cast<size_t>(count_) * 4);
    // Indices depend only on a quad's number, so the list grows when needed and is otherwise
    // reused. Quad 1 gets 4, 5, 6 and 6, 5, 7.
    if (indices_.size() < static_cast<size_t>(count_) * 6) {
        size_t first = indices_.size() / 6;
        indices_.resize(static_cast<size_t>(count_) * 6);
        for (size_t q = first; q < count_; ++q) {
            int base = static_cast<int>(q * 4);
            int* ix = &indices_[q * 6];
            ix[0] = base;
            ix[1] = base + 1;
            ix[2] = base + 2;
            ix[3] = base + 2;
            ix[4] = base + 1;
            ix[5] = base + 3;
        }
    }
    for (unsigned i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        Vec2 pos = p.pos;
        // Takes back the system's movement since the particle's birth. Born with the system at
        // world x 100 and now 5 from its origin, with the system at 130: 5 - 30 = -25, and
        // toWorld, if it only shifts, brings it to 105.
        if (positionType_ != ParticlePositionType::Grouped) pos = p.pos - (current - p.startPos);
        float a = clamp01(p.color.a) * opacity;
        float k = premultiply ? a : 1.0f;
        Color4B c(static_cast<uint8_t>(clamp01(p.color.r) * k * 255.0f + 0.5f),
                  static_cast<uint8_t>(clamp01(p.color.g) * k * 255.0f + 0.5f),
                  static_cast<uint8_t>(clamp01(p.color.b) * k * 255.0f + 0.5f),
                  static_cast<uint8_t>(a * 255.0f + 0.5f));
        float h = p.size / 2;
        Vec2 corner[4] = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};  // LL, LR, UL, UR
        if (p.rotation != 0) {
            // Negated because the formula below turns counter-clockwise while the setting is
            // clockwise. The corners turn about the particle's centre, before its position is
            // added.
            float rad = -degreesToRadians(p.rotation);
            float cs = std::cos(rad), sn = std::sin(rad);
            for (Vec2& q : corner) q = Vec2(q.x * cs - q.y * sn, q.x * sn + q.y * cs);
        }
        // In the same order as corner. The lower corners take v = 1, so v runs downwards from the
        // quad's top edge.
        static const Vec2 kUV[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        Vertex* v = &vertices_[static_cast<size_t>(i) * 4];
        for (int k4 = 0; k4 < 4; ++k4) v[k4] = Vertex{toWorld.apply(pos + corner[k4]), c, kUV[k4]};
    }
    // The counts come from count_, not from the index list's size, which may still cover a larger
    // earlier batch. The texture is null when none was set.
    r.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(count_ * 4), indices_.data(),
                    static_cast<int>(count_ * 6), blend_);
}

}  // namespace engine
