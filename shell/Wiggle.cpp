/*
 * Swings a node for ever by two opposite turns that cancel out, so the angle doesn't drift: with
 * kSlow it goes from 5° to −5° and back. The tag limits a restart to replacing the wiggle, leaving
 * other actions running.
 */
#include "shell/Wiggle.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/Node.h"

namespace {
constexpr int kWiggleTag = 0x5767;  // lets a restart find the wiggle already running
}

void Wiggle::start(engine::Node* node, const Style& style) {
    node->setRotation(style.tilt);
    swing(node, style);
}

void Wiggle::swing(engine::Node* node, const Style& style) {
    node->stopActionByTag(kWiggleTag);
    engine::Action* wiggle = engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(style.swingSeconds, -2 * style.tilt),
        engine::RotateBy::create(style.swingSeconds, 2 * style.tilt)));
    wiggle->setTag(kWiggleTag);
    node->runAction(wiggle);
}
