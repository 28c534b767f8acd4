#pragma once

namespace engine {
class SdlMedia;
}

// The SDL media of the targets that decode or draw: offscreen, without audio, made once and kept
// to the end of the process (at exit the caches it would empty may already be gone).
class FuzzMedia {
public:
    static engine::SdlMedia& get();
};
