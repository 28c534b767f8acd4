// Every damaged or hostile input the app has met, each a small fixture in tests/fixtures/hostile
// (or a FIFO, folder or symlink made in place), and what the app does with it. None aborts or
// hangs, and what an input may cost is bounded: that is asserted on the sizes of the textures
// and labels it leaves, never with a timer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/PlistReader.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/sdl/TtfFontBackend.h"
#include "harness/FakeBridge.h"
#include "harness/TempDir.h"
#include "media/MediaTestSupport.h"
#include "platform/HostLoop.h"
#include "platform/HostOptions.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/LinkOpener.h"
#include "platform/LinkSettings.h"
#include "platform/ParentGateDialog.h"
#include "platform/RunTimeline.h"
#include "platform/ScriptParser.h"
#include "platform/SettingsNotice.h"
#include "shell/AppLifecycle.h"
#include "shell/LinkAddresses.h"
#include "shell/ParentGateMail.h"
#include "shell/PlatformBridge.h"
#include "shell/SetRegistry.h"

namespace {

using engine::KeyValueStore;
using engine::Size;
using engine::Value;
using testing_support::readFile;
using testing_support::writeFile;

// Path of a fixture below the folder that the LG_FIXTURES macro names at compile time. The file is
// used where it stands; a case that needs it as an asset or as a store takes a copy through
// asAsset or storeWith.
std::string hostile(const std::string& name) { return std::string(LG_FIXTURES) + "/hostile/" + name; }

// Declared ahead because the two types need each other: a table row points to a function taking
// the fixture, and the fixture is parameterized by the row type.
class DamagedInputs;

// One row of the table. The check is a plain function pointer, so its lambda can capture nothing
// and reaches folders, logs and helpers through the fixture it is handed.
struct DamagedInput {
    const char* input;
    void (*check)(DamagedInputs& t);
};

// GoogleTest finds this by argument-dependent lookup and prints the row's sentence for the
// parameter instead of the raw bytes of the struct.
void PrintTo(const DamagedInput& d, std::ostream* out) { *out << d.input; }

// Stands for a settings button: its tap writes to the store.
class StoreWritingButton : public engine::TouchDelegate {
public:
    // Registration lasts exactly as long as the object, so the dispatcher is not left with a
    // pointer to a button that has gone out of scope.
    StoreWritingButton() { engine::TouchDispatcher::shared().addTargetedDelegate(this, 0, true); }
    ~StoreWritingButton() override { engine::TouchDispatcher::shared().removeDelegate(this); }
    // Accepts a touch wherever it lands, so the position of the scripted tap does not matter.
    bool touchBegan(engine::Touch*) override { return true; }
    // Writes on the release, not the press, and does not flush: getting the value to disk is left
    // to others.
    void touchEnded(engine::Touch*) override { KeyValueStore::shared().setBool("Vesk_options_3", false); }
};

// The using lines make these base members public here, because the table's checks are free lambdas
// and not members of the fixture.
class DamagedInputs : public media_test::MediaTest, public ::testing::WithParamInterface<DamagedInput> {
public:
    using MediaTest::assets;
    using MediaTest::frames;
    using MediaTest::logs;
    using MediaTest::show;
    using MediaTest::storeDir;

    // The fixture as an asset of the same name.
    void asAsset(const std::string& name) { writeFile(name, readFile(hostile(name))); }
    // A store folder of its own holding this settings file.
    std::string storeWith(const std::string& fixture) {
        // Works on a copy because the store writes to the folder it opens; the fixture stays as it
        // was for the next run.
        testing_support::writeFile(store_ / KeyValueStore::kFileName, readFile(hostile(fixture)));
        return store_.path();
    }
    // A value set now is on disk at the flush and reads back from a second store.
    void expectSavesGoOn(KeyValueStore& store) {
        // The store must already be open on store_. The second store has its own memory, so the 5
        // can come only from the file. A failed ASSERT leaves this helper, not the case that
        // called it.
        store.setInt("k", 5);
        ASSERT_TRUE(store.flush());
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(store_.path()));
        EXPECT_EQ(reopened.getInt("k"), 5);
    }
    // The log must be empty on entry: exactly one line is allowed, and it must hold the reason, so
    // a picture refused for another cause or reported twice fails too.
    void expectPlaceholder(const std::string& picture, const std::string& reason) {
        asAsset(picture);
        engine::Sprite* s = engine::Sprite::create(picture);
        EXPECT_TRUE(s->getTexture()->isPlaceholder());
        // What the picture costs: the placeholder's 64×64, whatever its header asked for.
        EXPECT_EQ(s->getTexture()->getContentSize(), Size(64, 64));
        EXPECT_EQ(logs().lines().size(), 1u);
        // The failure message shows the line that was logged instead; the test for an empty log
        // keeps it from indexing an empty vector.
        EXPECT_EQ(logs().count(reason), 1u) << (logs().lines().empty() ? "" : logs().lines()[0]);
    }

