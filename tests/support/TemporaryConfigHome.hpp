// Points XDG_CONFIG_HOME at a fresh folder for the whole test program, so that the standard user
// defaults never read or write the user's real settings. Including this header is enough.
#pragma once

#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace velk::testing {

class TemporaryConfigHome : public ::testing::Environment {
public:
    void SetUp() override {
        // A death test's child process inherits the parent's folder rather than leaving one behind.
        if (const char* inherited = std::getenv("VELK_TEST_CONFIG_HOME")) {
            setenv("XDG_CONFIG_HOME", inherited, 1);
            return;
        }
        folder_ = std::make_unique<TemporaryDirectory>();
        setenv("VELK_TEST_CONFIG_HOME", folder_->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder_->path().c_str(), 1);
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<TemporaryDirectory> folder_;
};

inline ::testing::Environment* const temporaryConfigHome = ::testing::AddGlobalTestEnvironment(new TemporaryConfigHome);

}  // namespace velk::testing
