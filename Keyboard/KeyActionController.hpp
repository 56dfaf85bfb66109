// The key engine: turns the press, long press, drag, repeat and release of one key into edits of the
// host's text and into changes of the shared keyboard state. It holds neither the text nor the host; it
// asks its two providers anew for every edit and every notification. Main thread only.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"
#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Gestures/CapsLockGesture.hpp"
#include "Core/Gestures/SwipeDownShiftRelease.hpp"
#include "Core/Gestures/SwipeDownShiftTouch.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/TypingHost.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class Log;

class KeyActionController final {
public:
    // Both return nothing once what they stood for is gone.
    using HostProvider = std::function<TypingHost*()>;
    using DocumentProvider = std::function<TextInputContext*()>;

    KeyActionController(std::shared_ptr<KeyboardState> keyboardState, HostProvider hostProvider,
                        DocumentProvider documentProvider);
    KeyActionController(const KeyActionController&) = delete;
    KeyActionController& operator=(const KeyActionController&) = delete;

    // The category "KeyActions" of the unified log.
    [[nodiscard]] static const Log& logger();

    // Touch-down: feedback, and shift starts its hold.
    void handlePress(const KeyModel& key);
    // The alternates popup of a character key over its drawn frame; on the space bar, the trackpad.
    void handleLongPress(const KeyModel& key, const Rect& visualKeyFrame);
    // On the space bar held as a trackpad the drag moves the caret; on other keys it arms the swipe-down and
    // moves the popup's selection.
    void handleDrag(const KeyModel& key, Size translation, Point startLocation, Point currentLocation,
                    double elapsedSinceTouchDown, SwipeDownShiftTouch& swipeDownShift);
    // One repeat step of a held delete key.
    void handleRepeat(const KeyModel& key);
    // Performs the key, and ends the trackpad. `afterRepeat`: the key repeated at least once during this press;
    // `releasedAt`: seconds of the monotonic clock.
    void handleRelease(const KeyModel& key, SwipeDownShiftRelease swipeDownShift, bool afterRepeat, double releasedAt);

    [[nodiscard]] const CapsLockGesture& capsLockGesture() const { return capsLockGesture_; }

private:
    [[nodiscard]] TextInputContext* proxy() const;
    [[nodiscard]] TypingHost* host() const { return hostProvider_(); }
    void playPressFeedback(const KeyModel& key);
    void releaseShift(double releasedAt);
    // What a release of any key but shift types and changes, unless it ends a trackpad that moved the caret.
    void performRelease(const KeyModel& key, const std::string& role, SwipeDownShiftRelease swipeDownShift,
                        bool afterRepeat);
    void handleKeyPress(const KeyModel& key, bool afterRepeat);
    void handleDelete(bool afterRepeat);
    void handleSpace();
    void handleLineEnding(std::string_view ending, bool checksAutoShift);
    void insertText(std::string_view text, const std::optional<KeyBinding>& sounding);
    // The automatic correction at a word separator, with the separator typed; false when none applied.
    bool checkAndPerformAutoComplete(TextInputContext& document, std::string_view character);
    void deleteDecomposing(TextInputContext& proxy);
    void noteDeletion(TextInputContext* proxy);
    [[nodiscard]] static bool hasNothingToDelete(const TextInputContext* in);

    std::shared_ptr<KeyboardState> keyboardState_;
    HostProvider hostProvider_;
    DocumentProvider documentProvider_;
    CapsLockGesture capsLockGesture_;
    bool hasTypedSuppressor_ = false;
};

}  // namespace velk
