// What the editor's two frames share: the content inside a softly filled rounded border, and a caption set
// into the border's top edge. The border is drawn over the content but never takes a click.
#pragma once

#include "EditorViews/FrameCaption.hpp"
#include "EditorViews/FrameGeometry.hpp"

#include <QWidget>

namespace velk {

class FrameWithCaption : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] FrameCaption* caption() const { return caption_; }
    [[nodiscard]] const FrameGeometry& framing() const { return framing_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    // Takes the caption and the content as children.
    FrameWithCaption(FrameGeometry framing, FrameCaption* caption, QWidget* content, QWidget* parent);

    // The caption's frame in the caption row.
    [[nodiscard]] virtual QRect captionFrame(const QRect& row) const = 0;
    // The narrowest the frame may be.
    [[nodiscard]] virtual int minimumWidth() const;
    // Places what else stands in the caption, after the caption itself.
    virtual void placeInCaption() {}
    void place();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] Size whole() const;
    [[nodiscard]] int wholeHeight(int contentHeight) const;

    FrameGeometry framing_;
    FrameCaption* caption_;
    QWidget* content_;
    QWidget* border_;
};

}  // namespace velk
