/*
 * Matches a key to the popup's owner by identifier alone.
 */
#include "Keyboard/PopupInfo.hpp"

#include "Core/Keys/KeyModel.hpp"

namespace velk {

bool PopupInfo::isOwned(const KeyModel& by) const { return ownerKeyIdentifier == by.identifier(); }

}  // namespace velk
