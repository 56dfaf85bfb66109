/*
 * Builds the product page's address on first use and keeps it, adding a slash only when the
 * publisher's website lacks one.
 */
#include "Core/Services/VelkSpellBrand.hpp"

#include "Core/Services/Publisher.hpp"

namespace velk {

const std::string& VelkSpellBrand::website() {
    static const std::string address = [] {
        std::string base(Publisher::website);
        if (!base.ends_with('/')) base += '/';
        return base + "velk-spell";
    }();
    return address;
}

}  // namespace velk
