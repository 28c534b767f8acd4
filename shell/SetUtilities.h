#pragma once
#include <string>

#include "shell/ServicesCommon.h"
#include "shell/SetServices.h"

// A set's services class: static operations over that set's state. Each set names its own
// (`Nilka_Utilities` is SetUtilities<SetId::Home>), so the screens keep calling their set's class.
template <SetId Id>
class SetUtilities : public ServicesCommon {
public:
    SetUtilities() = delete;

    static void initUtilities() { services().initUtilities(); }
    static std::string localizedString(const std::string& name) { return services().localizedString(name); }
    static std::string localFont() { return services().localFont(); }
    static float getScaleNeededForInnerLayer() { return services().getScaleNeededForInnerLayer(); }
    static engine::Vec2 getLayerPositionForInnerLayer() { return services().getLayerPositionForInnerLayer(); }

protected:
    static SetServices& services() { return SetServices::of(Id); }
};
