// The row of controls above the editor's keyboard: which keyboard is shown (each touch size, then the
// desktop's), the padlock that decides whether key edits change every size or only the one shown, and how
// many keys wide the phone keyboard is; the editor's actions stand at its trailing end.
#pragma once

#include "EditorViews/SessionBinding.hpp"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

namespace velk {

class EditorControls : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 40;
    static constexpr const char* desktopMouseover = "Desktop: the Mac's keyboard";
    static constexpr const char* scopeMouseover =
        "Closed: edits change every size; open: only the size shown. Phones and small iPads change together, and "
        "so do the full-size iPad and the desktop";
    static constexpr const char* keyCountMouseover = "How many keys wide the phone and small iPad keyboard is";

    // The controls take the actions as their own child, at the row's end.
    EditorControls(SessionBinding session, bool isNarrow, QWidget* actions, QWidget* parent = nullptr);

    // Follows the session after its owner has written it.
    void refresh();
    // On a narrow screen spacings and sizes shrink.
    void setNarrow(bool isNarrow);

    [[nodiscard]] QAbstractButton& choice(const ShownKeyboard& keyboard) const;
    [[nodiscard]] QAbstractButton& padlock() const;
    [[nodiscard]] QToolButton& keyCount() const;

private:
    void applySpacing();

    SessionBinding session_;
    bool isNarrow_;
    QHBoxLayout* row_;
    QHBoxLayout* controls_;
    QWidget* selector_ = nullptr;
    std::vector<QAbstractButton*> choices_;
    QAbstractButton* padlock_;
    QToolButton* keyCount_;
};

}  // namespace velk
