// A reminder that notes its shows and dismissals and keeps each show's `shown` for the test to run, as the
// desktop would once it took the notification.
#pragma once

#include "App/UpdateReminder.hpp"

#include <functional>
#include <vector>

namespace velk::testing {

class FakeUpdateReminder final : public UpdateReminder {
public:
    std::vector<std::function<void()>> shows;
    int dismissals = 0;

    void show(std::function<void()> shown) override { shows.push_back(std::move(shown)); }
    void dismiss() override { ++dismissals; }
};

}  // namespace velk::testing
