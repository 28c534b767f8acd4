/*
 * Checks StoreAssignment, which turns a text such as "n=42" into a typed value for the key-value
 * store. The first test parses texts, applies them to a store and reads them back, at the end
 * through a second store on the same folder. The second applies values before an app launch, lets
 * the launch write over some of them and has reassert put those back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "harness/EngineHarness.h"
#include "harness/TempDir.h"
#include "platform/StoreAssignment.h"
#include "shell/AppLifecycle.h"

namespace {

TEST(StoreAssignment, TrueFalseAndWholeNumbersAreTypedTheRestIsText) {
    // Declared before both stores, so it is destroyed after them.
    testing_support::TempDir dir;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    struct Case {
        const char* given;
        StoreAssignment::Type type;
        const char* key;
        // The expected value as text; the switch below turns it into the type of the case before
        // comparing.
        const char* storedAsText;
    };
    // The key ends at the first =, so "k=v=w" keeps "v=w" as its value. Only lower-case true and
    // false are Bool, and a lone minus has no digits and stays text.
    const std::vector<Case> cases = {
        {"a=true", StoreAssignment::Type::Bool, "a", "true"},
        {"b=false", StoreAssignment::Type::Bool, "b", "false"},
        {"n=42", StoreAssignment::Type::Int, "n", "42"},
        {"m=-7", StoreAssignment::Type::Int, "m", "-7"},
        {"t=hello world", StoreAssignment::Type::Text, "t", "hello world"},
        {"e=", StoreAssignment::Type::Text, "e", ""},
        {"f=1.5", StoreAssignment::Type::Text, "f", "1.5"},
        {"c=True", StoreAssignment::Type::Text, "c", "True"},
        {"d=-", StoreAssignment::Type::Text, "d", "-"},
        {"k=v=w", StoreAssignment::Type::Text, "k", "v=w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        std::optional<StoreAssignment> a = StoreAssignment::parse(c.given);
        // Has to stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->key(), c.key);
        EXPECT_EQ(a->type(), c.type);
        a->applyTo(store);
        // Asks for the key itself, because a false or an empty text alone would not prove that
        // anything was written.
        ASSERT_TRUE(store.has(c.key));
        switch (c.type) {
            case StoreAssignment::Type::Bool: EXPECT_EQ(store.getBool(c.key), std::string(c.storedAsText) == "true"); break;
            case StoreAssignment::Type::Int: EXPECT_EQ(store.getInt(c.key), std::stoi(c.storedAsText)); break;
            case StoreAssignment::Type::Text: EXPECT_EQ(store.getString(c.key), c.storedAsText); break;
        }
    }
    // Written through to the file: a new store over the same folder reads the same values.
    ASSERT_TRUE(store.flush());
    engine::KeyValueStore again;
    ASSERT_TRUE(again.open(dir.path()));
    EXPECT_TRUE(again.getBool("a"));
    EXPECT_EQ(again.getInt("m"), -7);
    EXPECT_EQ(again.getString("k"), "v=w");
}

class StoreAssignmentAtLaunch : public testing_support::EngineHarness {};

TEST_F(StoreAssignmentAtLaunch, ValuesTheLaunchWritesOverAreWrittenAgain) {
    std::vector<StoreAssignment> values;
    for (const char* given : {"Vesk_options_3=false", "nbRightQuestionsInRow=2", "tester=kept"})
        values.push_back(*StoreAssignment::parse(given));
    // Applied before the launch, so that there is something for it to write over.
    for (const StoreAssignment& v : values) v.applyTo(store());

    // A fresh store: the launch seeds every game on and clears the per-run counters.
    AppLifecycle app;
    app.applicationDidFinishLaunching();
    // These two make sure the launch really changed the values; otherwise the checks after
    // reassert would prove nothing.
    ASSERT_TRUE(store().getBool("Vesk_options_3"));
    ASSERT_EQ(store().getInt("nbRightQuestionsInRow"), 0);

    // Writes again and logs only what no longer holds: "tester" survived the launch and gets no
    // log line, and Vesk_options_4, which is not in the list, keeps the launch's true.
    StoreAssignment::reassert(values, store());
    EXPECT_FALSE(store().getBool("Vesk_options_3"));
    EXPECT_TRUE(store().getBool("Vesk_options_4"));
    EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 2);
    EXPECT_EQ(store().getString("tester"), "kept");
    EXPECT_TRUE(logs().contains("--set Vesk_options_3: the launch wrote over it"));
    EXPECT_TRUE(logs().contains("--set nbRightQuestionsInRow: the launch wrote over it"));
    EXPECT_FALSE(logs().contains("--set tester"));
    for (const StoreAssignment& v : values) EXPECT_TRUE(v.heldBy(store())) << v.key();
}

}  // namespace
