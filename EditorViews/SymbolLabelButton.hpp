// A tool button whose icon is a shipped symbol, tinted to the palette's button text or a colour of its
// own, and tinted again whenever the palette changes (light and dark).
#pragma once

#include <QColor>
#include <QToolButton>

#include <optional>
#include <string>

namespace velk {

class SymbolLabelButton : public QToolButton {
    Q_OBJECT

public:
    static constexpr double defaultSymbolSize = 16;

    // The title is the button's text, shown beside the symbol unless the button shows its icon only.
    SymbolLabelButton(const QString& title, std::string systemImage, QWidget* parent = nullptr);

    // The identifier that tests and assistive tools find the button by: its object and accessible name.
    void setIdentifier(const QString& identifier);
    [[nodiscard]] const std::string& systemImage() const { return systemImage_; }
    void setSymbolSize(double points);
    // None: the palette's button text.
    void setSymbolColor(std::optional<QColor> color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void tint();

    std::string systemImage_;
    double symbolSize_ = defaultSymbolSize;
    std::optional<QColor> symbolColor_;
};

}  // namespace velk
