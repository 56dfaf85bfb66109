// The floating panel of glyphs beside the focused key or ligature slot of the editor, for picking a glyph
// with the mouse instead of typing it. It shows the groups and the current glyph it is handed; a pick
// leaves through its callback.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace velk {

class PalettePopup : public QWidget {
    Q_OBJECT

public:
    using Groups = std::vector<std::vector<std::string>>;
    using IsPickable = std::function<bool(const std::string&)>;
    using OnPick = std::function<void(const std::string&)>;

    static constexpr double letterSize = 20;
    static constexpr double tileWidth = 32;
    static constexpr double tileHeight = 36;
    static constexpr int spacing = 4;
    static constexpr int padding = 8;
    static constexpr double cornerRadius = 10;
    static constexpr double unpickableOpacity = 0.35;
    static constexpr const char* suppressorMouseover = "Makes a letter that never joins a ligature";

    // `onPick` runs at the next turn of the event loop, so that it may close the popup.
    PalettePopup(Groups groups, std::optional<std::string> current, IsPickable isPickable, OnPick onPick,
                 QWidget* parent = nullptr);

    // Shows other glyphs, or marks another one as current.
    void showing(Groups groups, std::optional<std::string> current);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    Groups groups_;
    std::optional<std::string> current_;
    IsPickable isPickable_;
    OnPick onPick_;
    QVBoxLayout* rows_;
};

}  // namespace velk
