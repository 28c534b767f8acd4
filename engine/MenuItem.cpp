/*
 * Gives menu items their hit test, their activation and their look. A plain item holds its state
 * and a callback; the sprite variant keeps up to three images as children and picks the visible
 * one again whenever the state or an image changes. The image pointers own nothing, since the
 * child list holds the references, so an image should be replaced through its setter and not
 * removed directly.
 */
#include "engine/MenuItem.h"

#include "engine/Sprite.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* m = makeAutoreleased<MenuItem>();
    m->setCallback(std::move(callback));
    return m;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The handler may take the item out of its menu; this reference keeps it alive until the call
    // returns.
    RefPtr<MenuItem> keep(this);
    auto cb = callback_;  // the handler may replace this item's callback
    cb(this);
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
    const Size& size = getContentSize();
    // A zero scale flattens the item, and its transform then has no inverse to bring the point
    // into node space.
    if (size.width <= 0 || size.height <= 0 || getScaleX() == 0 || getScaleY() == 0) return false;
    return localRect().containsPoint(convertToNodeSpace(world));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback cb) {
    return create(normal, selected, nullptr, std::move(cb));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
    MenuItemSprite* m = makeAutoreleased<MenuItemSprite>();
    m->setNormalImage(normal);
    m->setSelectedImage(selected);
    m->setDisabledImage(disabled);
    m->setCallback(std::move(cb));
    return m;
}

void MenuItemSprite::swapImage(Node*& slot, Node* n, int z) {
    if (slot == n) return;
    // The old image is removed with cleanup, which also stops its actions and scheduled callbacks.
    if (slot) removeChild(slot, true);
    slot = n;
    if (n) {
        // With the anchor and position at zero, the image's lower-left corner meets the item's
        // origin, where localRect begins.
        n->setAnchorPoint(Vec2(0, 0));
        n->setPosition(0, 0);
        addChild(n, z);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* n) {
    swapImage(normal_, n, 0);
    // The normal image alone sets the size, and with it the touchable area; null leaves the former
    // size in place.
    if (n) setContentSize(n->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* n) { swapImage(selected_, n, 0); }

void MenuItemSprite::setDisabledImage(Node* n) { swapImage(disabled_, n, 0); }

void MenuItemSprite::updateImagesVisibility() {
    bool en = isEnabled(), sel = isSelected();
    // The normal image stands in for a missing one: it stays visible on a selected item without a
    // selected image, and on a disabled item without a disabled image.
    if (normal_) normal_->setVisible(en ? !(sel && selected_) : !disabled_);
    if (selected_) selected_->setVisible(en && sel);
    if (disabled_) disabled_->setVisible(!en);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    // Node::visit does not pass opacity down to children, so it is copied to the images present
    // now.
    for (Node* n : {normal_, selected_, disabled_})
        if (n) n->setOpacity(o);
}

void MenuItemSprite::setColor(const Color3B& c) {
    MenuItem::setColor(c);
    for (Node* n : {normal_, selected_, disabled_})
        if (n) n->setColor(c);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Callback cb) {
    MenuItemImage* m = makeAutoreleased<MenuItemImage>();
    m->setNormalImage(Sprite::create(normalFile));
    // An empty name leaves the slot null, so the normal image stays up while the item is pressed.
    if (!selectedFile.empty()) m->setSelectedImage(Sprite::create(selectedFile));
    m->setCallback(std::move(cb));
    return m;
}

}  // namespace engine
