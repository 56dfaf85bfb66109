// Typed streams over the custom-layout library's change notes: the renames and deletions an open editor
// follows. Each value reaches its subscribers on the main queue, never inside the call that changed the
// library, so an editor never sees a change in the middle of the operation that made it.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Platform/Foundation/MainQueue.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velk {

template <class T>
class LibraryChangeStream {
public:
    // The value a note carries, or none to pass the note by.
    using Reader = std::function<std::optional<T>(const Notification&)>;

    explicit LibraryChangeStream(Reader reader, const NotificationCenter& center = NotificationCenter::defaultCenter())
        : reader_(std::move(reader)), center_(&center) {}

    // Observes the notes on its own until the subscription ends; a value still queued when it ends is
    // dropped, so the handler never runs after the subscriber is gone.
    [[nodiscard]] Subscription subscribe(std::function<void(const T&)> handler) const {
        auto live = std::make_shared<std::atomic<bool>>(true);
        auto observer = std::make_shared<ObserverToken>(
            center_->addObserver(std::string(CustomLayoutLibrary::didChangeNotification),
                                 [reader = reader_, live, handler = std::move(handler)](const Notification& note) {
                                     auto value = reader(note);
                                     if (!value) {
                                         return;
                                     }
                                     MainQueue::async([live, handler, value = std::move(*value)] {
                                         if (*live) {
                                             handler(value);
                                         }
                                     });
                                 }));
        return Subscription([live, observer] {
            *live = false;
            observer->cancel();
        });
    }

private:
    Reader reader_;
    const NotificationCenter* center_;
};

// A stream of the values the reader finds in the library's change notes on the default centre.
template <class T>
[[nodiscard]] LibraryChangeStream<T> libraryChanges(typename LibraryChangeStream<T>::Reader reader) {
    return LibraryChangeStream<T>(std::move(reader));
}

// The renames of layouts, read from the notes' "rename" entries.
[[nodiscard]] LibraryChangeStream<CustomLayoutLibrary::Rename> libraryRenames();
// The deletions of layouts, read from the notes' "deletion" entries.
[[nodiscard]] LibraryChangeStream<CustomLayoutLibrary::Deletion> libraryDeletions();

}  // namespace velk
