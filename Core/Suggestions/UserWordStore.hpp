// The user's words in a key-value store shared by the user's sessions, merged across writers with a
// version per word: a word is present while its version is odd, and every add of an absent word or
// removal of a present one raises it, so the higher version always wins a merge.
#pragma once

#include "Core/Suggestions/UserDictionary.hpp"
#include "Core/Suggestions/UserWordStorage.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class UserWordStore final : public UserDictionary {
public:
    // The stored form: the present words, sorted, and the version of every word above version 1.
    static constexpr std::string_view wordsKey = "userWords";
    static constexpr std::string_view versionsKey = "userWordVersions";

    explicit UserWordStore(std::shared_ptr<UserWordStorage> storage);

    Words refresh() override;
    Words add(std::string_view word) override;
    Words remove(std::string_view word) override;
    // Follows the key-value store's notices of outside changes. A second observer is a programming error.
    void observeChanges(std::function<void(const Words&)> observer) override;

    // Merges what the store holds after the key-value store's notice of an outside change (an account
    // change adopts the store's words instead, an exceeded quota leaves the store alone), and answers
    // the words present then.
    Words applyExternalChange(const Notification& notification);

private:
    using Versions = std::map<std::string, std::int64_t>;
    enum class Edit { none, add, remove };

    Words reconcile(Edit edit, std::string_view word);
    Words adoptStoredWords();
    [[nodiscard]] Words readStoredWords() const;
    [[nodiscard]] Versions readStoredVersions() const;
    [[nodiscard]] Words presentWords() const;

    std::shared_ptr<UserWordStorage> storage_;
    std::mutex lock_;
    Versions versions_;
    // Removed with the store, so no notice reaches it afterwards.
    std::optional<ObserverToken> changeObserver_;
};

}  // namespace velk
