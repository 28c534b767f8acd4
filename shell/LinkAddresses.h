#pragma once
#include <string>
#include <vector>

// The outside addresses the app's links open (support e-mail, web pages, store pages), by name.
// The host fills them from its settings before the launch; a name never set reads as an empty
// text, which the platform's openURL refuses.
class LinkAddresses {
public:
    static constexpr const char* kSupportEmail = "support_email";    // the address alone, no "mailto:"
    static constexpr const char* kMakerSite = "maker_site";
    static constexpr const char* kProgramStorePage = "program_store_page";
    static constexpr const char* kStorePagePrefix = "store_page_";   // followed by a set word
    static constexpr const char* kSocialPage = "social_page";
    static constexpr const char* kPhotoPage = "photo_page";
    static constexpr const char* kVideoChannel = "video_channel";
    static constexpr const char* kPrivacyPolicy = "privacy_policy";
    static constexpr const char* kInstructions = "instructions";

    // Every name above, the store pages once per set word.
    static const std::vector<std::string>& names();
    static bool isKnown(const std::string& name);

    static void set(const std::string& name, const std::string& address);
    static std::string get(const std::string& name);
    static void clear();
};
