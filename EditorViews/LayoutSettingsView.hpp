// The form in which a custom layout's names, descriptions and author are edited. Typing writes the texts
// into the session; they are committed when a field is submitted, when the focus leaves a field, and when
// the form goes off screen. Closing a window hides the form, so its owner lets go of the form before the
// session it binds.
#pragma once

#include "EditorViews/SessionBinding.hpp"

#include <QWidget>

#include <array>
#include <optional>

class QHideEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace velk {

class LayoutSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit LayoutSettingsView(SessionBinding session, QWidget* parent = nullptr);

    // Shows the session's texts and the footer they call for; the owner calls it after every write.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Field { name, shavianName, description, shavianDescription, author };
    static constexpr std::size_t fieldCount = 5;

    void write(Field field, std::string text);
    void commit();
    // The description fields grow with their text from two to five lines.
    void fitHeight(QPlainTextEdit& edit) const;
    [[nodiscard]] std::optional<Field> fieldOf(const QObject* widget) const;

    SessionBinding session_;
    std::array<QWidget*, fieldCount> fields_{};
    QLabel* footerIcon_ = nullptr;
    QLabel* footer_ = nullptr;
    // The field with the keyboard focus, if any.
    std::optional<Field> editedField_;
    bool refreshing_ = false;
};

}  // namespace velk
