/*
 * Stacks a fill, the content, a border and a caption, all placed from one FrameGeometry. The frame
 * paints the fill itself, beneath its children, while the border is a child of its own so that it
 * can lie over the content. Size queries wrap the content's answer in the geometry's chrome. A
 * resize, or a layout request at the content or the caption, runs place(), which asks the subclass
 * where the caption goes.
 */
#include "EditorViews/FrameWithCaption.hpp"

#include "EditorViews/DrawnKeyboardFrame.hpp"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace velk {

namespace {

QRect aligned(const Rect& rect) { return QRectF(rect.x, rect.y, rect.width, rect.height).toAlignedRect(); }

// The border over the content, transparent to the pointer.
class FrameBorder : public QWidget {
public:
    FrameBorder(const FrameGeometry& framing, QWidget* frame) : QWidget(frame), framing_(framing) {
        // The border widget covers the whole frame, so without this it would take the clicks meant
        // for the content.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Rect border = framing_.border({static_cast<double>(width()), static_cast<double>(height())});
        DrawnKeyboardFrame::paintBorder(painter, QRectF(border.x, border.y, border.width, border.height), palette());
    }

private:
    FrameGeometry framing_;
};

}  // namespace

// Nothing is placed here, since place() calls captionFrame(), which only a subclass provides; a
// later resize does it.
FrameWithCaption::FrameWithCaption(FrameGeometry framing, FrameCaption* caption, QWidget* content, QWidget* parent)
    : QWidget(parent),
      framing_(framing),
      caption_(caption),
      content_(content),
      border_(new FrameBorder(framing, this)) {
    content_->setParent(this);
    caption_->setParent(this);
    content_->installEventFilter(this);
    caption_->installEventFilter(this);
}

Size FrameWithCaption::whole() const { return {static_cast<double>(width()), static_cast<double>(height())}; }

int FrameWithCaption::wholeHeight(int contentHeight) const {
    return contentHeight + static_cast<int>(std::ceil(framing_.verticalChrome()));
}

QSize FrameWithCaption::sizeHint() const {
    // A widget without a hint of its own reports -1 by -1, which counts as zero here, leaving just
    // the chrome.
    const QSize content = content_->sizeHint().expandedTo(QSize(0, 0));
    const Size whole = framing_.whole({static_cast<double>(content.width()), static_cast<double>(content.height())});
    return {std::max(static_cast<int>(std::ceil(whole.width)), minimumWidth()),
            static_cast<int>(std::ceil(whole.height))};
}

QSize FrameWithCaption::minimumSizeHint() const {
    const QSize content = content_->minimumSizeHint().expandedTo(QSize(0, 0));
    const Size whole = framing_.whole({static_cast<double>(content.width()), static_cast<double>(content.height())});
    return {std::max(static_cast<int>(std::ceil(whole.width)), minimumWidth()),
            static_cast<int>(std::ceil(whole.height))};
}

// Hides QWidget's minimumWidth(), which is not virtual, so the size hints read this value and not
// one set by setMinimumWidth().
int FrameWithCaption::minimumWidth() const { return 0; }

bool FrameWithCaption::hasHeightForWidth() const { return content_->hasHeightForWidth(); }

int FrameWithCaption::heightForWidth(int width) const {
    if (!content_->hasHeightForWidth()) return QWidget::heightForWidth(width);
    // Rounded down so the content is not asked about more width than it gets: 177.5 is asked as
    // 177. The chrome's height is rounded up for the same reason.
    const int contentWidth = static_cast<int>(std::floor(framing_.contentWidth(width)));
    return wholeHeight(content_->heightForWidth(contentWidth));
}

void FrameWithCaption::place() {
    content_->setGeometry(aligned(framing_.content(whole())));
    border_->setGeometry(rect());
    // The order of raising matters: the border goes above the content, then the caption above the
    // border, where its background interrupts the line.
    border_->raise();
    const QRect row = aligned(framing_.captionRow(whole()));
    caption_->setGeometry(captionFrame(row));
    caption_->raise();
    // Comes last because it may rely on the caption's new geometry.
    placeInCaption();
}

void FrameWithCaption::resizeEvent(QResizeEvent* /*event*/) { place(); }

void FrameWithCaption::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Rect border = framing_.border(whole());
    DrawnKeyboardFrame::paintFill(painter, QRectF(border.x, border.y, border.width, border.height), palette());
}

bool FrameWithCaption::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == content_ || watched == caption_) && event->type() == QEvent::LayoutRequest) {
        // Announces the new size needs to the parent, then places at the present size, since a
        // resize may not follow.
        updateGeometry();
        place();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velk
