#pragma once
#include <string>

// A title menu's jingle and music. The first title menu since the launch or the hub (both
// clear "didPlaySecondSong") plays the set's jingle and starts the music a little later; every
// title menu sets the key, so later visits keep whatever music is playing. The music switch
// sets the music's volume; the jingle plays whatever the switch says.
class TitleMenuMusic {
public:
    struct Settings {
        std::string switchKey;  // the set's music switch
        std::string jingle;
        std::string music;
        float musicDelay = 1.8f;  // from the menu being shown to the music
        // When the menu takes "didPlaySecondSong": when shown, or while it is built.
        bool takesFlagWhenShown = false;
        // Whether the jingle starts while the menu is built rather than when it is shown.
        bool jingleWhileBuilt = false;
        // Whether leaving before the music started starts it (switch on).
        bool startsMusicWhenLeft = true;
        // Whether the music is stopped before the delayed start.
        bool stopsBeforeMusic = false;
    };

    explicit TitleMenuMusic(Settings settings) : settings_(std::move(settings)) {}

    // Each returns true when the menu must call nextSong after settings().musicDelay.
    bool built();
    bool shown();
    void nextSong();
    void left();
    // Flips and flushes the switch, then starts or stops the music; true when it is now on.
    bool toggleSwitch();

    bool started() const { return started_; }
    bool switchOn() const;
    const Settings& settings() const { return settings_; }

private:
    void takeFlag();
    void applyVolumes() const;
    bool startJingle();
    void startMusic() const;

    Settings settings_;
    bool started_ = false;
};
