/*
 * Loads small settings files from a temporary folder and checks what ends up in LinkAddresses,
 * which is shared static state. LinkSettings::load() fills that table from name = address lines,
 * and the tests read it back by name. Lines that cannot be used are skipped and logged with their
 * line number, and a missing file empties the table.
 */
#include <gtest/gtest.h>

#include "harness/LogCapture.h"
#include "harness/TempDir.h"
#include "platform/LinkSettings.h"
#include "shell/LinkAddresses.h"

namespace {

class LinkSettingsTest : public ::testing::Test {
protected:
    // The addresses outlive the fixture, so without this a later test would start with the ones
    // loaded here.
    void TearDown() override { LinkAddresses::clear(); }
    testing_support::LogCapture logs_;
    testing_support::TempDir dir_;
};

TEST_F(LinkSettingsTest, NamesGetTheirAddressesAndTheRestStayEmpty) {
    // Spaces around name and value are dropped, and only the first '=' separates them, so
    // "?id=1&x=2" survives whole. A '#' inside a value is kept, as "/#home" shows.
    testing_support::writeFile(dir_ / "links.conf",
                               "# the maker's pages\n"
                               "\n"
                               "  maker_site =  https://example.org/#home  \n"
                               "support_email=help@example.org\n"
                               "store_page_Pemb = https://store.example/app?id=1&x=2\n"
                               "store_page_Sulo2 = https://store.example/numbers-2\n"
                               "favourite = https://example.org\n"
                               "just words\n");
    LinkSettings::load(dir_ / "links.conf");
    EXPECT_EQ(LinkAddresses::get(LinkAddresses::kMakerSite), "https://example.org/#home");
    EXPECT_EQ(LinkAddresses::get(LinkAddresses::kSupportEmail), "help@example.org");
    EXPECT_EQ(LinkAddresses::get("store_page_Pemb"), "https://store.example/app?id=1&x=2");
    EXPECT_EQ(LinkAddresses::get("store_page_Sulo2"), "https://store.example/numbers-2");
    EXPECT_EQ(LinkAddresses::get(LinkAddresses::kPrivacyPolicy), "");
    EXPECT_EQ(LinkAddresses::get("favourite"), "");
    EXPECT_TRUE(logs_.contains("line 7 skipped"));
    EXPECT_TRUE(logs_.contains("line 8 skipped"));
    // Exactly two lines: comments, blank lines and names missing from the file are not worth a
    // message.
    EXPECT_EQ(logs_.lines().size(), 2u);
}

TEST_F(LinkSettingsTest, AMissingFileLeavesEveryAddressEmpty) {
    // An address set beforehand shows that load() clears old values even when there is no file to
    // read.
    LinkAddresses::set(LinkAddresses::kMakerSite, "https://old.example");
    LinkSettings::load(dir_ / "nothing-here.conf");
    for (const std::string& name : LinkAddresses::names()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LinkAddresses::get(name), "");
    }
    EXPECT_TRUE(logs_.contains("every link address is empty"));
}

TEST(LinkAddresses, EveryKindOfAddressHasAName) {
    const std::vector<std::string>& names = LinkAddresses::names();
    // e-mail, site, program store, 8 store pages (one per title menu), 3 outside pages, privacy, instructions
    EXPECT_EQ(names.size(), 16u);
    for (const char* set : {"Vesk", "Pemb", "Nilka", "Orvi", "Dravo", "Talo", "Sulo", "Sulo2"})
        EXPECT_TRUE(LinkAddresses::isKnown(std::string(LinkAddresses::kStorePagePrefix) + set)) << set;
    // The prefix alone names no store page, so matching on the prefix is not enough.
    EXPECT_FALSE(LinkAddresses::isKnown("store_page_"));
}

}  // namespace
