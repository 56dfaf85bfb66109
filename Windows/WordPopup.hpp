// The one small floating window next to the text being typed into: placed by a rectangle on screen, kept on
// that screen, never given the keyboard focus, and closed by a mouse press or scroll anywhere else.
#pragma once

#include "Platform/Desktop/MouseWatch.hpp"
#include "Platform/Desktop/PanelPresenter.hpp"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

namespace velk {

class WordPopup {
public:
    enum class Alignment {
        // The popup's left edge at the anchor's left edge.
        leading,
        // The popup's right edge near the anchor's right edge.
        trailing,
    };

    // Gap between the anchor and the popup, above or below it.
    static constexpr int anchorGap = 3;

    // The presenter must outlive the popup.
    WordPopup(const PanelPresenter& presenter, MouseWatch watchMouse);
    WordPopup(const WordPopup&) = delete;
    WordPopup& operator=(const WordPopup&) = delete;
    ~WordPopup();

    // Closes what is shown, then shows the content by the anchor (screen coordinates, y growing downward).
    // False, with nothing shown, for what is no anchor, without a screen, or when the screen's visible frame
    // misses the anchor.
    [[nodiscard]] bool show(std::unique_ptr<QWidget> content, const QRect& anchor, Alignment alignment);
    // Hides the popup and stops watching the mouse; a popup not shown is left alone.
    void close();
    [[nodiscard]] bool isShown() const { return static_cast<bool>(stopWatchingMouse_); }

    // A rectangle of some height and no negative width; a caret of no width is one.
    [[nodiscard]] static bool isAnchor(const QRect& rect);
    // Where content of that size goes by the anchor within the visible frame: under the anchor where it fits
    // above the frame's bottom, else over it; moved left or right as far as needed to stay inside the frame.
    [[nodiscard]] static QRect placement(const QRect& anchor, QSize size, const QRect& visibleFrame,
                                         Alignment alignment);

    // The window, made on first use.
    [[nodiscard]] QWidget& panel();

private:
    const PanelPresenter& presenter_;
    MouseWatch watchMouse_;
    StopWatchingMouse stopWatchingMouse_;
    std::unique_ptr<QWidget> panel_;
    // Owned by the panel; the content before it is deleted once control is back in the event loop, since
    // its own button may be what asked for the next popup.
    QPointer<QWidget> content_;
    // Lets a mouse handler that outlives this popup find it gone.
    std::shared_ptr<WordPopup*> self_ = std::make_shared<WordPopup*>(this);
};

}  // namespace velk
