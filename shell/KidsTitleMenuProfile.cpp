#include "shell/KidsTitleMenuProfile.h"

#include "shell/LinkAddresses.h"

TitleMenuSettings KidsTitleMenuProfile::menuFor(const std::string& setWord, const std::string& jingle,
                                                const std::string& music) {
    TitleMenuSettings settings;
    settings.music.switchKey = setWord + "_options_sound";
    settings.music.jingle = jingle;
    settings.music.music = music;
    const std::string storePage = LinkAddresses::kStorePagePrefix + setWord;
    settings.gate.storePage = storePage;
    settings.gate.product = "Zor" + setWord;
    settings.review.yesPage = storePage;
    return settings;
}
