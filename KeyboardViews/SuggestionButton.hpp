// One filled slot of the suggestion strip: its word (and a subtitle under it), inserted on a click; a long
// press reports the word instead, and the release that ends it does not also insert it.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QAbstractButton>
#include <QTimer>

#include <functional>

namespace velk {

class SuggestionButton : public QAbstractButton {
    Q_OBJECT

public:
    using Action = std::function<void(const AutocompleteSuggestion&)>;

    static constexpr const char* clickMouseover = "Click to use this word.";
    static constexpr const char* mouseover =
        "Click to use this word. Hold it to see what it means, or to add it to your dictionary or remove it.";
    static constexpr int longPressMilliseconds = 400;
    static constexpr double longPressTravel = 10;

    SuggestionButton(AutocompleteSuggestion suggestion, ViewEnvironment environment, Action onSelect,
                     Action onLongPress, QWidget* parent = nullptr);

    [[nodiscard]] const AutocompleteSuggestion& suggestion() const { return suggestion_; }
    // What the slot is drawn on: pressed, hovered, an automatic correction, or nearly clear (still hit).
    [[nodiscard]] QColor buttonBackgroundColor() const;
    // The strip's ground for automatic corrections.
    [[nodiscard]] static QColor autocompleteBackground(bool isDark);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QColor textColor(double opacity = 1) const;
    [[nodiscard]] bool titleFits() const;
    void activate();

    AutocompleteSuggestion suggestion_;
    ViewEnvironment environment_;
    Action onSelect_;
    Action onLongPress_;
    QTimer longPress_;
    QPointF pressedAt_;
    bool isHovered_ = false;
    bool longPressFired_ = false;
};

}  // namespace velk
