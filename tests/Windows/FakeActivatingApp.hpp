// An application for temporary activations and shares that writes every call into a journal it shares with
// the test's callbacks and timers, so that a test sees their order.
#pragma once

#include "Windows/SharingApp.hpp"

#include <string>
#include <vector>

namespace velk::testing {

using Journal = std::vector<std::string>;

class FakeActivatingApp final : public SharingApp {
public:
    explicit FakeActivatingApp(Journal& journal) : journal_(journal) {}

    bool active = false;
    bool allows = true;
    // An application that is active as soon as it is asked, as one whose window already has the focus.
    bool activatesAtOnce = false;

    bool isActive() const override { return active; }
    bool allowActivation() override {
        journal_.push_back(allows ? "allowActivation" : "allowActivation refused");
        return allows;
    }
    void activate() override {
        journal_.push_back("activate");
        active = active || activatesAtOnce;
    }
    void returnFocus() override { journal_.push_back("returnFocus"); }
    void forbidActivation() override { journal_.push_back("forbidActivation"); }
    void removeWindows(QWidget& /*attachedTo*/) override { journal_.push_back("removeWindows"); }

private:
    Journal& journal_;
};

}  // namespace velk::testing
