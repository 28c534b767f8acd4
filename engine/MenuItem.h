#pragma once
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite;

// A tappable node of a menu. Activation calls the handler with the item.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback callback = {});
    MenuItem();

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // Binds a member handler of a target, the usual way screens wire their buttons.
    template <class T>
    void setTarget(T* target, void (T::*handler)(Ref*)) {
        callback_ = [target, handler](Ref* sender) { (target->*handler)(sender); };
    }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The item's rectangle in its own node space.
    Rect localRect() const { return Rect(0, 0, getContentSize().width, getContentSize().height); }
    bool containsWorldPoint(const Vec2& world) const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu item shown by sprites: the normal one, and the selected and disabled ones when given.
// Opacity and colour reach the sprites.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback cb = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback cb = {});
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selectedImage, T* target, void (T::*handler)(Ref*)) {
        MenuItemSprite* m = create(normal, selectedImage);
        m->setTarget(target, handler);
        return m;
    }

    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

protected:
    void updateImagesVisibility();

private:
    void swapImage(Node*& slot, Node* n, int z);
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

// The same from picture files.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Callback cb = {});
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, T* target,
                                 void (T::*handler)(Ref*)) {
        MenuItemImage* m = create(normalFile, selectedFile);
        m->setTarget(target, handler);
        return m;
    }
};

}  // namespace engine
