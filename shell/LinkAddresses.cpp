/*
 * Keeps the link addresses in one map shared by the whole process. set replaces an earlier address
 * and does not compare the name with names(), so a caller that wants that check asks isKnown
 * first.
 */
#include "shell/LinkAddresses.h"

#include <algorithm>
#include <map>

namespace {

std::map<std::string, std::string>& addresses() {
    static std::map<std::string, std::string> a;
    return a;
}

}  // namespace

const std::vector<std::string>& LinkAddresses::names() {
    static const std::vector<std::string> all = [] {
        // Built once, on first use: three single names, eight store pages such as
        // "store_page_Vesk", then five more pages.
        std::vector<std::string> n = {kSupportEmail, kMakerSite, kProgramStorePage};
        for (const char* set : {"Vesk", "Pemb", "Nilka", "Orvi", "Dravo", "Talo", "Sulo", "Sulo2"})
            n.push_back(std::string(kStorePagePrefix) + set);
        for (const char* page : {kSocialPage, kPhotoPage, kVideoChannel, kPrivacyPolicy, kInstructions})
            n.push_back(page);
        return n;
    }();
    return all;
}

bool LinkAddresses::isKnown(const std::string& name) {
    return std::find(names().begin(), names().end(), name) != names().end();
}

void LinkAddresses::set(const std::string& name, const std::string& address) { addresses()[name] = address; }

std::string LinkAddresses::get(const std::string& name) {
    // find is used because the map's index operator would add an empty entry for a name that was
    // never set.
    auto it = addresses().find(name);
    return it == addresses().end() ? std::string() : it->second;
}

void LinkAddresses::clear() { addresses().clear(); }
