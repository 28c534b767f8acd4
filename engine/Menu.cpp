/*
 * Turns a single touch into the selection and activation of menu items. touchBegan claims a touch
 * that lands on a usable item, touchMoved moves the selection to whatever lies under the finger,
 * and touchEnded activates the item then selected. The selection may be null while the touch is
 * still tracked, when the finger has slid off the items, and it can slide back on.
 */
#include "engine/Menu.h"

#include "engine/Director.h"

namespace engine {

Menu::Menu() {
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Size win = Director::shared().getWinSize();
    // A layer's position places its lower-left corner, so the menu's origin lies at the window's
    // centre and item positions count from there.
    setPosition(win.width / 2, win.height / 2);
}

Menu* Menu::create() { return makeAutoreleased<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* m = create();
    for (MenuItem* i : items)
        if (i) m->addChild(i);
    return m;
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    // Topmost first: children are kept in drawing order.
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    // A touch may arrive after children were added but before the next visit sorts them, and
    // itemAt relies on the drawing order.
    sortChildren();
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    trackedTouch_ = touch->getID();
    selected_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    // The handler may remove the item or make the menu exit. The local reference keeps the item
    // alive, and clearing the state first means onExit finds no selection to undo.
    RefPtr<MenuItem> item = selected_;
    dropSelection();
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    RefPtr<MenuItem> item = selected_;
    dropSelection();
    if (item) item->unselected();
}

void Menu::dropSelection() {
    tracking_ = false;
    trackedTouch_ = -1;
    selected_.reset();
}

void Menu::onExit() {
    // Leaving the stage in mid-touch restores the item's look without activating it.
    if (selected_) selected_->unselected();
    dropSelection();
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Widths 40 and 60 with
    // padding 10 give 110, so x starts at -55 and the centres fall at -35 and 25.
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
    // Goes from the top down, so the first child is uppermost: two items 20 high with padding 10
    // total 50 and are centred at 15 and -15.
    float y = height / 2;
    for (Node* c : getChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace engine
