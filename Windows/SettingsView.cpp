/*
 * Builds the settings form: a dictionary menu and a column of checkboxes on one painted card,
 * centred in the page. Values travel two ways. A user's action writes straight to the settings,
 * the suggestions or the viewer, and refresh() reads them all back into the controls. Refreshes
 * are asked for by changes in the two watched models and by the defaults' change notice, so the
 * form also follows changes made elsewhere.
 */
#include "Windows/SettingsView.hpp"

#include "Core/Settings/SettingsModel.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/KeyboardViewer.hpp"
#include "Server/WordSuggestions.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace velk {

namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP calls, or the lookups at run time
// miss the translations gathered under it.
constexpr const char* context = "SettingsView";

constexpr int formMargin = 20;
constexpr int rowHorizontalPadding = 10;
constexpr int rowVerticalPadding = 7;
constexpr double sectionRadius = 6;

// Kept untranslated because it serves both as the key for the translation and as the control's
// object name, which therefore stays the same in every language.
const char* const dictionaryText = QT_TRANSLATE_NOOP("SettingsView", "Dictionary Variant");
const char* const autoCorrectionHelp = QT_TRANSLATE_NOOP(
    "SettingsView",
    "When you press Space, puts the word marked at the top of the keyboard viewer in place of yours, even while "
    "the viewer is hidden. Return and Tab do too, once the app is known to allow it. To keep your own word this "
    "once, delete the correction and type it again.");

QString translated(const char* text) { return QCoreApplication::translate(context, text); }

// Moves each channel the given fraction of the way: 0 gives the first colour, 1 the second. A red
// of 0.2 blended towards white by 0.06 becomes 0.2 + 0.8 * 0.06 = 0.248. Alpha isn't carried over;
// the result is opaque.
QColor blended(const QColor& from, const QColor& to, double amount) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// The rows of a grouped form on one rounded card, lighter than the window in either scheme, with a hairline
// between rows.
class FormSection final : public QWidget {
public:
    explicit FormSection(QWidget* parent) : QWidget(parent) {
        rows_ = new QVBoxLayout(this);
        rows_->setContentsMargins(0, 0, 0, 0);
        rows_->setSpacing(0);
    }

    // A row of the text on the leading side and the control on the trailing side.
    QWidget* addRow(const QString& text, QWidget* control) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(rowHorizontalPadding, rowVerticalPadding, rowHorizontalPadding, rowVerticalPadding);
        auto* label = new QLabel(text, row);
        label->setBuddy(control);
        layout->addWidget(label, 1);
        control->setParent(row);
        layout->addWidget(control, 0, Qt::AlignVCenter);
        rows_->addWidget(row);
        return row;
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor window = palette().color(QPalette::Window);
        const QColor ink = palette().color(QPalette::WindowText);
        // The scheme is judged from the palette at each paint, so a change of theme needs no state
        // of its own here.
        const bool isDark = window.lightnessF() < 0.5;
        QColor line = ink;
        line.setAlphaF(isDark ? 0.12F : 0.1F);

        QPainterPath card;
        // Inset by half a unit because a pen one unit wide is centred on its path; without it the
        // outer half of the outline would fall outside the widget.
        card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), sectionRadius, sectionRadius);
        painter.fillPath(card, blended(window, Qt::white, isDark ? 0.06 : 0.6));
        painter.setPen(QPen(line, 1));
        painter.drawPath(card);

        // Starts at the second row, as each line is drawn at the top of its row: three rows give
        // two lines, and a single row gives none.
        for (int index = 1; index < rows_->count(); ++index) {
            const double y = rows_->itemAt(index)->geometry().top() + 0.5;
            painter.drawLine(QPointF(rowHorizontalPadding, y), QPointF(width() - rowHorizontalPadding, y));
        }
    }

private:
    QVBoxLayout* rows_;
};

}  // namespace

