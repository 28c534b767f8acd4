#include "shell/PartyStyleSettings.h"

#include "engine/Sprite.h"
#include "shell/SetRegistry.h"

namespace {

constexpr float kCellGap = 156;
// The first column stands this far left of the background's middle.
constexpr float kFirstColumn = 390;
constexpr int kColumns = 6;
constexpr int kRows = 3;

}  // namespace

SettingsGridProfile PartyStyleSettings::profileFor(const PartyStyleSet& set, const engine::Size& background) {
    SettingsGridProfile p = servicesProfile(set.set, set.switches);
    // The grid's corner is cut to whole units.
    const int x0 = static_cast<int>(background.width / 2 - kFirstColumn);
    const int y0 = static_cast<int>(background.height / 2 + set.topRowRise);
    for (int c = 0; c < kColumns; ++c) p.columns.push_back(static_cast<float>(x0) + kCellGap * static_cast<float>(c));
    for (int r = 0; r < kRows; ++r) p.rows.push_back(static_cast<float>(y0) - kCellGap * static_cast<float>(r));
    p.cells = set.cells;
    p.veilPicture = "item_off.png";
    p.veilFromFrame = false;
    p.veilOffset = engine::Vec2(0, set.veilRise);
    p.tapSound = "click.mp3";
    p.leaveSound = "click.mp3";
    p.musicSwitch = set.musicSwitch;
    p.music = set.music;
    p.musicVolumesOnShow = true;
    const std::string word = set.titleMenu;
    p.titleMenu = [word] { return SetRegistry::titleMenu(word); };
    return p;
}

void PartyStyleSettings::build(const PartyStyleSet& set) {
    // The grid is laid out in the background's units, so its size is needed first.
    background_ = engine::Sprite::create("bg_Intro.png");
    SetSettingsGrid::build(set.set, profileFor(set, background_->getContentSize()));
}

engine::Sprite* PartyStyleSettings::addBackground() { return placeBackground(background_.get()); }

engine::Node* PartyStyleSettings::tileHolder() const { return background_.get(); }

SettingsGrid::TileAction PartyStyleSettings::tileAction(int) const { return &SettingsGrid::ac; }
