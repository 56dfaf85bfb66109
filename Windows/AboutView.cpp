/*
 * Builds the page once, in the constructor, as a vertical stack; afterwards only the failure label
 * and the colours change. A press on the check button clears the last refusal and gives the update
 * checker a callback, which puts the error's text on the page through setUpdateFailure(). Labels
 * and links whose colour depends on the palette are gathered in secondary_ and links_ while the
 * stack is built. applyColours() walks both lists at the end of construction and again whenever
 * the palette changes.
 */
#include "Windows/AboutView.hpp"

#include "Core/Services/Publisher.hpp"
#include "Core/Services/VelkSpellBrand.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutWebPages.hpp"
#include "EditorViews/TextStyle.hpp"
#include "KeyboardViews/PointSizedFont.hpp"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace velk {

namespace {

// The padding around the page's stack, as the desktop pads a page by default.
constexpr int padding = 16;
constexpr int spacing = 8;
constexpr double titleSize = 22;

// Passes the length along, because a string view need not end in a null character.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The wordmark kept on one line: a word joiner after each hyphen.
QString unbroken(QString wordmark) { return wordmark.replace('-', QStringLiteral("-\u2060")); }

// The icon drawn at its size, for every pixel density.
class IconImage final : public QWidget {
public:
    explicit IconImage(QIcon icon) : icon_(std::move(icon)) { setFixedSize(AboutView::iconSize, AboutView::iconSize); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        icon_.paint(&painter, rect());
    }

private:
    QIcon icon_;
};

// The label is made without a parent; adding it to the page's layout gives it one, and with it an
// owner.
QLabel* centredLabel(const QString& text, const QFont& font, bool wraps) {
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wraps);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

AboutView::AboutView(const AboutInfo& info, QIcon icon, UpdateChecker& updates, QWidget* parent)
    : QWidget(parent), updates_(updates) {
    setObjectName("about");
    setFixedWidth(width);
    auto* stack = new QVBoxLayout(this);
    // Of the fixed 300 points, 300 - 2 * 16 = 268 remain for the rows.
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(spacing);
    // The alignment keeps a row at its own size in the middle instead of stretching it across the
    // page.
    const auto add = [stack](QWidget* row) { stack->addWidget(row, 0, Qt::AlignHCenter); };

    add(new IconImage(std::move(icon)));
    // Labels take the whole width, so that a wrapped one is as tall as its lines.
    stack->addWidget(
        centredLabel(QString::fromStdString(info.name), PointSizedFont::system(titleSize, QFont::Bold), true));
    // Both values go into one arg() call, so a percent sign in the version is not taken for a
    // placeholder. Version 1.2 with build 34 reads "Version 1.2 (34)".
    QLabel* version = centredLabel(
        tr("Version %1 (%2)").arg(QString::fromStdString(info.version), QString::fromStdString(info.build)),
        TextStyle::body(), true);
    secondary_.append(version);
    stack->addWidget(version);

    auto* check = new QPushButton(tr("Check for Updates…"));
    check->setObjectName("checkForUpdates");
    check->setAccessibleName("checkForUpdates");
    connect(check, &QPushButton::clicked, this, &AboutView::checkForUpdates);
    add(check);
    failure_ = centredLabel({}, TextStyle::body(), true);
    failure_->setObjectName("updateFailure");
    failure_->setAccessibleName("updateFailure");
    // A hidden label takes no room in the layout, so the page has no gap until a check is refused.
    failure_->hide();
    stack->addWidget(failure_);

    stack->addWidget(centredLabel(tr("Shavian keyboard for Linux"), TextStyle::body(), true));
    stack->addWidget(
        centredLabel(tr("Suggests and corrects words from the %1 dictionary, compiled from %2.")
                         .arg(unbroken(fromView(VelkSpellBrand::latinWordmark)), QString(shavianDictionaryName)),
                     TextStyle::body(), true));
    add(link(tr("About %1").arg(fromView(VelkSpellBrand::latinWordmark)), VelkSpellBrand::website()));
    add(link(fromView(Publisher::name), std::string(Publisher::website)));

    QLabel* copyright = centredLabel(QString::fromStdString(info.copyright), TextStyle::footnote(), true);
    secondary_.append(copyright);
    stack->addWidget(copyright);
    QLabel* licences = centredLabel(fromView(VelkSpellBrand::dataLicences), TextStyle::footnote(), true);
    licences->setObjectName("dataLicences");
    licences->setAccessibleName("dataLicences");
    secondary_.append(licences);
    stack->addWidget(licences);
    // Must stay last: it uses failure_ and the two lists, which are filled above.
    applyColours();
}

void AboutView::checkForUpdates() {
    // Cleared before the request, so that a refusal reported during the call itself is not wiped
    // out.
    setUpdateFailure(std::nullopt);
    // A refusal may come after the activation's wait, when the view may be gone.
    updates_.checkForUpdates([view = QPointer<AboutView>(this)](const Error& error) {
        if (view) {
            view->setUpdateFailure(QString::fromStdString(error.what()));
        }
    });
}

// The one place that changes both the stored sentence and its label, which keeps them in step;
// nullopt empties and hides the label.
void AboutView::setUpdateFailure(std::optional<QString> failure) {
    updateFailure_ = std::move(failure);
    failure_->setText(updateFailure_.value_or(QString()));
    failure_->setVisible(updateFailure_.has_value());
}

QPushButton* AboutView::link(const QString& title, std::string address) {
    auto* button = new QPushButton(title);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromStdString(address));
    // The handler keeps its own copy of the address for later clicks. The move must follow the
    // tooltip, which still reads it.
    connect(button, &QPushButton::clicked, this, [address = std::move(address)] { LayoutWebPages::open(address); });
    links_.append(button);
    return button;
}

void AboutView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Recolouring sets palettes on the children only, never on the view itself, so this does not
    // call itself again.
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    }
}

void AboutView::applyColours() {
    const auto colour = [](QWidget& widget, const QColor& colour) {
        // Starts from the widget's present palette, so the other roles stay as they are. Labels
        // draw with WindowText and buttons with ButtonText; setting both lets one helper serve
        // either.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        widget.setPalette(palette);
    };
    for (QLabel* label : secondary_) {
        // The shade is derived from the view's own palette, which is never recoloured here, so
        // repeated calls do not build on an earlier result.
        colour(*label, EditorColor::secondary(palette()));
    }
    colour(*failure_, EditorColor::red(palette()));
    for (QPushButton* button : links_) {
        colour(*button, EditorColor::accent(palette()));
    }
}

}  // namespace velk
