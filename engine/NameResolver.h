#pragma once
#include <functional>
#include <string>

namespace engine {

// The one hook through which the app maps the plain names it asks for to the files read.
// Only picture-from-file creation and the audio calls go through it.
enum class NameUse { Picture, EffectPlay, EffectPreload, EffectUnload, Music };

class NameResolver {
public:
    using Hook = std::function<std::string(NameUse use, const std::string& name)>;
    static void install(Hook hook);
    static std::string resolve(NameUse use, const std::string& name);
};

}  // namespace engine
