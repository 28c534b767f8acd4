/*
 * Builds scale animations from two ScaleTo steps in sequence; the endless form wraps one such
 * pulse in a repeat.
 */
#include "shell/Pulse.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"

engine::ActionInterval* Pulse::once(float eachWay, float to, float rest) {
    return engine::Sequence::create(engine::ScaleTo::create(eachWay, to), engine::ScaleTo::create(eachWay, rest));
}

engine::Action* Pulse::forever(float eachWay, float to, float rest) {
    return engine::RepeatForever::create(once(eachWay, to, rest));
}
