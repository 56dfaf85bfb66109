#include "KeyboardViews/SymbolImage.hpp"

#include "Platform/Foundation/Bundle.hpp"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <string>

namespace velk {

namespace {

// The drawings' boxes are laid out on an em of 100 units.
constexpr double unitsPerPoint = 100;
// No key face needs more; larger requests are refused rather than allocated.
constexpr int largestBitmapSide = 4096;

// The drawing of a name, read once: key caps draw their symbols on every paint. Views draw on the main
// thread only, so one renderer serves every image of a name. None for a name the program ships no valid
// drawing of.
std::shared_ptr<QSvgRenderer> drawing(std::string_view systemName) {
    static std::mutex guard;
    // Never destroyed, so that no drawing outlives the application's exit in a static destructor.
    static auto* const loaded = new std::map<std::string, std::shared_ptr<QSvgRenderer>, std::less<>>();
    const std::lock_guard lock(guard);
    if (const auto found = loaded->find(systemName); found != loaded->end()) {
        return found->second;
    }
    std::shared_ptr<QSvgRenderer> renderer;
    if (const auto file = Bundle::main().url(systemName, "svg", "Symbols")) {
        renderer = std::make_shared<QSvgRenderer>(QString::fromStdString(file->string()));
        if (!renderer->isValid()) {
            renderer.reset();
        }
    }
    loaded->emplace(std::string(systemName), renderer);
    return renderer;
}

}  // namespace

SymbolImage::SymbolImage(std::shared_ptr<QSvgRenderer> renderer, double width, double height)
    : renderer_(std::move(renderer)), width_(width), height_(height) {}

std::optional<SymbolImage> SymbolImage::make(std::string_view systemName, double pointSize) {
    if (!std::isfinite(pointSize) || pointSize <= 0) {
        return std::nullopt;
    }
    auto renderer = drawing(systemName);
    if (!renderer) {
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
