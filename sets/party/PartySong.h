#pragma once

class GameOverlay;

// The birthday song that ends some party games in place of the overlay's celebration: the song,
// and 6.5 s after it starts the overlay's next step of the play chain. Games whose children
// celebrate with it have them jump first.
class PartySong {
public:
    static constexpr const char* kSong = "birthdaysong.mp3";
    static constexpr float kNextGameAfter = 6.5f;

    enum class Kids {
        AsTheyAre,  // the children keep the look of the last answer
        Jump,       // the overlay's long jump, the children frozen in their won look
    };

    // Without an overlay (a scene not built as a game's) only the song plays.
    static void sing(GameOverlay* overlay, Kids kids);
};