    // Separate from storeDir(), the folder in which the background case looks for what the shared
    // store wrote.
    testing_support::TempDir store_;
    // Holds the FIFOs that are neither an asset nor a settings file: the script and the links
    // file.
    testing_support::TempDir scratch_;
};

// Each sentence gives the input before the colon and the expected outcome after it. A row's
// position becomes its test's name, so a row inserted in the middle renames those after it; add
// new ones at the end to keep names stable.
const DamagedInput kDamagedInputs[] = {
    {"a binary plist whose string holds U+0000: read whole",
     [](DamagedInputs& t) {
         // The length is passed because a string built from the bare literal would stop at the
         // zero byte. The five bytes are x, zero, y and the two of an é in UTF-8.
         EXPECT_EQ(engine::PlistReader::readFile(hostile("nul_string.bplist"))["name"].asString(),
                   std::string("x\0y\xC3\xA9", 5));
         EXPECT_TRUE(t.logs().lines().empty());
     }},
    {"a binary plist whose key holds U+0000: read whole",
     [](DamagedInputs& t) {
         // A key cut at its zero byte would be stored as "a" and this five-byte lookup would miss
         // it.
         EXPECT_TRUE(engine::PlistReader::readFile(hostile("nul_key.bplist")).has(std::string("a\0b\xC3\xA9", 5)));
         EXPECT_TRUE(t.logs().lines().empty());
     }},
    {"a 73-byte PNM header named .png: a placeholder",
     [](DamagedInputs& t) { t.expectPlaceholder("pnm.png", "not a PNG"); }},
    {"a WebP header of 16 M a side named .png: a placeholder",
     [](DamagedInputs& t) { t.expectPlaceholder("webp.png", "not a PNG"); }},
    {"a GIF of 65535 a side named .png: a placeholder",
     [](DamagedInputs& t) { t.expectPlaceholder("gif.png", "not a PNG"); }},
    {"an SVG named .png: a placeholder", [](DamagedInputs& t) { t.expectPlaceholder("drawing.png", "not a PNG"); }},
    {"a PNG header of 60000x60000: a placeholder",
     [](DamagedInputs& t) { t.expectPlaceholder("huge.png", "60000x60000, more than 4096 a side"); }},
    {"a font whose glyphs would make a 20000x20000 label: fixed metrics, nothing drawn",
     [](DamagedInputs& t) {
         t.asAsset("absurd.ttf");
         engine::Label* label = engine::Label::create("AAAA", "absurd.ttf", 40);
         // The label still gets a size, within the bound on both sides, though its text is never
         // drawn; layout code can go on using it.
         EXPECT_LE(label->getContentSize().width, engine::TtfFontBackend::kMaxSide);
         EXPECT_LE(label->getContentSize().height, engine::TtfFontBackend::kMaxSide);
         // Asks the backend directly for the picture: null means no bitmap was made. Creating the
         // label and rendering it together leave a single log line.
         EXPECT_EQ(engine::Label::backend().render(label->style()), nullptr);
         EXPECT_EQ(t.logs().count("past the 4096x4096 bound"), 1u);
     }},
    {"a particle file of NaN and values past float's range: finite settings, particles drawn",
     [](DamagedInputs& t) {
         t.asAsset("nan_particles.plist");
         engine::ParticleSystem* p = engine::ParticleSystem::create("nan_particles.plist");
         // Finite alone is not enough: a huge but finite speed or size would pass isfinite, so the
         // magnitude is held to 100000 as well.
         for (float v : {p->getStartColor().a, p->getStartColorVar().a, p->getStartSize(), p->getEndSize(),
                         p->getSpeed(), p->getGravity().y})
             EXPECT_TRUE(std::isfinite(v) && std::fabs(v) <= 1e5f) << v;
         engine::Scene* scene = engine::Scene::create();
         scene->addChild(p);
         t.show(scene);
         t.frames(10);
         // Shows that the repaired settings still emit; a system that merely survived the file
         // with no particles would fail here.
         EXPECT_GT(p->getParticleCount(), 0u);
     }},
    {"a FIFO in place of settings.json: refused at once, defaults, saves go on",
     [](DamagedInputs& t) {
         // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
         // here, so a plain open would hang the test instead of failing it.
         ASSERT_EQ(::mkfifo((t.store_ / KeyValueStore::kFileName).c_str(), 0644), 0);
         KeyValueStore store;
         ASSERT_TRUE(store.open(t.store_.path()));
         EXPECT_EQ(t.logs().count("a FIFO"), 1u);
         t.expectSavesGoOn(store);
     }},
    {"a store with bad entries among good ones: the good ones kept, each bad key logged",
     [](DamagedInputs& t) {
         KeyValueStore store;
         ASSERT_TRUE(store.open(t.storeWith("one_bad_entry.json")));
         // The defaults passed are the opposite of the expected values, so false can come only
         // from the file and not from a missing entry.
         EXPECT_FALSE(store.getBool("Vesk_options_2", true));
         EXPECT_FALSE(store.getBool("Vesk_options_sound", true));
         EXPECT_EQ(store.getInt("nb_opens"), 41);
         EXPECT_EQ(store.getString("last_language"), "fr");
         for (const char* bad : {"Vesk_options_1", "too_big", "beyond_float", "three"}) {
             EXPECT_FALSE(store.has(bad));
             EXPECT_EQ(t.logs().count(std::string("dropped entry \"") + bad + "\""), 1u) << bad;
         }
         // The file as it was found is kept byte for byte beside the store, so the dropped entries
         // can still be recovered by hand.
         EXPECT_EQ(readFile(t.store_ / "settings.json.damaged-1"), readFile(hostile("one_bad_entry.json")));
     }},
    {"nb_opens at INT_MAX: the launch leaves it there",
     [](DamagedInputs& t) {
         KeyValueStore& store = KeyValueStore::shared();
         // The launch counts in the shared store, so that one is opened on the fixture before the
         // launch runs.
         ASSERT_TRUE(store.open(t.storeWith("nb_opens_max.json")));
         PlatformBridge::install(std::make_shared<testing_support::FakeBridge>());
         AppLifecycle().applicationDidFinishLaunching();
         // One more would overflow a signed int, which is undefined behaviour in C++, so the count
         // must stay at its top value.
         EXPECT_EQ(store.getInt("nb_opens"), INT_MAX);
         // The launch works on process-wide state, so the director, the registry and the bridge
         // are put back before another case runs.
         engine::Director::shared().reset();
         SetRegistry::clear();
         PlatformBridge::install(nullptr);
     }},
    {"a folder named settings.json.tmp: saves go on",
     [](DamagedInputs& t) {
         // No file can be opened for writing at a path where a folder stands, so a save that goes
         // through this name has to cope with the failure and still reach the disk.
         ASSERT_EQ(::mkdir((t.store_ / "settings.json.tmp").c_str(), 0755), 0);
         KeyValueStore store;
         ASSERT_TRUE(store.open(t.store_.path()));
         t.expectSavesGoOn(store);
     }},
    {"a FIFO as the script: refused at once, nothing run",
     [](DamagedInputs& t) {
         HostOptions options;
         options.script = t.scratch_ / "steps.script";
         ASSERT_EQ(::mkfifo(options.script.c_str(), 0644), 0);
         Timeline timeline;
         EXPECT_FALSE(RunTimeline::make(options, timeline));
         EXPECT_EQ(t.logs().count("a FIFO"), 1u);
     }},
    {"a script line that would make sixty million moves: a bad line, nothing run",
     [](DamagedInputs& t) {
         HostOptions options;
         options.script = hostile("long_drag.script");
         Timeline timeline;
         EXPECT_FALSE(RunTimeline::make(options, timeline));
         // A refused script leaves no steps at all. With one move a frame at 60 frames a second,
         // the 60 s limit keeps a drag to 3600 moves.
         EXPECT_TRUE(timeline.empty());
         EXPECT_EQ(t.logs().count("line 1: a drag lasts at most 60 s"), 1u);
     }},
    {"a store write in the host step that goes to the background: on disk while there",
     [](DamagedInputs& t) {
         KeyValueStore& store = KeyValueStore::shared();
         // Puts true on disk first, so that a false found there later can come only from the tap.
         store.setBool("Vesk_options_3", true);
         ASSERT_TRUE(store.flush());
         StoreWritingButton button;
         ParentGateDialog gate(1);
         LifecyclePairing lifecycle([] { engine::Director::shared().pause(); },
                                    [] { engine::Director::shared().resume(); });
         InputRouter input(gate, lifecycle);
         SettingsNotice notice;
         // The tap's release and the switch to the background fall in one host step (frame 61).
         ScriptParser::Result script = ScriptParser(Size(1152, 640)).parse("1 tap window 100 100\n1.0167 background\n");
         HostLoop loop(input, lifecycle, notice, std::move(script.timeline));
         // Runs 62 steps, frames 0 to 61. The tap presses in frame 60 and releases in 61, and
         // 1.0167 s times 60 is 61.002, which puts the background in frame 61 too. Nothing in this
         // case flushes after the tap.
         for (int frame = 0; frame <= 61; ++frame) ASSERT_TRUE(loop.step());
         ASSERT_TRUE(lifecycle.inBackground());
         // The app may be killed now: what a second reader of the folder sees is what survives.
         KeyValueStore onDisk;
         ASSERT_TRUE(onDisk.open(t.storeDir()));
         // The default is true, so a missing entry fails just as a stale one does.
         EXPECT_FALSE(onDisk.getBool("Vesk_options_3", true));
     }},
    {"a FIFO as the links file: refused at once, every address empty",
     [](DamagedInputs& t) {
         const std::string links = t.scratch_ / "links.conf";
         ASSERT_EQ(::mkfifo(links.c_str(), 0644), 0);
         LinkSettings::load(links);
         EXPECT_EQ(LinkAddresses::get(LinkAddresses::kSupportEmail), "");
         EXPECT_EQ(t.logs().count("a FIFO"), 1u);
     }},
    {"a links file whose mail address carries ?cc=...&attach=...: the mail link is refused",
     [](DamagedInputs& t) {
         LinkSettings::load(hostile("hostile_links.conf"));
         std::vector<std::vector<std::string>> spawned;
         // Takes the place of starting a program: it records the arguments and reports success, so
         // a false from open comes from the opener's own refusal.
         LinkOpener opener([&spawned](const std::vector<std::string>& argv) {
             spawned.push_back(argv);
             return true;
         });
         EXPECT_FALSE(opener.open(ParentGateMail::link(LinkAddresses::get(LinkAddresses::kSupportEmail), "App", "1")));
         // The web address from the same file still opens, so the refusal concerns the one link
         // and not the whole file.
         EXPECT_TRUE(opener.open(LinkAddresses::get(LinkAddresses::kMakerSite)));
         EXPECT_EQ(spawned.size(), 1u);
         EXPECT_EQ(t.logs().count("openURL refused"), 1u);
         // Addresses are held process-wide; without this the hostile ones would stay for later
         // tests.
         LinkAddresses::clear();
     }},
    {"a symlink from the asset folder to a picture outside it: refused",
     [](DamagedInputs& t) {
         const std::string outside = std::string(LG_FIXTURES) + "/engine/particles/spark.png";
         // The target is an ordinary picture from the engine fixtures, so the placeholder is owed
         // to where the link leads and not to what it holds.
         ASSERT_EQ(::symlink(outside.c_str(), (t.assets() + "/spark.png").c_str()), 0);
         engine::Sprite* s = engine::Sprite::create("spark.png");
         EXPECT_TRUE(s->getTexture()->isPlaceholder());
         EXPECT_EQ(t.logs().count("resolves outside the asset folder"), 1u);
     }},
    {"a run of wrong gate answers: three, then 30 s of refusal, then the answer passes",
     [](DamagedInputs& t) {
         double now = 0;
         // The gate reads its time from this variable, so the 30 s pass without waiting.
         ParentGateDialog gate(5, [&now] { return now; });
         auto answer = [&gate](bool right) {
             gate.open();
             // A wrong answer is the right one plus one, typed digit by digit: for 56 it types 5,
             // then 7.
             for (char c : std::to_string(gate.answer() + (right ? 0 : 1))) gate.typeDigit(c - '0');
             gate.submit();
         };
         for (int i = 0; i < 3; ++i) answer(false);
         // The right answer during the pause must not pass; otherwise the pause would not slow
         // down guessing.
         answer(true);
         EXPECT_FALSE(gate.passed());
         // Moves the clock by exactly the length of the pause, so this also fixes the boundary: at
         // that moment answers count again.
         now += ParentGateDialog::kPauseSeconds;
         answer(true);
         EXPECT_TRUE(gate.passed());
         EXPECT_EQ(t.logs().count("refuses answers for 30 s"), 1u);
     }},
};

TEST_P(DamagedInputs, TheAppKeepsRunningAtABoundedCost) {
    // The test's name holds only an index, so the trace puts the sentence of the row into each
    // failure message.
    SCOPED_TRACE(GetParam().input);
    GetParam().check(*this);
}

// GoogleTest allows only letters, digits and underscores in these names, which the sentences do
// not keep to, so the index serves: the first row is input0.
INSTANTIATE_TEST_SUITE_P(Hostile, DamagedInputs, ::testing::ValuesIn(kDamagedInputs),
                         [](const ::testing::TestParamInfo<DamagedInput>& info) {
                             return "input" + std::to_string(info.index);
                         });

}  // namespace
