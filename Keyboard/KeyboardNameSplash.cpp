/*
 * Shows the name through the callback, then replaces the timer whose closure hides it through the
 * same callback.
 */
#include "Keyboard/KeyboardNameSplash.hpp"

#include <utility>

namespace velk {

KeyboardNameSplash::KeyboardNameSplash(TimerMaker makeTimer, std::function<void(bool)> show)
    : makeTimer_(std::move(makeTimer)), show_(std::move(show)) {}

void KeyboardNameSplash::raise() {
    show_(true);
    hideTimer_ = makeTimer_(shownFor, false, [this] { show_(false); });
}

}  // namespace velk
