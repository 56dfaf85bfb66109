// An invisible view that holds the keyboard focus while a key or ligature slot of the editor is focused
// and no glyph field is open, so that Tab, Shift-Tab, the arrows and Escape move or leave the focus.
#pragma once

#include "EditorViews/TargetKey.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

class QKeyEvent;

namespace velk {

class TargetKeys : public QWidget {
    Q_OBJECT

public:
    using OnKey = std::function<void(const TargetKey&)>;

    explicit TargetKeys(OnKey onKey, QWidget* parent = nullptr);

    // Takes the current callback and, unless the view already has its window's focus, asks for it on the
    // next turn of the event loop, once the view stands in a window.
    void setOnKey(OnKey onKey);

    // The editing command a key means, as the key bindings of a text view name it; none for keys that
    // do not move the focus. The glyph field reads its keys through the same bindings.
    [[nodiscard]] static std::optional<std::string_view> command(const QKeyEvent& event);
    [[nodiscard]] static std::optional<TargetKey> targetKey(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift-Tab are the editor's to step with, not Qt's focus chain.
    bool focusNextPrevChild(bool next) override;

private:
    void requestFocus();

    OnKey onKey_;
};

}  // namespace velk
