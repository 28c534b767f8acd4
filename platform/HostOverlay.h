#pragma once
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class Node;
class Renderer;
}  // namespace engine

class ParentGateDialog;
class SettingsNotice;

// What the host draws over the app: the parent gate (a dimmed window with the question and
// what has been typed) and the settings notice (a strip at the bottom), each while it is on.
class HostOverlay {
public:
    static constexpr const char* kFont = "DejaVu Sans";

    HostOverlay(const ParentGateDialog& gate, const SettingsNotice& notice, const engine::Size& window);
    ~HostOverlay();
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    void draw(engine::Renderer& renderer);
    // The nodes, for tests: shown only while their part is on.
    engine::Node* gateNode() const { return gateNode_.get(); }
    engine::Node* noticeNode() const { return noticeNode_.get(); }
    const engine::Label* questionLabel() const { return question_.get(); }
    const engine::Label* typedLabel() const { return typed_.get(); }

private:
    const ParentGateDialog& gate_;
    const SettingsNotice& notice_;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Node> gateNode_;
    engine::RefPtr<engine::Node> noticeNode_;
    engine::RefPtr<engine::Label> question_;
    engine::RefPtr<engine::Label> typed_;
};
