#include "Core/Definitions/KeyboardConfig.hpp"

#include "Core/Settings/UserSettings.hpp"

namespace velk {

namespace {

// Each field with its JSON name, so that merging and encoding cannot miss one.
template <class Visit>
void forEachField(Visit&& visit) {
    visit("keyHeight", &KeyboardConfig::keyHeight);
    visit("keyWidth", &KeyboardConfig::keyWidth);
    visit("cornerRadius", &KeyboardConfig::cornerRadius);
    visit("keySpacing", &KeyboardConfig::keySpacing);
    visit("rowSpacing", &KeyboardConfig::rowSpacing);
    visit("primaryVerticalOffset", &KeyboardConfig::primaryVerticalOffset);
    visit("secondaryVerticalOffset", &KeyboardConfig::secondaryVerticalOffset);
    visit("legendFontSize", &KeyboardConfig::legendFontSize);
    visit("altLegendFontSize", &KeyboardConfig::altLegendFontSize);
    visit("shiftLayerVisible", &KeyboardConfig::shiftLayerVisible);
    visit("dictionary", &KeyboardConfig::dictionary);
}

}  // namespace

const KeyboardConfig& KeyboardConfig::defaults() {
    static const KeyboardConfig config = {
        .keyHeight = 0.85,
        .keyWidth = 1.0,
        .cornerRadius = 20.0,
        .keySpacing = 7.0,
        .rowSpacing = 7.0,
        .primaryVerticalOffset = -20.0,
        .secondaryVerticalOffset = 10.0,
        .shiftLayerVisible = true,
        .dictionary = std::string(rawValue(UserSettings::Dictionary::shavianBritish)),
    };
    return config;
}

KeyboardConfig KeyboardConfig::merged(const KeyboardConfig& other) const {
    KeyboardConfig result = *this;
    forEachField([&](const char*, auto field) {
        if (!(result.*field)) {
            result.*field = other.*field;
        }
    });
    return result;
}

json::Value KeyboardConfig::encode() const {
    json::Value object = json::Value::object();
    forEachField([&](const char* name, auto field) {
        if (this->*field) {
            object[name] = *(this->*field);
        }
    });
    return object;
}

}  // namespace velk
