/*
 * Shares one keyboard object among all callers, built as connected on the first call.
 */
#include "Editor/HardwareKeyboard.hpp"

namespace velk {

const std::shared_ptr<HardwareKeyboard>& HardwareKeyboard::ofThisDevice() {
    static const auto keyboard = std::make_shared<HardwareKeyboard>(true);
    return keyboard;
}

}  // namespace velk
