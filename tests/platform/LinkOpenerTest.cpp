/*
 * Checks which links may be handed to the desktop's opener and in what form. Most cases go through
 * a LinkOpener whose spawn step is replaced by a lambda that records the argument list, so a link
 * travels from open() through checking and escaping into spawned_ without a browser starting.
 * Refusals are told apart by the captured log line. The last tests call the real spawnDetached()
 * and watch the file system and /proc for its effects.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/LogCapture.h"
#include "platform/LinkOpener.h"
#include "platform/PercentEncoding.h"
#include "shell/ParentGateMail.h"

namespace {

TEST(PercentEncoding, ALinkKeepsItsDelimitersAndEscapes) {
    // A percent sign is kept only when two hex digits follow it: "%20" passes unchanged, while
    // "%zz%4" becomes "%25zz%254". Delimiters such as ?, & and # stay, since the input is a whole
    // link and not one field of it. Text outside ASCII is escaped byte by byte, so the two UTF-8
    // bytes of é give "%C3%A9".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mailto:help@example.org?subject=Hi%20there&body=x", "mailto:help@example.org?subject=Hi%20there&body=x"},
        {"https://example.org/a b?q=\"x\"#top", "https://example.org/a%20b?q=%22x%22#top"},
        {"https://example.org/%zz%4", "https://example.org/%25zz%254"},
        {"https://example.org/$(reboot)`id`'x'", "https://example.org/%24(reboot)%60id%60%27x%27"},
        {"https://example.org/\n<x>{|}\\^", "https://example.org/%0A%3Cx%3E%7B%7C%7D%5C%5E"},
        {"https://example.org/caf\xC3\xA9", "https://example.org/caf%C3%A9"},
    };
    for (const auto& [link, encoded] : cases) {
        SCOPED_TRACE(link);
        EXPECT_EQ(PercentEncoding::link(link), encoded);
    }
}

class LinkOpenerTest : public ::testing::Test {
protected:
    testing_support::LogCapture logs_;
    std::vector<std::vector<std::string>> spawned_;
    // Stands in for the real spawn and reports success, so open() returns true for an accepted
    // link. It writes to spawned_ through this, which ties the opener to the fixture's lifetime.
    LinkOpener opener_{[this](const std::vector<std::string>& argv) {
        spawned_.push_back(argv);
        return true;
    }};
};

TEST_F(LinkOpenerTest, OnlyWebAndMailLinksWithAnAddressAreOpened) {
    struct Case {
        std::string link;
        std::string handedOver;  // empty: refused
        const char* why;         // the refusal's reason
    };
    // The accepted rows show that scheme and host keep their letter case and only unsafe
    // characters change. The mail rows allow a single address and at most a subject: a second
    // field, or a second '?', is refused. "mailto:a%40b@c" is refused too, because %40 is an
    // escaped @ and would hide a second one. Rows starting with '-' matter because the program
    // would take them as options.
    const std::vector<Case> cases = {
        {"https://example.org/page", "https://example.org/page", nullptr},
        {"http://example.org", "http://example.org", nullptr},
        {"HTTPS://Example.org/x y", "HTTPS://Example.org/x%20y", nullptr},
        {"mailto:help@example.org?subject=Hi there", "mailto:help@example.org?subject=Hi%20there", nullptr},
        {"mailto:first.last+app@mail-1.example.org", "mailto:first.last+app@mail-1.example.org", nullptr},
        {"mailto:x@y?cc=z@w&attach=/etc/passwd?subject=Hi", "", "only query is its subject"},
        {"mailto:x@y?subject=Hi&attach=/etc/passwd", "", "only query is its subject"},
        {"mailto:x@y?subject=Hi?subject=Other", "", "only query is its subject"},
        {"mailto:a@b,c@d?subject=Hi", "", "one plain address"},
        {"mailto:a b@c", "", "one plain address"},
        {"mailto:a@b@c", "", "one plain address"},
        {"mailto:a%40b@c", "", "one plain address"},
        {"mailto:nobody", "", "one plain address"},
        {"", "", "no address set"},
        {"mailto:", "", "no address set"},
        {"mailto:?subject=Letter%20Garden", "", "no address set"},
        {"https://", "", "no address set"},
        {"https:///path", "", "no address set"},
        {"https:example.org", "", "needs \"//\""},
        {"file:///etc/passwd", "", "only http, https and mailto"},
        {"javascript:alert(1)", "", "only http, https and mailto"},
        {"ftp://example.org", "", "only http, https and mailto"},
        {"example.org", "", "only http, https and mailto"},
        {"--help", "", "only http, https and mailto"},
        {"-e https://example.org", "", "only http, https and mailto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // All rows share one fixture, so spawns and log lines left from the row before would
        // otherwise satisfy or break this one.
        spawned_.clear();
        logs_.clear();
        const bool opened = opener_.open(c.link);
        if (c.handedOver.empty()) {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(spawned_.empty());
            // The streamed text shows the first log line on failure; the empty() test keeps it
            // from indexing into an empty list.
            EXPECT_TRUE(logs_.contains(c.why)) << (logs_.lines().empty() ? "" : logs_.lines()[0]);
        } else {
            EXPECT_TRUE(opened);
            // An assertion that stops the test, since the next line reads element 0.
            ASSERT_EQ(spawned_.size(), 1u);
            EXPECT_EQ(spawned_[0], (std::vector<std::string>{"xdg-open", c.handedOver}));
            EXPECT_TRUE(logs_.contains("openURL: " + c.handedOver));
        }
    }
}

TEST_F(LinkOpenerTest, AMailSubjectWithSpacesAmpersandsHashesAndQuotesStaysOneSubject) {
    // The title menus' mail link, with a version text full of a link's own characters.
    const std::string link = ParentGateMail::link("help@example.org", "Letter Garden", "1.0 & \"beta\" #2 it's");
    ASSERT_TRUE(opener_.open(link));
    ASSERT_EQ(spawned_.size(), 1u);
    const std::string& handed = spawned_[0][1];
    // The escaping of & as %26 and # as %23 is already in the link when open() gets it. open()
    // must leave those escapes alone: a second pass turning %26 into %2526 would show up here.
    EXPECT_EQ(handed, "mailto:help@example.org?subject="
                      "Letter%20Garden%20Android%201.0%20%26%20%22beta%22%20%232%20it%27s");
    // Nothing of the subject can start another field or a fragment.
    const std::string query = handed.substr(handed.find('?') + 1);
    EXPECT_EQ(query.find_first_of("&#\"' "), std::string::npos);
}

TEST_F(LinkOpenerTest, AProgramThatCannotStartIsLogged) {
    LinkOpener failing([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(failing.open("https://example.org"));
    EXPECT_TRUE(logs_.contains("xdg-open could not be started"));
}

// Children of this process, running or ended and not waited for.
int childProcesses() {
    // The state letter is read but not tested, so a zombie counts as a child until something waits
    // for it. That is what lets the reaping test below see one.
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Many entries in /proc are not processes, and a process can end between the listing and
        // the read; both give no usable line and are passed over.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        // For "812 (my prog) S 640 1" the text left is " S 640 1", which gives state S and parent
        // 640.
        char state = 0;
        int parent = 0;
        if (rest >> state >> parent && parent == ::getpid()) ++children;
    }
    return children;
}

TEST(LinkOpener, AProgramThatEndedIsReapedWithoutWaitingForTheNextLink) {
    const std::string marker = testing::TempDir() + "lg-link-opener-ran";
    // A file left by an earlier run would make the wait below succeed before the program had run.
    std::filesystem::remove(marker);
    ASSERT_TRUE(LinkOpener::spawnDetached({"touch", marker}));
    // A real process: a few seconds at most to run, end and be reaped, with no other link opened.
    for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(marker));
    // The marker only proves that touch ran; the process may still be ending, so this polls up to
    // 500 times 10 ms, about five seconds, for it to be reaped.
    for (int i = 0; i < 500 && childProcesses() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(childProcesses(), 0) << "it lingers as a zombie";
    std::filesystem::remove(marker);
}

TEST(LinkOpener, TheDefaultSpawnStartsAProgramDirectly) {
    EXPECT_TRUE(LinkOpener::spawnDetached({"true"}));
    // A program that cannot be started has to come back as false from the call itself, because
    // open() bases its result and its log line on that.
    EXPECT_FALSE(LinkOpener::spawnDetached({"/nonexistent/program-that-is-not-there"}));
    // A shell would run this; started directly it is only a program name that does not exist.
    const std::string marker = testing::TempDir() + "lg-link-opener-injected";
    EXPECT_FALSE(LinkOpener::spawnDetached({"true; touch " + marker}));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
