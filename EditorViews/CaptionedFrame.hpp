// A frame whose caption carries a small control after its text. The caption keeps its full width even where
// the frame would be narrower.
#pragma once

#include "EditorViews/FrameWithCaption.hpp"

#include <QString>

namespace velk {

class CaptionedFrame : public FrameWithCaption {
    Q_OBJECT

public:
    // Takes the control and the content as its children. The control's contents margins lie around what it
    // draws and only widen where it takes clicks, so the caption keeps room for the drawing alone.
    CaptionedFrame(QString caption, QWidget* control, QWidget* content, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* control() const { return control_; }

protected:
    [[nodiscard]] QRect captionFrame(const QRect& row) const override;
    [[nodiscard]] int minimumWidth() const override;
    void placeInCaption() override;

private:
    QWidget* control_;
};

}  // namespace velk
