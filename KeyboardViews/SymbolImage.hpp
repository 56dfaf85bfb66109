// A symbol image of the kind the key faces name ("shift", "delete.left", ...), drawn from the SVG file of
// that name the program ships in Symbols/, so the key cap can measure where its ink lies.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QSvgRenderer;

namespace velk {

class SymbolImage {
public:
    // The symbol at a point size; none when no symbol has that name or the size is not a usable one.
    [[nodiscard]] static std::optional<SymbolImage> make(std::string_view systemName, double pointSize);

    // The image's size in points: its drawing's box at one point per hundredth of the box's em.
    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }
    // How far the symbol's baseline sits above the bottom of its box; the shipped drawings stand on it.
    [[nodiscard]] double alignmentMinY() const { return 0; }

    // The symbol drawn to fill a zeroed `width` by `height` pixel bitmap: the alpha of every pixel, rows
    // from the top; none when no such bitmap can be made (a size of 0, say).
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> alpha(int width, int height) const;

    // The symbol drawn at `width` by `height` pixels in black, for the views.
    [[nodiscard]] QImage image(int width, int height) const;
    // The symbol drawn at its size in one colour, for a screen of that pixel ratio.
    [[nodiscard]] QImage tinted(const QColor& color, double devicePixelRatio) const;

private:
    SymbolImage(std::shared_ptr<QSvgRenderer> renderer, double width, double height);

    std::shared_ptr<QSvgRenderer> renderer_;
    double width_;
    double height_;
};

}  // namespace velk
