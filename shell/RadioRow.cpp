/*
 * Builds a row of captioned menu radios and marks the choice by swapping their sprite frames.
 * Radios are numbered from 0 in the order they are added, and that number is the index the other
 * methods take. The row stores no choice; it is visible only in the frames.
 */
#include "shell/RadioRow.h"

#include <utility>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

void showFrame(engine::Node* image, const char* frame) {
    if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "radio picture"))
        sprite->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(frame));
}

}  // namespace

RadioRow* RadioRow::create(Captions captions) {
    auto* row = engine::makeAutoreleased<RadioRow>();
    row->captions_ = std::move(captions);
    row->menu_ = engine::Menu::create();
    // With the menu at the row's origin, radio points given to the menu and caption points given
    // to the row mean the same place.
    row->menu_->setPosition(0, 0);
    row->menu_->setAnchorPoint(engine::Vec2(0, 0));
    row->addChild(row->menu_);
    return row;
}

engine::Sprite* RadioRow::frameSprite(const char* frame) {
    return engine::Sprite::createWithSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(frame));
}

void RadioRow::place(MenuItemSpriteScale* radio, const engine::Vec2& at, const std::string& caption) {
    radio->setPosition(at);
    menu_->addChild(radio);
    radios_.push_back(radio);

    engine::Label* label = engine::Label::create(caption, captions_.font, captions_.size);
    label->setColor(engine::Color3B(255, 0, 133));
    label->setAnchorPoint(captions_.anchor);
    // With the default offset, a radio at (100, 200) gets its caption at (145, 200).
    label->setPosition(at + captions_.offset);
    addChild(label);
}

void RadioRow::choose(int index) { show(index, true); }

void RadioRow::showStored(int index) { show(index, false); }

// Repaints every radio, so the earlier choice needs no separate reset. An index outside the row
// matches none and leaves all of them plain.
void RadioRow::show(int index, bool othersLookPressed) {
    for (int k = 0; k < count(); ++k) {
        MenuItemSpriteScale* item = radios_[static_cast<size_t>(k)];
        const bool chosen = k == index;
        showFrame(item->getNormalImage(), chosen ? kChosenFrame : kFrame);
        showFrame(item->getSelectedImage(), !chosen && othersLookPressed ? kChosenFrame : kFrame);
    }
}

MenuItemSpriteScale* RadioRow::radio(int index) const {
    return index >= 0 && index < count() ? radios_[static_cast<size_t>(index)] : nullptr;
}
