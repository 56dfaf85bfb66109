/*
 * Turns dictionary entries into a flat list of placed texts and panel rectangles for a given
 * width, then paints that list. The entries are fixed at construction and no layout is kept: the
 * height, the size hint, the two inspection getters and each paint run the layout pass anew. The
 * pass moves one running y down the view, and where it ends is the height the view asks for.
 */
#include "KeyboardViews/WordLookupEntriesView.hpp"

#include "KeyboardViews/TessalineFont.hpp"
#include "KeyboardViews/WordLookupCardFrame.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr double entrySpacing = 16;
constexpr double entryPartSpacing = 8;
constexpr double headwordTrailingMargin = 32;  // clear of the card's close button
constexpr double panelPadding = 10;
constexpr double panelRadius = 8;
constexpr double formRowSpacing = 4;
constexpr double formLineSpacing = 2;
constexpr double formItemSpacing = 8;
constexpr double derivedIndent = 20;
constexpr double senseSpacing = 8;
constexpr double senseLineSpacing = 4;
constexpr double definitionLineSpacing = 5;

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The height a text takes wrapped to `width`, with extra space between its lines.
double wrappedHeight(const QString& text, const QFont& font, double width, double lineSpacing) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    int lines = 0;
    // Each createLine goes on where the line before it ended, so a line needs its width before its
    // height is read or the next one is made.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width can fall below zero in a narrow view: 20 less the headword margin of 32 is
        // -12. Painting uses the same floor of 1, so both break the text alike.
        line.setLineWidth(std::max(1.0, width));
        height += line.height();
        ++lines;
    }
    layout.endLayout();
    // Spacing counts between lines only: three lines of height 20 with spacing 5 take 60 + 10 =
    // 70.
    return height + lineSpacing * std::max(0, lines - 1);
}

}  // namespace

WordLookupEntriesView::WordLookupEntriesView(std::vector<DictionaryEntry> entries, ViewEnvironment environment,
                                             QWidget* parent)
    : QWidget(parent), entries_(std::move(entries)), environment_(environment) {
    setObjectName("wordLookupEntries");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Tells a parent layout to ask heightForWidth, since wrapping makes the height depend on the
    // width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WordLookupEntriesView::Layout WordLookupEntriesView::layOut(double width) const {
    const bool dark = environment_.isDark;
    Layout layout;
    double y = 0;
    // Records a wrapped text at the current y and returns its height without moving y; the caller
    // adds the height, or the next text would land on top of this one.
    const auto place = [&](const std::string& text, const QFont& font, const QColor& color, double x, double available,
                           double lineSpacing = 0) {
        const double height = wrappedHeight(qText(text), font, available, lineSpacing);
        layout.texts.push_back({text, QRectF(x, y, available, height), font, color, lineSpacing});
        return height;
    };
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const DictionaryEntry& entry = entries_[index];
        if (index > 0) y += entrySpacing;
        y += place(entry.headword, bold(TessalineFont::font(22)), WordLookupCardFrame::primary(dark), 0,
                   width - headwordTrailingMargin);
        y += entryPartSpacing;

        // The forms panel, drawn even when the entry has no forms.
        const double panelTop = y;
        y += panelPadding;
        // At width 300 this is 280, so texts in the panel run from x 10 to 290.
        const double inner = width - 2 * panelPadding;
        for (std::size_t formIndex = 0; formIndex < entry.forms.size(); ++formIndex) {
            const Form& form = entry.forms[formIndex];
            if (formIndex > 0) y += formRowSpacing;
            const bool lemma = form.kind == Form::Kind::lemma;
            // The lemma starts at x 10; other forms start at 30, in a smaller, regular font and
            // the secondary colour.
            const double left = panelPadding + (lemma ? 0 : derivedIndent);
            const QFont shavianFont = lemma ? bold(TessalineFont::font(19)) : TessalineFont::font(16);
            const QColor shavianColor =
                lemma ? WordLookupCardFrame::primary(dark) : WordLookupCardFrame::secondary(dark);
            const QFont note = WordLookupCardFrame::footnoteFont();
            // One line on the first baseline: the Shavian text, then the label and the IPA.
            std::vector<std::pair<std::string, QFont>> items{{form.shavian, shavianFont}};
            if (form.label) items.emplace_back(*form.label, note);
            if (form.ipa) items.emplace_back(*form.ipa, note);
            // The largest ascent and descent among the items give the row's height, whichever font
            // they come from.
            double ascent = 0;
            double descent = 0;
            for (const auto& [text, font] : items) {
                const QFontMetricsF metrics(font);
                ascent = std::max(ascent, metrics.ascent());
                descent = std::max(descent, metrics.descent());
            }
            double x = left;
            for (std::size_t item = 0; item < items.size(); ++item) {
                const auto& [text, font] = items[item];
                const QFontMetricsF metrics(font);
                const double advance = metrics.horizontalAdvance(qText(text));
                const QColor color = item == 0 ? shavianColor : WordLookupCardFrame::secondary(dark);
                layout.texts.push_back(
                    {text, QRectF(x, y + ascent - metrics.ascent(), advance, metrics.height()), font, color, 0, false});
                x += advance + formItemSpacing;
            }
            y += ascent + descent;
            if (form.variants && !form.variants->empty()) {
                std::string joined;
                for (const std::string& variant : *form.variants) {
                    joined += (joined.empty() ? "" : " ") + variant;
                }
                y += formLineSpacing;
                // Variants wrap below the row, indented like their form. A derived form at width
                // 300 leaves 280 - (30 - 10) = 260, which ends at x 290 as the lemma's does.
                y += place(joined, note, WordLookupCardFrame::secondary(dark), left, inner - (left - panelPadding));
            }
        }
        y += panelPadding;
        // Added only now because the height depends on the forms. An entry without forms still
        // gets a panel of 10 + 10 = 20.
        layout.panels.emplace_back(0, panelTop, width, y - panelTop);

        for (const Sense& sense : entry.senses) {
            y += entryPartSpacing;
            y += place(sense.pos, bold(TessalineFont::font(15)), WordLookupCardFrame::tint(dark), 0, width);
            // A sense without definitions shows this notice in their place; the loop below then
            // adds nothing.
            if (sense.definitions.empty()) {
                y += senseLineSpacing;
                y += place("No definitions available", WordLookupCardFrame::calloutFont(),
                           WordLookupCardFrame::secondary(dark), 0, width);
            }
            for (const std::string& definition : sense.definitions) {
                y += senseLineSpacing;
                y += place("• " + definition, TessalineFont::font(17), WordLookupCardFrame::primary(dark), 0, width,
                           definitionLineSpacing);
            }
        }
    }
    // Spacing is added before items, not after them, so none trails the last one; without entries
    // the height is 0.
    layout.height = y;
    return layout;
}

