#pragma once
#include <string>

#include "engine/Layer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The parents' area, opened from the hub without a gate: the language picker, seven links out
// of the app (instructions, review, support e-mail, three outside pages, privacy policy), the
// awards picture and a back button to the hub. The addresses are the host's link settings.
class Parent : public engine::Layer {
public:
    // The maker's name in the support mail's subject.
    static constexpr const char* kMakerName = "Zor";

    static engine::Scene* scene();
    static Parent* create();
    // The support mail link: the address and a fixed subject, the maker's name and "Android".
    static std::string emailLink();

    // Builds the whole page.
    void onEnter() override;

    void tapLanguage(engine::Ref* item);
    void tapInstructions(engine::Ref* item);
    void tapReview(engine::Ref* item);
    void tapEmail(engine::Ref* item);
    void tapFacebook(engine::Ref* item);
    void tapInstagram(engine::Ref* item);
    void tapYoutube(engine::Ref* item);
    void tapPrivacy(engine::Ref* item);
    void back(engine::Ref* item);

private:
    static void openLink(const std::string& link);
    static void addButtonLabels(engine::Node* instructions, engine::Node* review, engine::Node* privacy);
};
