/*
 * Turns a custom layout into its JSON object and back, and builds the keyboard it describes.
 * Decoding checks the format version before it reads anything else, then the base, and throws at
 * the first member it can't accept. Encoding leaves out texts that are empty and a geometry that
 * is unset, and decoding reads their absence back as just that. For a keyboard, the template is
 * loaded first and the record's geometry and mapping are applied to it in turn.
 */
#include "Core/CustomLayouts/CustomLayout.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/DefaultLogger.hpp"

#include <cmath>
#include <memory>
#include <utility>

namespace velk {

namespace {

constexpr std::string_view optionIsSetByHandKey = "optionIsSetByHand";

// The platform's reference date, 1 January 2001 00:00:00 UTC, from which record dates count seconds.
constexpr auto referenceDate = std::chrono::sys_days(std::chrono::year(2001) / 1 / 1);
// Dates further than this from the reference date are no dates a layout was saved at.
constexpr double maximumSecondsFromReference = 1e11;

[[nodiscard]] double secondsSinceReference(CustomLayout::Date date) {
    return std::chrono::duration<double>(date - referenceDate).count();
}

[[nodiscard]] CustomLayout::Date date(const json::Decoder& seconds) {
    const auto value = seconds.number();
    // Negated so that NaN lands in this branch too. The bound also keeps the product below at 1e17
    // or less, which fits the 64 bits of llround's result.
    if (!(std::abs(value) <= maximumSecondsFromReference)) {
        seconds.dataCorrupted("The date is out of range");
    }
    // Rounds rather than truncates, because a decimal fraction may be held as a double just below
    // its value: 1.5 becomes 1,500,000 microseconds.
    return referenceDate + std::chrono::microseconds(std::llround(value * 1e6));
}

// The counterpart of setUnlessEmpty: a text left out when empty reads back as empty.
[[nodiscard]] std::string optionalText(const json::Decoder& decoder, std::string_view key) {
    const auto member = decoder.ifPresent(key);
    return member ? member->string() : std::string();
}

void setUnlessEmpty(json::Value& object, const char* key, const std::string& text) {
    if (!text.empty()) {
        object[key] = text;
    }
}

}  // namespace

CustomLayout::CustomLayout(const LayoutTemplate& copying)
    : CustomLayout(copying.layout, std::string(velk::displayName(copying.layout)) + " (custom)",
                   copying.mapping.customizable) {
    customizable.option.clear();
    // Only a template laid out on an arrangement other than its own hands that arrangement on to
    // the record.
    if (copying.mobileGeometry != copying.ownMobileGeometry) {
        mobileGeometry = copying.mobileGeometry;
    }
}

CustomLayout::CustomLayout(UserSettings::KeyboardLayout base, std::string displayName, CustomizableMapping customizable,
                           Date updatedAt)
    : displayName(std::move(displayName)), customizable(std::move(customizable)), updatedAt(updatedAt), base_(base) {}

// Floors explicitly, since the system clock may tick finer than Date and such a time doesn't
// convert to it implicitly.
CustomLayout::Date CustomLayout::now() {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Compares a copy that has been given this record's date, so a member added to the class later is
// compared without a change here.
bool CustomLayout::hasSameContent(const CustomLayout& other) const {
    auto undated = other;
    undated.updatedAt = updatedAt;
    return *this == undated;
}

CustomLayout CustomLayout::decode(const json::Decoder& decoder, bool customLayoutFile) {
    const auto version = decoder.at("formatVersion").integer();
    if (version != formatVersion) {
        throw LayoutMappingError::unsupportedFormatVersion(version);
    }
    const auto baseName = decoder.at("base").string();
    const auto base = UserSettings::keyboardLayout(baseName);
    if (!base) {
        throw LayoutMappingError::unknownTemplate(baseName);
    }
    auto name = decoder.at("displayName").string();
    auto description = optionalText(decoder, "description");
    auto shavianDisplayName = optionalText(decoder, "shavianDisplayName");
    auto shavianDescription = optionalText(decoder, "shavianDescription");
    auto author = optionalText(decoder, "author");
    const auto updatedAt = customLayoutFile ? now() : date(decoder.at("updatedAt"));
    std::optional<MobileGeometry> geometry;
    if (const auto member = decoder.ifPresent("mobileGeometry")) {
        const auto text = member->string();
        // The qualifier is needed: inside the class the plain name means the data member.
        geometry = velk::mobileGeometry(text);
        if (!geometry) {
            throw LayoutMappingError::unknownMobileGeometry(text);
        }
    }

    // The mapping reads from the same object as the members above, not from a nested one; encode
    // likewise hands it the record's own object.
    CustomLayout layout(*base, std::move(name), CustomizableMapping::decode(decoder, customLayoutFile), updatedAt);
    layout.description = std::move(description);
    layout.shavianDisplayName = std::move(shavianDisplayName);
    layout.shavianDescription = std::move(shavianDescription);
    layout.author = std::move(author);
    layout.mobileGeometry = geometry;
    return layout;
}

json::Value CustomLayout::encode(bool customLayoutFile) const {
    json::Value object = json::Value::object();
    object["formatVersion"] = formatVersion;
    object["base"] = rawValue(base_);
    object["displayName"] = displayName;
    setUnlessEmpty(object, "description", description);
    setUnlessEmpty(object, "shavianDisplayName", shavianDisplayName);
    setUnlessEmpty(object, "shavianDescription", shavianDescription);
    setUnlessEmpty(object, "author", author);
    if (mobileGeometry) {
        object["mobileGeometry"] = rawValue(*mobileGeometry);
    }
    // Records from before this flag stored every option face; it tells this record's faces apart.
    if (!customizable.option.empty()) {
        object[std::string(optionIsSetByHandKey)] = true;
    }
    if (!customLayoutFile) {
        object["updatedAt"] = secondsSinceReference(updatedAt);
    }
    customizable.encode(object, customLayoutFile);
    return object;
}

// Without option faces there is nothing to tell apart. With them, a missing flag and a flag of
// false both mark a record whose faces are not all set by hand.
bool CustomLayout::recordStoresAutomaticOptionFaces(const json::Decoder& record) const {
    if (customizable.option.empty()) {
        return false;
    }
    const auto setByHand = record.ifPresent(optionIsSetByHandKey);
    return !setByHand || !setByHand->boolean();
}

LayoutTemplate CustomLayout::loadTemplate(UserSettings::KeyboardLayout base, const Bundle* bundle) {
    return KeyboardDefinitionLoader::loadTemplate(base, bundle, std::make_shared<DefaultLogger>("LayoutLoader"));
}

// The geometry goes first, because the customisation is validated against the template as it is
// laid out.
KeyboardLayout CustomLayout::loadLayout(const CustomLayout& custom, const Bundle* bundle,
                                        const std::shared_ptr<LoggerProtocol>& logger) {
    return KeyboardDefinitionLoader::loadTemplate(custom.base(), bundle, logger)
        .laidOut(custom.mobileGeometry)
        .validatedLayout(custom.customizable);
}

}  // namespace velk
