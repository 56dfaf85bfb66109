// What the editor views' tests share: an owner that holds a session as the editor screen does, the light
// and dark palettes the views are drawn in, and images of a view in both for a person to look at.
#pragma once

#include "Editor/LayoutEditingSession.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "EditorViews/SessionBinding.hpp"
#include "support/OffscreenApplication.hpp"

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velk::testing {

// Holds the session and hands the views a binding to it; every write is kept and then `onWrite` runs, as
// the editor screen redraws its panels.
class SessionOwner {
public:
    explicit SessionOwner(LayoutEditingSession session) : session_(std::move(session)) {}

    [[nodiscard]] SessionBinding binding() {
        return {[this]() -> const LayoutEditingSession& { return session_; },
                [this](LayoutEditingSession changed) {
                    session_ = std::move(changed);
                    ++writes_;
                    if (onWrite) onWrite();
                }};
    }
    [[nodiscard]] const LayoutEditingSession& session() const { return session_; }
    [[nodiscard]] LayoutEditingSession& session() { return session_; }
    [[nodiscard]] int writes() const { return writes_; }

    std::function<void()> onWrite;

private:
    LayoutEditingSession session_;
    int writes_ = 0;
};

// The window colours of the desktop's light and dark schemes, with the system accent.
inline QPalette editorPalette(bool dark) {
    QPalette palette;
    const QColor window = dark ? QColor(50, 50, 50) : QColor(236, 236, 236);
    const QColor text = dark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
    const QColor base = dark ? QColor(30, 30, 30) : QColor(255, 255, 255);
    const QColor accent = dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(text.red(), text.green(), text.blue(), 128));
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    return palette;
}

// Gives the view its size and shows it, so that it lays out its children as on screen.
inline void showAt(QWidget& view, QSize size) {
    view.resize(size);
    view.show();
}

// Saves the view drawn on the window colour in the light and the dark palette as
// rendered/<name>-light.png and rendered/<name>-dark.png, and leaves it in the light one.
inline void renderInBothSchemes(QWidget& view, const std::string& name) {
    std::filesystem::create_directories("rendered");
    for (const bool dark : {true, false}) {
        view.setPalette(editorPalette(dark));
        view.setAutoFillBackground(true);
        view.grab().save(QString::fromStdString("rendered/" + name + (dark ? "-dark.png" : "-light.png")));
    }
}

}  // namespace velk::testing
