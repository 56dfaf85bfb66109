#include "EditorViews/GlyphKeyTranslation.hpp"

#include <QWidget>

#include <limits>
#include <utility>

namespace velk {
namespace {

// X keycodes start at 8 so that the kernel's codes, which start at 0, fit above X's reserved ones.
constexpr std::uint32_t xKeycodeOffset = 8;

// Holds the placed value as a child of the page, as an environment value rides on a view.
class PlacedTranslation final : public QObject {
public:
    PlacedTranslation(GlyphKeyTranslation translation, QWidget& page)
        : QObject(&page), translation(std::move(translation)) {}

    GlyphKeyTranslation translation;
};

PlacedTranslation* placedOn(const QWidget& widget) {
    for (QObject* child : widget.children()) {
        if (auto* placed = dynamic_cast<PlacedTranslation*>(child)) {
            return placed;
        }
    }
    return nullptr;
}

}  // namespace

GlyphKeyTranslation::KeyDown GlyphKeyTranslation::KeyDown::ofNative(std::uint32_t scanCode,
                                                                    std::uint32_t modifierState) {
    KeyDown key{.evdevCode = 0, .modifiers = Modifier::ofKeyState(modifierState)};
    if (scanCode >= xKeycodeOffset && scanCode - xKeycodeOffset <= std::numeric_limits<std::uint16_t>::max()) {
        key.evdevCode = static_cast<std::uint16_t>(scanCode - xKeycodeOffset);
    }
    return key;
}

void GlyphKeyTranslation::place(std::optional<GlyphKeyTranslation> translation, QWidget& on) {
    delete placedOn(on);
    if (translation) {
        new PlacedTranslation(std::move(*translation), on);
    }
}

std::optional<GlyphKeyTranslation> GlyphKeyTranslation::of(const QWidget& widget) {
    for (const QWidget* holder = &widget; holder != nullptr; holder = holder->parentWidget()) {
        if (const auto* placed = placedOn(*holder)) {
            return placed->translation;
        }
    }
    return std::nullopt;
}

}  // namespace velk
