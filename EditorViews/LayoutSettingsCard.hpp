// The card that floats over the editor while the layout's details are shown: the settings form on a
// rounded, shadowed panel at the top-trailing corner. A click anywhere outside the card closes it.
#pragma once

#include "EditorViews/SessionBinding.hpp"

#include <QWidget>

#include <functional>

class QMouseEvent;
class QResizeEvent;

namespace velk {

class LayoutSettingsView;

class LayoutSettingsCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 380;
    static constexpr int cardHeight = 340;

    // Covers the area its owner gives it; `top` is the card's distance from the area's top, before its
    // own 6 points. `close` hides the card.
    LayoutSettingsCard(SessionBinding session, double top, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] LayoutSettingsView& settings() const { return *settings_; }
    // Where the card stands in the area.
    [[nodiscard]] QRect cardFrame() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double top_;
    std::function<void()> close_;
    QWidget* card_ = nullptr;
    LayoutSettingsView* settings_ = nullptr;
};

}  // namespace velk
