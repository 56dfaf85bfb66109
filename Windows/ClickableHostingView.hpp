// Hosts a view in a panel that never takes the keyboard. Nothing inside asks for the focus, not even what
// the view adds later, so a click acts at once and the application typed into keeps the keyboard.
#pragma once

#include <QWidget>

#include <memory>

namespace velk {

class ClickableHostingView : public QWidget {
public:
    // The root view fills the hosting view.
    explicit ClickableHostingView(std::unique_ptr<QWidget> rootView, QWidget* parent = nullptr);

    [[nodiscard]] QWidget& rootView() const { return *rootView_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeNoFocus(QWidget& widget);

    QWidget* rootView_;
};

}  // namespace velk
