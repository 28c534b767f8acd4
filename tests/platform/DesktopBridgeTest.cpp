/*
 * Drives the desktop bridge with a real gate, notice and link opener, and replaces only the start
 * of the outside program with a recorder. Some calls go to the bridge itself and others through
 * the static PlatformBridge the app asks, so the fixture installs the bridge before each test and
 * removes it afterwards. The last two tests take the sound file list and the notice on their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "harness/LogCapture.h"
#include "harness/TempDir.h"
#include "platform/DesktopBridge.h"
#include "platform/LinkOpener.h"
#include "platform/ParentGateDialog.h"
#include "platform/SettingsNotice.h"
#include "platform/SoundFileList.h"

namespace {

class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformBridge::install(bridge_); }
    void TearDown() override { PlatformBridge::install(nullptr); }

    testing_support::LogCapture logs_;
    testing_support::TempDir assets_;
    // The gate, notice and opener must stay declared above the bridge, which is built from them:
    // members are constructed in this order and destroyed in reverse.
    ParentGateDialog gate_{5};
    SettingsNotice notice_;
    std::vector<std::string> opened_;
    LinkOpener links_{[this](const std::vector<std::string>& argv) {
        // The first argument is the program, so the address is the second.
        opened_.push_back(argv[1]);
        return true;
    }};
    std::shared_ptr<DesktopBridge> bridge_ = std::make_shared<DesktopBridge>("fr", assets_.path(), gate_, notice_, links_);
};

TEST_F(DesktopBridgeTest, TheGateAnswersOneOnlyAfterAGrownUpPassedItUntilReset) {
    EXPECT_FALSE(PlatformBridge::parentGatePassed());
    ASSERT_TRUE(bridge_->popParentGuard());
    EXPECT_TRUE(gate_.isOpen());
    EXPECT_EQ(bridge_->getParentGuard(), "0");

    for (char c : std::to_string(gate_.answer())) gate_.typeDigit(c - '0');
    gate_.submit();
    EXPECT_EQ(bridge_->getParentGuard(), "1");
    EXPECT_TRUE(PlatformBridge::parentGatePassed());
    // Asks again because reading the answer must not use it up; only the reset does.
    EXPECT_TRUE(PlatformBridge::parentGatePassed()) << "the answer holds until the app resets it";

    ASSERT_TRUE(bridge_->resetParentGuard());
    EXPECT_FALSE(PlatformBridge::parentGatePassed());
}

TEST_F(DesktopBridgeTest, LanguageVersionNoticeAndLinks) {
    EXPECT_EQ(PlatformBridge::language(), "fr");
    unsigned major = 0, minor = 0, patch = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1.2.3" converts three fields, "1.2" two and "1.2.3b"
    // four, so only a plain three-part version gives 3.
    EXPECT_EQ(std::sscanf(PlatformBridge::versionName().c_str(), "%u.%u.%u%c", &major, &minor, &patch, &rest), 3)
        << PlatformBridge::versionName();

    ASSERT_TRUE(bridge_->warnSettings());
    EXPECT_TRUE(notice_.isShown());
    EXPECT_TRUE(logs_.contains(std::string("notice: ") + SettingsNotice::kText));

    EXPECT_TRUE(bridge_->openURL("https://example.org/a b"));
    EXPECT_TRUE(bridge_->openURL("ftp://example.org"));  // offered, though the link is refused
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.org/a%20b"}));
}

TEST_F(DesktopBridgeTest, TheFileListHoldsTheSoundFilesOfTheAssetFolder) {
    // Covers an upper-case ending, other file types, a name that is only "mp3" with no dot, and a
    // comma, which is refused because it separates the names in the list.
    for (const char* name : {"b.mp3", "a.OGG", "c.wav", "d.png", "notes.txt", "e,f.mp3", "mp3"})
        testing_support::writeFile(assets_ / name, "x");
    // A folder with a sound file's name is not a file, and subfolders are not searched.
    std::filesystem::create_directory(assets_ / "g.mp3");
    std::filesystem::create_directories(assets_ / "sub");
    testing_support::writeFile(assets_ / "sub/h.mp3", "x");

    EXPECT_EQ(bridge_->getFileList(), "a.OGG,b.mp3,c.wav");
    EXPECT_TRUE(logs_.contains("\"e,f.mp3\" holds a comma"));
}

TEST(SoundFileList, AnEmptyOrMissingFolderListsNothing) {
    testing_support::TempDir empty;
    EXPECT_EQ(SoundFileList::of(empty.path()), "");
    EXPECT_EQ(SoundFileList::of(empty / "not-there"), "");
}

TEST(SettingsNotice, ShowsForItsFramesAndAgainFromTheStart) {
    testing_support::LogCapture logs;
    SettingsNotice notice;
    EXPECT_FALSE(notice.isShown());
    notice.show();
    for (int i = 0; i < SettingsNotice::kFrames - 1; ++i) notice.tick();
    EXPECT_TRUE(notice.isShown());
    // One tick before the end the notice is shown again. Had the count not restarted, the first
    // tick of the next loop would hide it.
    notice.show();
    for (int i = 0; i < SettingsNotice::kFrames - 1; ++i) notice.tick();
    EXPECT_TRUE(notice.isShown());
    notice.tick();
    EXPECT_FALSE(notice.isShown());
    EXPECT_EQ(logs.count("notice: "), 2u);
}

}  // namespace
