/*
 * Keeps the set of active condition names and decides from such a set whether a row or key is
 * admitted. The named setters go through set, which, like setSizePredicates, edits a copy of the
 * set and hands it to storeIfChanged. Only a set that differs is then published, so repeating a
 * call with the same value notifies nobody.
 */
#include "Core/Keys/KeyboardConditions.hpp"

#include "Core/Definitions/KeyboardSize.hpp"

#include <utility>

namespace velk {

namespace {

// Removing a name that is not there does nothing. The transparent comparator lets find take the
// view without building a string, and the erase goes by the iterator found.
void include(KeyboardConditions::Names& names, std::string_view name, bool active) {
    if (active) {
        names.emplace(name);
    } else if (const auto found = names.find(name); found != names.end()) {
        names.erase(found);
    }
}

}  // namespace

KeyboardConditions& KeyboardConditions::shared() {
    static KeyboardConditions instance;
    return instance;
}

std::shared_ptr<KeyboardConditions> KeyboardConditions::physicalKeyboard() {
    auto conditions = std::make_shared<KeyboardConditions>();
    conditions->activate(rawValue(KeyboardSize::fullSize));
    return conditions;
}

// With `when` "ipad" and `unless` "compact", the set {"ipad", "mid-size"} admits and {"ipad",
// "compact"} does not. Empty lists and absent names put up no obstacle.
bool KeyboardConditions::admits(const std::vector<std::optional<std::string>>& when,
                                const std::vector<std::optional<std::string>>& unless, const Names& among) {
    for (const auto& name : when) {
        if (name && !among.contains(*name)) {
            return false;
        }
    }
    for (const auto& name : unless) {
        if (name && among.contains(*name)) {
            return false;
        }
    }
    return true;
}

const KeyboardConditions::Names& KeyboardConditions::activeConditions() const { return activeConditions_.get(); }

void KeyboardConditions::setActiveConditions(Names names) { activeConditions_.set(std::move(names)); }

const Published<KeyboardConditions::Names>& KeyboardConditions::activeConditionsPublisher() const {
    return activeConditions_;
}

bool KeyboardConditions::isActive(std::string_view name) const { return activeConditions().contains(name); }

void KeyboardConditions::activate(std::string_view name) { set(name, true); }

void KeyboardConditions::deactivate(std::string_view name) { set(name, false); }

void KeyboardConditions::set(std::string_view name, bool active) {
    Names names = activeConditions();
    include(names, name, active);
    storeIfChanged(std::move(names));
}

void KeyboardConditions::setGlobeRequired(bool required) { set("globe-required", required); }

void KeyboardConditions::setCapsLockSwitchesScript(bool switches) { set(capsLockSwitchesScript, switches); }

void KeyboardConditions::setRunsOnIPad(bool runs) { set("ipad", runs); }

bool KeyboardConditions::isDockedOnIPad() const { return isActive("ipad") && isActive("globe-required"); }

void KeyboardConditions::setSizePredicates(double width, double availableHeight) {
    // A width that is not a number fails both width tests, so the height alone decides.
    const bool compact = width < 600 || availableHeight < 700;
    // The full-size limits lie above the compact ones, so both flags can never hold together and
    // mid-size is simply what remains: 1000 by 800 is neither compact nor full.
    const bool full = width >= 900 && availableHeight >= 900;
    // All three names change in one copy, stored once, so observers never see two size classes or
    // none during a change.
    Names names = activeConditions();
    include(names, rawValue(KeyboardSize::compact), compact);
    include(names, rawValue(KeyboardSize::fullSize), full);
    include(names, rawValue(KeyboardSize::midSize), !compact && !full);
    storeIfChanged(std::move(names));
}

void KeyboardConditions::storeIfChanged(Names names) {
    if (names != activeConditions()) {
        // Goes through the virtual setter, so a derived class that overrides it also receives
        // these changes.
        setActiveConditions(std::move(names));
    }
}

}  // namespace velk
