/*
 * Rocks a node between 5° and -5°; the two relative turns cancel out, so the swing never drifts.
 */
#include "sets/catquiz/Pemb_Wiggle.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/Node.h"

void Pemb_Wiggle::start(engine::Node* node) {
    node->setRotation(kTilt);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(kSwingSeconds, -2 * kTilt), engine::RotateBy::create(kSwingSeconds, 2 * kTilt))));
}
