// The word popup's offer to undo an automatic correction: the text the user had typed, with a turn-back
// arrow, on the popup's rounded ground.
#pragma once

#include <QAbstractButton>

#include <functional>
#include <string>

namespace velk {

class TakeBackButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr const char* help = "Put back what you typed";

    TakeBackButton(std::string typed, std::function<void()> takeBack, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string typed_;
    std::function<void()> takeBack_;
};

}  // namespace velk
