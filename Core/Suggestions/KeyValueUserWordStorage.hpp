// The shared key-value store as the user word store's storage.
#pragma once

#include "Core/Suggestions/UserWordStorage.hpp"
#include "Platform/Foundation/KeyValueStore.hpp"

namespace velk {

class KeyValueUserWordStorage final : public UserWordStorage {
public:
    // The store must outlive this storage.
    explicit KeyValueUserWordStorage(KeyValueStore& store) : store_(store) {}

    [[nodiscard]] std::optional<PropertyListValue::Array> array(std::string_view key) const override {
        return store_.array(key);
    }
    [[nodiscard]] std::optional<PropertyListValue::Dictionary> dictionary(std::string_view key) const override {
        return store_.dictionary(key);
    }
    void set(std::string_view key, std::optional<PropertyListValue> value) override {
        store_.set(key, std::move(value));
    }
    bool synchronize() override { return store_.synchronize(); }

private:
    KeyValueStore& store_;
};

}  // namespace velk
