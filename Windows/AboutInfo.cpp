/*
 * Copies four texts out of an already parsed property list into an AboutInfo, or throws, so a
 * caller never receives a partly filled one.
 */
#include "Windows/AboutInfo.hpp"

#include <utility>

namespace velk {

AboutInfo::MissingKey::MissingKey(std::string key)
    : Error("Info.plist has no text under " + key), key_(std::move(key)) {}

AboutInfo AboutInfo::of(const PropertyListValue::Dictionary& infoDictionary) {
    // A value of another type, such as a number, counts as missing just like an absent key.
    const auto text = [&infoDictionary](const std::string& key) -> const std::string& {
        const auto found = infoDictionary.find(key);
        if (found == infoDictionary.end() || !found->second.isString()) {
            throw MissingKey(key);
        }
        return found->second.asString();
    };
    AboutInfo info;
    info.name = text("CFBundleName");
    info.version = text("CFBundleShortVersionString");
    info.build = text("CFBundleVersion");
    info.copyright = text("NSHumanReadableCopyright");
    return info;
}

}  // namespace velk
