// One opening of the editor on one layout: whether it shows the layout's details, whether Start Again is
// replacing the layout, and the history carried through Start Again so that it can be undone.
#pragma once

#include "Editor/EditHistory.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <optional>
#include <utility>

namespace velk {

// Shared between the editor view and the edited-layout handle; main thread only.
class LayoutEditorOpening : public ObservableObject {
public:
    explicit LayoutEditorOpening(bool isShowingDetails) : isShowingDetails_(*this, isShowingDetails) {}

    // The details card (name, description and author) is shown over the editor.
    [[nodiscard]] bool isShowingDetails() const { return isShowingDetails_.get(); }
    void setShowingDetails(bool showing) { isShowingDetails_.set(showing); }
    // Calls the handler with every new value after it is stored.
    [[nodiscard]] Subscription subscribeToIsShowingDetails(Signal<bool>::Handler handler) const {
        return isShowingDetails_.subscribe(std::move(handler));
    }

    // Once set, a session on this opening stores nothing more; it never goes back.
    [[nodiscard]] bool isReplaced() const { return isReplaced_; }
    void layoutWillBeReplaced() { isReplaced_ = true; }

    [[nodiscard]] const std::optional<EditHistory>& history() const { return history_; }
    void setHistory(std::optional<EditHistory> history) { history_ = std::move(history); }

private:
    Published<bool> isShowingDetails_;
    bool isReplaced_ = false;
    std::optional<EditHistory> history_;
};

}  // namespace velk
