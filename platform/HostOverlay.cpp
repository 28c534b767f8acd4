/*
 * Draws the parent gate and the settings notice over the app. The constructor builds both as node
 * trees under one root, laid out in window points; draw then only shows or hides each tree,
 * refreshes the gate's two changing labels and visits the root. The state stays in the gate and
 * the notice, which are read afresh at each draw, so nothing here has to be told of a change.
 */
#include "platform/HostOverlay.h"

#include <string>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "platform/ParentGateDialog.h"
#include "platform/SettingsNotice.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

engine::Label* addLabel(engine::Node* parent, const char* text, float size, const Vec2& at, const Color3B& color) {
    engine::Label* label = engine::Label::create(text, HostOverlay::kFont, size);
    // With the anchor in the middle, the position is the text's centre, and a label whose text
    // changes length stays centred.
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(at);
    label->setColor(color);
    parent->addChild(label);
    return label;
}

engine::LayerColor* addPanel(engine::Node* parent, const Color4B& color, float w, float h, const Vec2& centre) {
    engine::LayerColor* panel = engine::LayerColor::create(color, w, h);
    // Moves from the centre to the lower left corner: a 560×260 panel centred at (576, 320) is put
    // at (296, 190).
    panel->setPosition(centre.x - w / 2, centre.y - h / 2);
    parent->addChild(panel);
    return panel;
}

}  // namespace

HostOverlay::HostOverlay(const ParentGateDialog& gate, const SettingsNotice& notice, const engine::Size& window)
    : gate_(gate), notice_(notice), root_(engine::Node::create()) {
    const Vec2 mid(window.width / 2, window.height / 2);
    const Color3B ink(40, 40, 60);

    gateNode_ = engine::Node::create();
    // The see-through sheet over the whole window goes in before the box and the labels, which
    // have to lie on top of it.
    addPanel(gateNode_.get(), Color4B(0, 0, 0, 170), window.width, window.height, mid);
    addPanel(gateNode_.get(), Color4B(250, 250, 245, 255), 560, 260, mid);
    addLabel(gateNode_.get(), "For grown-ups", 26, mid + Vec2(0, 90), ink);
    // This label and the next start empty and are kept, since draw fills them in.
    question_ = addLabel(gateNode_.get(), "", 38, mid + Vec2(0, 35), ink);
    typed_ = addLabel(gateNode_.get(), "", 38, mid + Vec2(0, -25), Color3B(20, 90, 200));
    addLabel(gateNode_.get(), "Type the answer, then Enter. Esc closes.", 18, mid + Vec2(0, -90), ink);
    root_->addChild(gateNode_.get());

    noticeNode_ = engine::Node::create();
    // Centred at height 60 and 64 high, the strip covers 28 to 92, below the gate's box in a
    // 640-high window.
    const Vec2 strip(mid.x, 60);
    addPanel(noticeNode_.get(), Color4B(30, 30, 30, 220), 620, 64, strip);
    addLabel(noticeNode_.get(), SettingsNotice::kText, 24, strip, Color3B::white());
    root_->addChild(noticeNode_.get());
}

HostOverlay::~HostOverlay() = default;

void HostOverlay::draw(engine::Renderer& renderer) {
    gateNode_->setVisible(gate_.isOpen());
    noticeNode_->setVisible(notice_.isShown());
    // With neither showing, the tree is not visited at all.
    if (!gate_.isOpen() && !notice_.isShown()) return;
    if (gate_.isOpen()) {
        // During the pause the countdown takes the question's place and the typed line is blanked;
        // both return once no seconds are left.
        const int wait = gate_.pauseSecondsLeft();
        question_->setString(wait > 0 ? "Three wrong answers: wait " + std::to_string(wait) + " s"
                                      : "What is " + gate_.question() + "?");
        // The underscore stands as a cursor: after typing 12 the line reads "= 12_".
        typed_->setString(wait > 0 ? "" : "= " + gate_.typed() + "_");
    }
    // The identity transform keeps the layout in window points, unaffected by the design area's
    // scale.
    root_->visit(renderer, engine::AffineTransform::identity(), 1.0f);
}
