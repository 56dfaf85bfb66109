/*
 * Measures a popup built with the typed word alone: the first button's preferred width is the
 * offset.
 */
#include "SecondSpellingChoice.hpp"

#include "Windows/SpellingChoices.hpp"
#include "support/OffscreenApplication.hpp"

#include <QAbstractButton>

#include <optional>

namespace velk::testing {

int secondSpellingChoiceOffset(const std::string& typed) {
    // Widgets need an application before them.
    offscreenApplication();
    const SpellingChoices choices({{typed, "\"" + typed + "\"", false, std::nullopt, true, false}}, {});
    return choices.buttons().front()->sizeHint().width();
}

}  // namespace velk::testing
