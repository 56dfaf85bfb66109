/*
 * Places, shows and hides panels through Qt, working in frames that include the title bar. The
 * screen is picked by its overlap with the panel's frame, and centring builds on that choice.
 * Setting a frame first converts it to the client rectangle that Qt's geometry takes, then applies
 * it at once or through an animation.
 */
#include "Platform/Desktop/ScreenPresenter.hpp"

#include "Platform/Desktop/ScreenIndex.hpp"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace velk {

namespace {

constexpr int frameAnimationMilliseconds = 250;

// The screen's client geometry for a frame: the window's own frame margins taken off, so that the title bar
// ends where the frame says.
QRect clientGeometry(const QRect& frame, const QWidget& panel) {
    const QRect outer = panel.frameGeometry();
    const QRect inner = panel.geometry();
    // With a title bar 30 high and no side borders, a frame at y 100 and 300 tall gives a client
    // area at y 130 and 270 tall.
    return frame.adjusted(inner.left() - outer.left(), inner.top() - outer.top(), inner.right() - outer.right(),
                          inner.bottom() - outer.bottom());
}

}  // namespace

std::optional<QRect> ScreenPresenter::visibleFrame(const QWidget& panel) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<QRect> frames;
    frames.reserve(screens.size());
    for (const QScreen* screen : screens) {
        frames.push_back(screen->geometry());
    }
    // Whole screen areas are compared, so a part of the panel lying over a dock still counts; the
    // index fits screens because frames keeps its order.
    const std::optional<std::size_t> index = screenIndex(panel.frameGeometry(), frames);
    if (!index) {
        return std::nullopt;
    }
    return screens[static_cast<qsizetype>(*index)]->availableGeometry();
}

void ScreenPresenter::setFrame(const QRect& frame, QWidget& panel, bool animate) const {
    const QRect target = clientGeometry(frame, panel);
    if (!animate) {
        panel.setGeometry(target);
        return;
    }
    // The panel is the animation's parent, so the animation cannot outlive it; with no start value
    // set, it begins from the current geometry.
    auto* animation = new QPropertyAnimation(&panel, "geometry", &panel);
    animation->setDuration(frameAnimationMilliseconds);
    // The standard ease-in-ease-out curve.
    QEasingCurve easeInEaseOut(QEasingCurve::BezierSpline);
    easeInEaseOut.addCubicBezierSegment({0.42, 0}, {0.58, 1}, {1, 1});
    animation->setEasingCurve(easeInEaseOut);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScreenPresenter::center(QWidget& panel) const {
    const std::optional<QRect> area = visibleFrame(panel);
    if (!area) {
        return;
    }
    QRect frame = panel.frameGeometry();
    frame.moveCenter(area->center());
    panel.move(frame.topLeft());
}

void ScreenPresenter::orderFrontRegardless(QWidget& panel) const {
    // Set before show(), which is when the attribute takes effect.
    panel.setAttribute(Qt::WA_ShowWithoutActivating);
    panel.show();
    panel.raise();
}

void ScreenPresenter::orderOut(QWidget& panel) const { panel.hide(); }

void ScreenPresenter::makeKey(QWidget& panel) const {
    panel.activateWindow();
    panel.setFocus();
}

}  // namespace velk
