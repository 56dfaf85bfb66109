// The program's name, version, build and copyright line, as its Info.plist gives them.
#pragma once

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/PropertyList.hpp"

#include <string>

namespace velk {

struct AboutInfo {
    // A key of the Info.plist that is absent or holds no text.
    class MissingKey : public Error {
    public:
        explicit MissingKey(std::string key);

        [[nodiscard]] const std::string& key() const { return key_; }
        bool operator==(const MissingKey& other) const { return key_ == other.key_; }

    private:
        std::string key_;
    };

    std::string name;
    std::string version;
    std::string build;
    std::string copyright;

    // Reads "CFBundleName", "CFBundleShortVersionString", "CFBundleVersion" and "NSHumanReadableCopyright" in
    // that order; throws MissingKey for the first that is absent or holds no text.
    [[nodiscard]] static AboutInfo of(const PropertyListValue::Dictionary& infoDictionary);

    bool operator==(const AboutInfo&) const = default;
};

}  // namespace velk
