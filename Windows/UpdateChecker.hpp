// A check for updates that the user asks for.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <functional>

namespace velk {

class UpdateChecker {
public:
    virtual ~UpdateChecker() = default;

    // Starts the check; `failed` receives the reason when it cannot run, as a whole sentence.
    virtual void checkForUpdates(std::function<void(const Error&)> failed) = 0;
};

}  // namespace velk
