#pragma once
#include <string>

#include "engine/Geometry.h"
#include "engine/Value.h"

enum class SetId { Letters, CatQuiz, Home, Cooking, Colouring, Party, Numbers };

// What one set's services differ in.
struct ServicesProfile {
    const char* tableFile;
    engine::Size designSize;
    // Null: the label font follows the language; otherwise this font in every language.
    const char* fixedFont;
    // Whether the wide-window branch of the placing logs its numbers; otherwise it logs "BOO 2" too.
    bool logsWidePlacement;
};

// The state of one set's services: its text table, its copy of the language found at launch
// and its design size. The letters set's copy of the language is the app-wide one.
class SetServices {
public:
    static SetServices& of(SetId id);
    static const std::string& appLanguage();

    SetServices(const SetServices&) = delete;
    SetServices& operator=(const SetServices&) = delete;

    // Chooses the language, stores "EN" from it and reads the set's text table.
    void initUtilities();
    void setLanguage(const std::string& code) { language_ = code; }
    // "XXXX" in English; otherwise the table's text under the app-wide code, or an empty text
    // and one log line when the table has none.
    std::string localizedString(const std::string& name) const;
    std::string localFont() const;
    float getScaleNeededForInnerLayer() const;
    engine::Vec2 getLayerPositionForInnerLayer() const;

private:
    explicit SetServices(const ServicesProfile& profile) : profile_(profile) {}
    static std::string chooseLanguage();
    static engine::Value readTable(const std::string& file);

    ServicesProfile profile_;
    std::string language_;
    engine::Value table_{engine::Value::Dictionary()};
};
