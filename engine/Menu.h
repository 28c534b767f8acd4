#pragma once
#include <initializer_list>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace engine {

// Holds menu items; takes a touch only when it begins on a visible, enabled item.
class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    Menu();

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selected_.get(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    // Lays the items out in a row or column centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

private:
    MenuItem* itemAt(const Vec2& world) const;
    void dropSelection();

    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouch_ = -1;
    RefPtr<MenuItem> selected_;
};

}  // namespace engine
