// A user dictionary that holds no words and is never changed elsewhere.
#pragma once

#include "Core/Suggestions/UserDictionary.hpp"

namespace velk::testing {

class NoUserWords final : public UserDictionary {
public:
    Words refresh() override { return {}; }
    Words add(std::string_view /*word*/) override { return {}; }
    Words remove(std::string_view /*word*/) override { return {}; }
    void observeChanges(std::function<void(const Words&)> /*observer*/) override {}
};

}  // namespace velk::testing
