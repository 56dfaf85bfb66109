// How far the dictionary's headwords have gone into the desktop's search index. Nothing on this system
// indexes them yet; a host that does reports its progress with these values.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

namespace velk {

class SpotlightIndexStatus {
public:
    enum class StoppedReason { quotaExceeded, failed };

    struct Indexing {
        std::int64_t indexedItems = 0;
        std::int64_t total = 0;
        bool operator==(const Indexing&) const = default;
    };
    struct Ready {
        std::int64_t indexedItems = 0;
        bool operator==(const Ready&) const = default;
    };
    struct Stopped {
        std::int64_t indexedItems = 0;
        StoppedReason reason = StoppedReason::failed;
        bool operator==(const Stopped&) const = default;
    };
    struct NotStarted {
        bool operator==(const NotStarted&) const = default;
    };
    struct Unavailable {
        bool operator==(const Unavailable&) const = default;
    };

    using Value = std::variant<Indexing, Ready, Stopped, NotStarted, Unavailable>;

    // Each case converts, so that a case is written where a status is wanted.
    template <class Case>
    requires std::constructible_from<Value, Case> SpotlightIndexStatus(Case value)
        : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] const Value& value() const { return value_; }
    // The count of the cases that have one; 0 before indexing started and where it cannot run.
    [[nodiscard]] std::int64_t indexedItems() const;

    bool operator==(const SpotlightIndexStatus&) const = default;

private:
    Value value_;
};

// "quotaExceeded" or "failed".
[[nodiscard]] std::string_view rawValue(SpotlightIndexStatus::StoppedReason reason);

}  // namespace velk
