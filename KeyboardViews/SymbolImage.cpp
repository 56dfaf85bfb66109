#include "KeyboardViews/SymbolImage.hpp"

#include "Platform/Foundation/Bundle.hpp"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

namespace velk {

namespace {

// The drawings' boxes are laid out on an em of 100 units.
constexpr double unitsPerPoint = 100;
// No key face needs more; larger requests are refused rather than allocated.
constexpr int largestBitmapSide = 4096;

}  // namespace

SymbolImage::SymbolImage(std::shared_ptr<QSvgRenderer> renderer, double width, double height)
    : renderer_(std::move(renderer)), width_(width), height_(height) {}

std::optional<SymbolImage> SymbolImage::make(std::string_view systemName, double pointSize) {
    if (!std::isfinite(pointSize) || pointSize <= 0) {
        return std::nullopt;
    }
    const auto file = Bundle::main().url(systemName, "svg", "Symbols");
    if (!file) {
        return std::nullopt;
    }
    auto renderer = std::make_shared<QSvgRenderer>(QString::fromStdString(file->string()));
    if (!renderer->isValid()) {
        return std::nullopt;
    }
    const QRectF box = renderer->viewBoxF();
    return SymbolImage(std::move(renderer), box.width() / unitsPerPoint * pointSize,
                       box.height() / unitsPerPoint * pointSize);
}

QImage SymbolImage::image(int width, int height) const {
    if (width <= 0 || height <= 0 || width > largestBitmapSide || height > largestBitmapSide) {
        return {};
    }
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull()) {
        return {};
    }
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    renderer_->render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return bitmap;
}

QImage SymbolImage::tinted(const QColor& color, double devicePixelRatio) const {
    QImage tinted = image(static_cast<int>(std::ceil(width_ * devicePixelRatio)),
                          static_cast<int>(std::ceil(height_ * devicePixelRatio)));
    if (tinted.isNull()) {
        return tinted;
    }
    QPainter tint(&tinted);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(tinted.rect(), color);
    tint.end();
    tinted.setDevicePixelRatio(devicePixelRatio);
    return tinted;
}

std::optional<std::vector<std::uint8_t>> SymbolImage::alpha(int width, int height) const {
    const QImage bitmap = image(width, height);
    if (bitmap.isNull()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> alphas;
    alphas.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constScanLine(row));
        for (int column = 0; column < width; ++column) {
            alphas.push_back(static_cast<std::uint8_t>(qAlpha(pixels[column])));
        }
    }
    return alphas;
}

}  // namespace velk