// Rounded up, so a fraction of a pixel does not cut off the last line.
int WordLookupEntriesView::heightForWidth(int width) const { return static_cast<int>(std::ceil(layOut(width).height)); }

// Depends on the current width, so the hint changes when the view is resized.
QSize WordLookupEntriesView::sizeHint() const { return {width(), heightForWidth(width())}; }

std::vector<WordLookupEntriesView::PlacedText> WordLookupEntriesView::placedTexts() const {
    return layOut(width()).texts;
}

std::vector<QRectF> WordLookupEntriesView::formPanels() const { return layOut(width()).panels; }

void WordLookupEntriesView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout layout = layOut(width());
    painter.setPen(Qt::NoPen);
    painter.setBrush(WordLookupCardFrame::tertiaryFill(environment_.isDark));
    // Panels go first, since their translucent fill would otherwise tint the forms' texts.
    for (const QRectF& panel : layout.panels) {
        painter.drawRoundedRect(panel, panelRadius, panelRadius);
    }
    for (const PlacedText& placed : layout.texts) {
        QTextLayout text(qText(placed.text), placed.font);
        QTextOption option;
        // Must match the wrapping used in the layout pass, or lines would break differently from
        // the space set aside for them.
        option.setWrapMode(placed.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        text.setTextOption(option);
        text.beginLayout();
        double y = 0;
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            line.setLineWidth(std::max(1.0, placed.rect.width()));
            // Positions are relative to the text's own top; draw adds the rectangle's corner. The
            // spacing after the last line has no effect, as nothing follows it.
            line.setPosition(QPointF(0, y));
            y += line.height() + placed.lineSpacing;
        }
        text.endLayout();
        // Replaces the NoPen set for the panels; the text is drawn in the pen's colour.
        painter.setPen(placed.color);
        text.draw(&painter, placed.rect.topLeft());
    }
}

}  // namespace velk
