// The names of the conditions that hold where a keyboard is shown (its size class, whether it needs a
// globe key, whether caps lock switches the script, whether it runs on a tablet), published so that rows
// and keys that depend on them redraw.
#pragma once

#include "Platform/Foundation/Observable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// A shared reference object: the keyboard and the views hold the same instance. Every operation is
// virtual so that front ends can stand in their own.
class KeyboardConditions : public ObservableObject {
public:
    using Names = std::set<std::string, std::less<>>;

    static constexpr std::string_view capsLockSwitchesScript = "caps-lock-switches-script";

    // The process-wide instance that follows the on-screen keyboard; made empty on first use.
    [[nodiscard]] static KeyboardConditions& shared();
    // A fresh instance for the hardware keyboard, which is always full size.
    [[nodiscard]] static std::shared_ptr<KeyboardConditions> physicalKeyboard();

    // Whether a row or key shows: every present `when` name is active and no present `unless` name is.
    [[nodiscard]] static bool admits(const std::vector<std::optional<std::string>>& when,
                                     const std::vector<std::optional<std::string>>& unless, const Names& among);

    KeyboardConditions() = default;
    virtual ~KeyboardConditions() = default;

    [[nodiscard]] virtual const Names& activeConditions() const;
    // Stores the set and notifies, also when it is unchanged; the operations below store only changes.
    virtual void setActiveConditions(Names names);
    // The set's own publisher, for views that follow the set rather than the whole object.
    [[nodiscard]] virtual const Published<Names>& activeConditionsPublisher() const;

    [[nodiscard]] virtual bool isActive(std::string_view name) const;
    virtual void activate(std::string_view name);
    virtual void deactivate(std::string_view name);
    virtual void set(std::string_view name, bool active);
    virtual void setGlobeRequired(bool required);
    virtual void setCapsLockSwitchesScript(bool switches);
    virtual void setRunsOnIPad(bool runs);
    [[nodiscard]] virtual bool isDockedOnIPad() const;
    // Makes exactly one of "compact", "mid-size" and "full-size" active: compact below 600 wide or 700
    // high, full size from 900 by 900, mid-size between.
    virtual void setSizePredicates(double width, double availableHeight);

private:
    // Stores the names only when they differ, so that observers hear of real changes alone.
    void storeIfChanged(Names names);

    Published<Names> activeConditions_{*this};
};

}  // namespace velk