SettingsView::SettingsView(SettingsModel& settings, KeyboardViewer& viewer, WordSuggestions& suggestions,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), viewer_(viewer), suggestions_(suggestions), refresh_(*this, [this] {
          refresh();
      }) {
    setObjectName("settings");
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the fixed-width form in the middle of a wider page.
    page->addStretch(1);
    auto* form = new QWidget(this);
    form->setFixedWidth(formWidth);
    page->addWidget(form);
    page->addStretch(1);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(formMargin, formMargin, formMargin, formMargin);
    auto* section = new FormSection(form);
    column->addWidget(section);

    // Created in the order of the rows, which is the order Tab walks them.
    dictionary_ = new QComboBox(section);
    dictionary_->setObjectName(dictionaryText);
    dictionary_->setAccessibleName(translated(dictionaryText));
    // Items are added in the order of allDictionaries, so a menu index is also an index into that
    // array. Both the handler below and refresh() rely on this; sorting or filtering the menu
    // would break them.
    for (const UserSettings::Dictionary dictionary : UserSettings::allDictionaries) {
        // The name is copied into a std::string to get a null-terminated text for the lookup; the
        // temporary lives until addItem() returns.
        dictionary_->addItem(translated(std::string(displayName(dictionary)).c_str()));
    }
    // Only a choice of the user's, never a refresh, stores and reloads.
    connect(dictionary_, &QComboBox::activated, this,
            [this](int index) { choose(UserSettings::allDictionaries.at(static_cast<std::size_t>(index))); });
    section->addRow(translated(dictionaryText), dictionary_);

    // Ties one checkbox to its value. The array is local to the constructor, but the connection
    // and toggles_ each keep a copy of the function they need, so nothing refers to it afterwards.
    struct Binding {
        const char* text;
        std::function<bool()> read;
        std::function<void(bool)> write;
        const char* help = nullptr;
    };
    const std::array<Binding, 6> bindings{{
        {QT_TRANSLATE_NOOP("SettingsView", "Auto-form fractions"), [this] { return settings_.autoFormFractions(); },
         [this](bool on) { settings_.setAutoFormFractions(on); }},
        {QT_TRANSLATE_NOOP("SettingsView", "Add period with double-space"),
         [this] { return settings_.doubleSpaceForPeriod(); },
         [this](bool on) { settings_.setDoubleSpaceForPeriod(on); }},
        {QT_TRANSLATE_NOOP("SettingsView", "Caps Lock switches to ABC"),
         [this] { return settings_.capsLockSwitchesToABC(); },
         [this](bool on) { settings_.setCapsLockSwitchesToABC(on); }},
        {QT_TRANSLATE_NOOP("SettingsView", "Auto-Correction"), [this] { return suggestions_.correctsWords(); },
         [this](bool on) { suggestions_.setCorrectsWords(on); }, autoCorrectionHelp},
        {QT_TRANSLATE_NOOP("SettingsView", "Backspace undoes correction [experimental]"),
         [this] { return settings_.backspaceUndoesCorrection(); },
         [this](bool on) { settings_.setBackspaceUndoesCorrection(on); }},
        {QT_TRANSLATE_NOOP("SettingsView", "Show keyboard viewer"), [this] { return viewer_.isShown(); },
         [this](bool on) { setViewerShown(on); }},
    }};
    for (const Binding& binding : bindings) {
        auto* box = new QCheckBox(section);
        box->setObjectName(binding.text);
        box->setAccessibleName(translated(binding.text));
        // A click or Space; setting the box from a refresh stores nothing.
        connect(box, &QCheckBox::clicked, this, binding.write);
        QWidget* row = section->addRow(translated(binding.text), box);
        // Bindings without a help text leave the pointer null and get neither tooltip nor
        // description.
        if (binding.help != nullptr) {
            row->setToolTip(translated(binding.help));
            box->setAccessibleDescription(translated(binding.help));
        }
        toggles_.push_back({box, binding.read});
    }

    // The fixed vertical policy lacks the expand flag that PageContent tests for, so the form
    // stays at the top of a taller panel instead of stretching.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refresh_.watch(settings_);
    refresh_.watch(suggestions_);
    // Another settings model and the input menu's viewer item write the defaults without telling this model.
    defaultsChanges_ = NotificationCenter::defaultCenter().addObserver(
        std::string(UserDefaults::didChangeNotification), [this](const Notification&) { refresh_.schedule(); });
    // Fills the controls for the first time; it has to follow the creation of the menu and the
    // boxes, which it uses without a check.
    refresh();
}

void SettingsView::choose(UserSettings::Dictionary dictionary) {
    // Stored before the suggestions are told, since the call below passes no dictionary along.
    settings_.setSelectedDictionary(dictionary);
    // Clears the word lookup, reloads the providers and re-reads the caret word when there is one to read.
    suggestions_.selectedDictionaryChanged();
}

// The viewer can be toggled but not set, hence the comparison. If the viewer was already shown
// elsewhere and the box hasn't caught up, ticking it changes nothing, where a bare toggle would
// hide the viewer.
void SettingsView::setViewerShown(bool shown) {
    if (shown != viewer_.isShown()) {
        viewer_.toggle();
    }
}

// Safe to repeat: setCurrentIndex() doesn't emit activated and setChecked() doesn't emit clicked,
// the two signals connected to the writers, so reading values in never writes them back.
void SettingsView::refresh() {
    const auto& dictionaries = UserSettings::allDictionaries;
    const auto selected = std::find(dictionaries.begin(), dictionaries.end(), settings_.selectedDictionary());
    // The distance from the start of the array is the menu index: the third dictionary gives 2.
    dictionary_->setCurrentIndex(static_cast<int>(selected - dictionaries.begin()));
    for (const Toggle& toggle : toggles_) {
        toggle.box->setChecked(toggle.read());
    }
}

}  // namespace velk
