// The view that shows one page in the utility panel: the page's own view fills the width and keeps to the
// top, and after every layout the size the page wants is reported, so that the panel fits it.
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

namespace velk {

class PageContent : public QWidget {
public:
    // A page whose view grows vertically fills the panel's height; any other keeps its own height.
    explicit PageContent(std::unique_ptr<QWidget> page);

    [[nodiscard]] QWidget& page() const { return *page_; }
    // The size the page wants: its layout's preferred size.
    [[nodiscard]] QSize fittingSize() const;

    // Receives the fitting size after each layout; does nothing until the panel sets it.
    std::function<void(QSize)> didLayOut = [](QSize) {};

protected:
    bool event(QEvent* event) override;

private:
    QWidget* page_;
};

}  // namespace velk
