/*
 * Chooses the berry for sorting row 17 when the bowl is added. The choice in berry_ then decides
 * the picture on the bowl, the recorded question, the title and the pieces asked for.
 */
#include "sets/cooking/Orvi_Game17.h"

#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_SortingGames.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GamePictures.h"

Orvi_Game17::Orvi_Game17() : Orvi_SortingGame(Orvi_SortingGames::row(17)) {}

void Orvi_Game17::containerAdded(engine::Sprite* bowl) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const int last = store.getInt(kLastBerryKey);
    // Draws until the berry differs from the stored one. With two berries this means they take
    // turns: after 1 comes 2. A stored value that is neither rules out nothing.
    const int drawn = DrawAgain::until([] { return Orvi_Games::draw(2) == 1 ? kStrawberries : kBlueberries; },
                                       [last](int berry) { return berry != last; }, kBlueberries, kStrawberries,
                                       "cereal berries");
    store.setInt(kLastBerryKey, drawn);
    // The drawn berry is stored above, before Farsi replaces it, so the turns go on there too,
    // even though strawberries are shown.
    berry_ = Orvi_Utilities::languageString() == "fa" ? kStrawberries : drawn;
    GamePictures::add(this, Orvi_Utilities::append("cereal", berry_, ".png"), bowl->getPosition());
    setQuestion(english() ? (berry_ == kBlueberries ? "qgame17-a.mp3" : "qgame17-b.mp3")
                          : Orvi_Utilities::append("qgame17-", berry_, ".mp3"));
}

GameFrame::Title Orvi_Game17::title() {
    const bool blue = berry_ == kBlueberries;
    return {std::string("Add all the ") + (blue ? "blueberries" : "strawberries") + " to the cereal.",
            blue ? "all_blueberries" : "all_strawberries", ""};
}
