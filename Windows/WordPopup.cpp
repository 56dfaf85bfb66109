#include "Windows/WordPopup.hpp"

#include "Windows/ClickableHostingView.hpp"
#include "Windows/NonActivatingPanel.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// A trailing popup under the anchor sits a little left of the anchor's end, one over it a little right.
constexpr int trailingShiftBelow = -12;
constexpr int trailingShiftAbove = 4;

}  // namespace

WordPopup::WordPopup(const PanelPresenter& presenter, MouseWatch watchMouse)
    : presenter_(presenter), watchMouse_(std::move(watchMouse)) {}

WordPopup::~WordPopup() { close(); }

bool WordPopup::isAnchor(const QRect& rect) { return rect.height() > 0 && rect.width() >= 0; }

QRect WordPopup::placement(const QRect& anchor, QSize size, const QRect& visibleFrame, Alignment alignment) {
    const int width = size.width();
    const int height = size.height();
    const int anchorBottom = anchor.y() + anchor.height();
    const int below = anchorBottom + anchorGap;
    const bool fitsBelow = below + height <= visibleFrame.y() + visibleFrame.height();

    int x = anchor.x();
    if (alignment == Alignment::trailing) {
        x = anchor.x() + anchor.width() - width + (fitsBelow ? trailingShiftBelow : trailingShiftAbove);
    }
    // The left edge wins when the popup is wider than the frame.
    x = std::max(visibleFrame.x(), std::min(visibleFrame.x() + visibleFrame.width() - width, x));
    const int y = fitsBelow ? below : anchor.y() - anchorGap - height;
    return {x, y, width, height};
}

QWidget& WordPopup::panel() {
    if (!panel_) {
        panel_ = std::make_unique<NonActivatingPanel>(NonActivatingPanel::Style::bare);
        panel_->setObjectName("wordPopup");
        // The content draws its own rounded ground; the corners outside it stay clear.
        panel_->setAttribute(Qt::WA_TranslucentBackground);
    }
    return *panel_;
}

bool WordPopup::show(std::unique_ptr<QWidget> content, const QRect& anchor, Alignment alignment) {
    close();
    if (!isAnchor(anchor)) {
        return false;
    }
    // A caret is an anchor of no width; the screen that holds it holds the point's width after it.
    const QRect holding(anchor.topLeft(), QSize(std::max(anchor.width(), 1), anchor.height()));
    QWidget& window = panel();
    presenter_.setFrame(holding, window, false);
    const std::optional<QRect> visibleFrame = presenter_.visibleFrame(window);
    if (!visibleFrame || !visibleFrame->intersects(holding)) {
        return false;
    }

    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    auto* hosting = new ClickableHostingView(std::move(content), &window);
    const QSize size = hosting->sizeHint();
    hosting->setGeometry(0, 0, size.width(), size.height());
    hosting->show();
    content_ = hosting;

    presenter_.setFrame(placement(anchor, size, *visibleFrame, alignment), window, false);
    presenter_.orderFrontRegardless(window);
    stopWatchingMouse_ = watchMouse_([self = std::weak_ptr<WordPopup*>(self_)] {
        if (const std::shared_ptr<WordPopup*> popup = self.lock()) {
            (*popup)->close();
        }
    });
    if (!stopWatchingMouse_) {
        stopWatchingMouse_ = [] {};
    }
    return true;
}

void WordPopup::close() {
    if (!stopWatchingMouse_) {
        return;
    }
    std::exchange(stopWatchingMouse_, nullptr)();
    presenter_.orderOut(panel());
}

}  // namespace velk
