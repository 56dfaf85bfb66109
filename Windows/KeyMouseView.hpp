// A transparent layer over the viewer's drawn keyboard that hands the mouse to the clicked keys, in the
// drawing's coordinates and at its width.
#pragma once

#include <QWidget>

namespace velk {

class ClickedKeys;

class KeyMouseView : public QWidget {
    Q_OBJECT

public:
    // The clicks outlive the view.
    explicit KeyMouseView(ClickedKeys& clicks, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickedKeys& clicks_;
};

}  // namespace velk
