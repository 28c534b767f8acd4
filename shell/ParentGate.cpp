/*
 * Holds a button's wish until the platform's parent gate is passed, then opens the link that
 * belongs to it. ask() stores the action and shows the gate. Repeated calls of poll() watch for
 * the answer and hand the stored action to carryOut(), so the two halves share just pending_ and
 * the flag that marks a pass as used.
 */
#include "shell/ParentGate.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "shell/LinkAddresses.h"
#include "shell/ParentGateMail.h"
#include "shell/PlatformBridge.h"
#include "shell/Vesk_Utilities.h"

namespace {

// What each gated button writes under "which_parent_chosen"; nothing in the app reads it back.
int codeOf(ParentGate::Action action) {
    // The stored codes differ from the enum's own numbers: Email is 1 there and 4 here.
    switch (action) {
        case ParentGate::Email:
            return 4;
        case ParentGate::Site:
            return 5;
        case ParentGate::SetStorePage:
            return 6;
        case ParentGate::ProgramStorePage:
            return 7;
        case ParentGate::None:
            break;
    }
    return 0;
}

}  // namespace

void ParentGate::ask(Action action) {
    engine::AudioEngine::shared().playEffect("click.mp3");
    if (action != ProgramStorePage || settings_.newGameWritesCode)
        engine::KeyValueStore::shared().setInt("which_parent_chosen", codeOf(action));
    // A newer request replaces one still waiting, so a pass opens the link asked for last.
    pending_ = action;
    PlatformBridge::current().popParentGuard();
}

void ParentGate::poll() {
    if (!PlatformBridge::parentGatePassed()) {
        actedOnThisPass_ = false;
        return;
    }
    // Polls that see passed, passed, not passed, passed act on the first and the fourth.
    if (actedOnThisPass_) return;
    actedOnThisPass_ = true;
    PlatformBridge::current().resetParentGuard();
    carryOut(pending_);
}

void ParentGate::carryOut(Action action) const {
    switch (action) {
        case Email: {
            std::string version = PlatformBridge::versionName();
            engine::log("VERSION IS CPP : %s", version.c_str());
            Vesk_Utilities::openURL(
                ParentGateMail::link(LinkAddresses::get(LinkAddresses::kSupportEmail), settings_.product, version));
            break;
        }
        case Site:
            Vesk_Utilities::openURL(LinkAddresses::get(LinkAddresses::kMakerSite));
            break;
        case SetStorePage:
            Vesk_Utilities::openURL(LinkAddresses::get(settings_.storePage));
            break;
        case ProgramStorePage:
            Vesk_Utilities::openURL(LinkAddresses::get(LinkAddresses::kProgramStorePage));
            break;
        case None:
            break;
    }
}
