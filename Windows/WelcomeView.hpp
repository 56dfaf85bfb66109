// The welcome page: four points about what the input method does, and a button that opens the Layouts tab.
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace velk {

// Main thread only.
class WelcomeView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 400;

    explicit WelcomeView(std::function<void()> openLayouts, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QPushButton* chooseLayout_;
};

}  // namespace velk
