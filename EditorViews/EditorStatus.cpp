/*
 * Draws the status line as either a refusal alone or a row of message and scope note. `showing`
 * copies the session's content and creates or removes the refusal widget, and `arrange` then
 * chooses between the two by whether that widget exists. Both ways work by trial: `apply` sets a
 * type size on the labels, their size is measured, and the next smaller attempt follows until one
 * fits. The labels therefore hold the last attempt applied, which the size hint and `shownScale`
 * report.
 */
#include "EditorViews/EditorStatus.hpp"

#include "Core/Services/VelkFonts.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/TextStyle.hpp"
#include "KeyboardViews/TessalineFont.hpp"

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velk {

namespace {

// Ink is handed to the labels as a function of the palette, not as a fixed colour.
QColor secondary(const QPalette& palette) { return EditorColor::secondary(palette); }
QColor primary(const QPalette& palette) { return EditorColor::primary(palette); }

// The titles are rich text, so brackets and ampersands in the session's words must be escaped to
// appear as characters.
QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// The three colour channels are written from 0 to 255, alpha as a share of 1.
QString cssColor(const QColor& color) {
    return QString("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

// Needs a font sized in points, since Qt reports a point size of -1 for one sized in pixels.
QFont scaled(QFont font, double scale) {
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

}  // namespace

EditorStatus::EditorStatus(std::optional<int> height, QWidget* parent)
    : QWidget(parent),
      height_(height),
      content_{StatusLineContent::Hint{}, std::nullopt},
      message_(new SymbolLabel({}, secondary, this)),
      scope_(new SymbolLabel({}, secondary, this)) {
    setObjectName("layoutEditorStatus");
    scope_->setObjectName("layoutEditorScopeNote");
    scope_->setAccessibleName("layoutEditorScopeNote");
    // Qt learns the shipped font before rich text names its family.
    static_cast<void>(TessalineFont::font(letterSize));
    // Without a fixed height the line may grow with its wrapped words.
    setSizePolicy(QSizePolicy::Expanding, height ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    if (height) {
        setFixedHeight(*height);
    }
    arrange();
}

void EditorStatus::showing(const LayoutEditingSession& session) {
    content_ = StatusLineContent::of(session);
    // A later refusal reuses the widget. Once the refusal is gone the pointer must be null before
    // `arrange` runs, because that is how it knows to draw the row.
    if (const auto& refusal = session.refusal()) {
        if (refusal_ == nullptr) {
            refusal_ = new RefusalMessage(*refusal, refusalPadding, this);
        } else {
            refusal_->setRefusal(*refusal);
        }
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        refusal_->show();
    } else if (refusal_ != nullptr) {
        delete refusal_;
        refusal_ = nullptr;
    }
    arrange();
}

std::vector<EditorStatus::Attempt> EditorStatus::wrappingAttempts() {
    std::vector<Attempt> attempts;
    // Counts in whole tenths, so the steps are exactly 1.0, 0.9 and so on to 0.5, six attempts,
    // with no rounding drift to lose the last.
    for (int tenths = 10; tenths >= static_cast<int>(std::lround(leastScale * 10)); --tenths) {
        const double scale = tenths / 10.0;
        attempts.push_back({scaled(TextStyle::caption2(), scale), scale, true});
    }
    return attempts;
}

// Reads `scale_` and the current palette, so the title has to be built again whenever either
// changes.
QString EditorStatus::messageTitle() const {
    return std::visit(
        [this](const auto& message) -> QString {
            using Message = std::decay_t<decltype(message)>;
            if constexpr (std::is_same_v<Message, StatusLineContent::NameNeeded>) {
                return escaped(StatusLineContent::nameNeeded);
            } else if constexpr (std::is_same_v<Message, StatusLineContent::Untypable>) {
                // The letters in the Shavian font, larger than the words and shrinking with them.
                const QString letters = QString("<span style=\"font-family:'%1'; font-size:%2px\">")
                                            .arg(escaped(VelkFonts::tessalineRegular))
                                            .arg(static_cast<int>(std::lround(letterSize * scale_)));
                QString title;
                // Each loss becomes a sentence of its own ending in a full stop and a space, so
                // the next loss or the remedy can follow directly.
                for (const auto& loss : message.losses) {
                    QStringList glyphs;
                    for (const auto& letter : loss.letters) glyphs << escaped(letter);
                    title += escaped(StatusLineContent::lossLead) + letters + glyphs.join(' ') + "</span> " +
                             escaped(loss.place) + ". ";
                }
                if (message.remedy) {
                    title += QString("<span style=\"color:%1\">%2</span>")
                                 .arg(cssColor(EditorColor::secondary(palette())), escaped(*message.remedy));
                }
                return title;
            } else if constexpr (std::is_same_v<Message, StatusLineContent::Hint>) {
                return escaped(message.note ? *message.note : std::string(StatusLineContent::everyLetterTypable));
            } else {
                return {};
            }
        },
        content_.message);
}

void EditorStatus::apply(const Attempt& attempt) {
    // Set before the title is built, which writes the letters' pixel size from it: 16 at scale 1,
    // 8 at scale 0.5. The labels' font doesn't reach that size.
    scale_ = attempt.scale;
    for (QWidget* part : {static_cast<QWidget*>(message_), static_cast<QWidget*>(scope_)}) {
        part->setFont(attempt.font);
    }
    message_->setWraps(attempt.wraps);
    scope_->setWraps(attempt.wraps);
    message_->setTitle(messageTitle());
    if (refusal_ != nullptr) {
        refusal_->setFont(attempt.font);
    }
}

// The width the row would like; a hidden scope note adds neither its own width nor the gap.
int EditorStatus::rowWidth() const {
    int width = message_->sizeHint().width();
    if (!scope_->isHidden()) {
        width += rowSpacing + scope_->sizeHint().width();
    }
    return width;
}

int EditorStatus::rowHeight(int width) const {
    if (scope_->isHidden()) {
        return message_->heightForWidth(width);
    }
    // The scope note gets at most half the row: at width 400 a note wanting 260 gets 200, and the
    // message 400 − 16 − 200 = 184.
    const int scopeWidth = std::min(scope_->sizeHint().width(), width / 2);
    return std::max(message_->heightForWidth(width - rowSpacing - scopeWidth), scope_->heightForWidth(scopeWidth));
}

void EditorStatus::arrange() {
    if (refusal_ != nullptr) {
        arrangeRefusal();
    } else {
        arrangeRow();
    }
}

void EditorStatus::arrangeRefusal() {
    message_->hide();
    scope_->hide();
    const int width = this->width();
    // Footnote type comes first, then the shrinking caption sizes; all of them wrap.
    std::vector<Attempt> attempts{{TextStyle::footnote(), 1, true}};
    const auto smaller = wrappingAttempts();
    attempts.insert(attempts.end(), smaller.begin(), smaller.end());
    int height = 0;
    for (const Attempt& attempt : attempts) {
        apply(attempt);
        height = refusal_->heightForWidth(width);
        // Without a fixed height the first attempt is taken. If none fits, the smallest stays
        // applied and the geometry below cuts it.
        if (!height_ || height <= *height_) break;
    }
    refusal_->setGeometry(0, 0, width, height_ ? std::min(height, *height_) : height);
}

void EditorStatus::arrangeRow() {
    const auto& scope = content_.scope;
    message_->show();
    // Visibility is settled before any measuring, because `rowWidth` and `rowHeight` leave out a
    // hidden note.
    scope_->setVisible(scope.has_value());
    if (scope) {
        scope_->setTitle(escaped(scope->text));
        scope_->setSymbol(scope->showsPadlock ? std::optional<std::string>("lock.open") : std::nullopt,
                          [](const QPalette& palette) { return EditorColor::orange(palette); });
    }
    const auto* hint = std::get_if<StatusLineContent::Hint>(&content_.message);
    // Only a hint without a note earns the green check mark; a hint with one shows no symbol.
    const bool everyLetter = hint != nullptr && !hint->note;
    const bool untypable = std::holds_alternative<StatusLineContent::Untypable>(content_.message);
    // The name is present only while letters are lost, so looking it up also tells whether the
    // warning is showing.
    message_->setObjectName(untypable ? "layoutEditorUntypable" : "");
    message_->setAccessibleName(message_->objectName());
    message_->setInk(untypable ? primary : secondary);
    if (untypable) {
        message_->setSymbol("exclamationmark.circle.fill",
                            [](const QPalette& palette) { return EditorColor::red(palette); });
    } else if (everyLetter) {
        message_->setSymbol("checkmark.circle", [](const QPalette& palette) { return EditorColor::green(palette); });
    } else {
        message_->setSymbol(std::nullopt);
    }

    // Of the ideal rows, the first that fits the width; else smaller type that wraps, until it fits the height.
    const int width = this->width();
    // Both attempts have scale 1, so the lost letters stay 16 pixels high even when the words drop
    // to the caption style.
    for (const Attempt& attempt :
         {Attempt{TextStyle::footnote(), 1, false}, Attempt{TextStyle::caption2(), 1, false}}) {
        apply(attempt);
        if (rowWidth() <= width) {
            placeRow(width);
            return;
        }
    }
    // Starts with the same caption size as the last one-line attempt, now wrapping, so words break
    // into lines before they shrink.
    for (const Attempt& attempt : wrappingAttempts()) {
        apply(attempt);
        if (!height_ || rowHeight(width) <= *height_) break;
    }
    placeRow(width);
}

void EditorStatus::placeRow(int width) {
    const bool hasScope = !scope_->isHidden();
    const int scopeWidth =
        hasScope ? std::min(scope_->sizeHint().width(), message_->isHidden() ? width : width / 2) : 0;
    // The message takes no more than it wants, so the note follows close behind: a message 150
    // wide puts it at x 166.
    const int messageWidth = std::min(message_->sizeHint().width(), width - (hasScope ? rowSpacing + scopeWidth : 0));
    const int available = height_ ? *height_ : rowHeight(width);
    // Sets x and width for good; the loop below changes only top and height.
    message_->setGeometry(0, 0, std::max(0, messageWidth), message_->heightForWidth(messageWidth));
    scope_->setGeometry(messageWidth + rowSpacing, 0, scopeWidth, scope_->heightForWidth(scopeWidth));
    // The two stand on the first line's baseline, the words cut at the line's height.
    const double baseline = std::max(message_->firstBaseline(), hasScope ? scope_->firstBaseline() : 0.0);
    for (SymbolLabel* part : {message_, scope_}) {
        const int top = static_cast<int>(std::lround(baseline - part->firstBaseline()));
        part->setGeometry(part->x(), top, part->width(), std::max(0, std::min(part->height(), available - top)));
    }
}

QSize EditorStatus::sizeHint() const {
    const int width = refusal_ != nullptr ? refusal_->sizeHint().width() : rowWidth();
    const int height = height_ ? *height_ : (refusal_ != nullptr ? refusal_->sizeHint().height() : rowHeight(width));
    return {width, height};
}

// Every resize starts again from the largest type, so words that had shrunk grow back when there
// is room.
void EditorStatus::resizeEvent(QResizeEvent* /*event*/) { arrange(); }

void EditorStatus::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The remedy's colour is written into the words.
    if (event->type() == QEvent::PaletteChange) {
        arrange();
    }
}

}  // namespace velk
