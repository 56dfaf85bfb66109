/*
 * Loads layouts on demand, remembers each outcome, and publishes a copy of the handler in use.
 * Titles, picks and library changes all go through the same cache, so a choice is loaded once
 * until followLibrary() drops it. select() changes the published handler and then the library;
 * followLibrary() goes the other way, from the library to the published handler.
 */
#include "Server/LayoutSelection.hpp"

#include "Platform/Foundation/Log.hpp"

#include <algorithm>
#include <utility>

namespace velk {
namespace {

const Log& log() {
    static const Log log(logSubsystem, "LayoutSelection");
    return log;
}

// Rethrowing is the way to reach the message inside an exception_ptr; the pointer must not be
// null.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string describe(const LayoutSelection::Failures& failures) {
    std::vector<std::string> texts;
    texts.reserve(failures.size());
    for (const auto& [choice, error] : failures) {
        texts.push_back(std::string(choice.layerName()) + ": " + describe(error));
    }
    // The map has no fixed order, so sorting keeps the message the same for the same failures. Two
    // of them read "no Shavian layout loads: A: x; B: y".
    std::sort(texts.begin(), texts.end());
    std::string description = "no Shavian layout loads: ";
    for (std::size_t index = 0; index < texts.size(); ++index) {
        description += (index == 0 ? "" : "; ") + texts[index];
    }
    return description;
}

}  // namespace

// The base class is initialized before failures_, so describe() reads the map before it is moved
// from.
LayoutSelection::NoLayoutLoads::NoLayoutLoads(Failures failures)
    : Error(describe(failures)), failures_(std::move(failures)) {}

// A failed load is stored like a successful one and yields null on later calls, so it is logged
// once. The returned pointer stays valid as the map grows, but not after
// forgetStaleCustomLayouts() erases the entry.
const KeystrokeHandler* LayoutSelection::Handlers::handler(const LayoutChoice& choice) {
    auto found = loaded.find(choice);
    if (found == loaded.end()) {
        Outcome outcome = [&]() -> Outcome {
            try {
                return load(choice);
            } catch (...) {
                return std::current_exception();
            }
        }();
        if (const auto* error = std::get_if<std::exception_ptr>(&outcome)) {
            log().error(std::string(choice.layerName()) + " does not load: " + describe(*error));
        }
        found = loaded.emplace(choice, std::move(outcome)).first;
    }
    return std::get_if<KeystrokeHandler>(&found->second);
}

void LayoutSelection::Handlers::forgetStaleCustomLayouts(
    const std::function<bool(const LayoutChoice&, const KeystrokeHandler&)>& isCurrent) {
    std::erase_if(loaded, [&](const auto& entry) {
        const auto& [choice, outcome] = entry;
        // Built-in layouts keep their outcome, even a failure. A custom layout that failed is
        // dropped with the outdated ones, so the next request loads it again.
        if (!choice.isCustom()) {
            return false;
        }
        const auto* handler = std::get_if<KeystrokeHandler>(&outcome);
        return handler == nullptr || !isCurrent(choice, *handler);
    });
}

LayoutSelection::Failures LayoutSelection::Handlers::failures() const {
    Failures failures;
    for (const auto& [choice, outcome] : loaded) {
        if (const auto* error = std::get_if<std::exception_ptr>(&outcome)) {
            failures.emplace(choice, *error);
        }
    }
    return failures;
}

const KeystrokeHandler* LayoutSelection::handler(const LayoutChoice& typing, const std::vector<LayoutChoice>& offering,
                                                 Handlers& from) {
    if (const auto* wanted = from.handler(typing)) {
        return wanted;
    }
    // The wanted choice may be offered here too; its failure is already cached, so it is passed
    // over without a second load.
    for (const auto& choice : offering) {
        if (const auto* offered = from.handler(choice)) {
            log().error("Typing " + std::string(offered->selected().choice().layerName()) + " until the saved " +
                        std::string(typing.layerName()) + " loads");
            return offered;
        }
    }
    return nullptr;
}

KeystrokeHandler LayoutSelection::firstHandler(const CustomLayoutLibrary& library, Handlers& handlers) {
    if (const auto* first = handler(library.selection(), library.menuChoices(), handlers)) {
        return *first;
    }
    throw NoLayoutLoads(handlers.failures());
}

// The initializers depend on the member order: library_ takes the parameter, the default load
// copies library_ rather than the moved-from parameter, and keystrokes_ needs both.
LayoutSelection::LayoutSelection(CustomLayoutLibrary library, Load load)
    : library_(std::move(library)),
      handlers_{load ? std::move(load) : Load([library = library_](const LayoutChoice& choice) {
                    return KeystrokeHandler(choice, library);
                }),
                {}},
      keystrokes_(*this, firstHandler(library_, handlers_)) {}

std::string LayoutSelection::title(const LayoutChoice& of) {
    std::string title = of.displayName();
    const auto* loaded = handler(of);
    if (loaded == nullptr) {
        return title + " — couldn’t load";
    }
    // The handler loaded, but with a fallback in place of the custom layout, so the title names
    // what is really typed.
    if (loaded->selected().customLayoutFailure()) {
        return title + " — couldn’t load, typing " + loaded->selected().displayName();
    }
    return title;
}

const KeystrokeHandler* LayoutSelection::handler(const LayoutChoice& choice) { return handlers_.handler(choice); }

void LayoutSelection::select(const LayoutChoice& choice) {
    const auto* picked = handler(choice);
    if (picked == nullptr) {
        return;
    }
    // Set before the library changes, so followLibrary() compares with the new pick. `picked` must
    // not be used after library_.select(), which can erase its cache entry.
    keystrokes_.set(*picked);
    // Posts the library's change, so followLibrary() runs before this returns.
    library_.select(choice);
}

bool LayoutSelection::followLibrary() {
    // Sent before anything changes, and even when the typed layout stays the same.
    objectWillChange().send();
    handlers_.forgetStaleCustomLayouts([this](const LayoutChoice& choice, const KeystrokeHandler& loaded) {
        return loaded.selected().isCurrent(choice, library_);
    });
    const auto* next = handler(library_.selection(), library_.menuChoices(), handlers_);
    // If nothing loads, the published copy stays in use, although its cache entry may be gone.
    if (next == nullptr || next->selected().typesSame(keystrokes().selected())) {
        return false;
    }
    keystrokes_.set(*next);
    return true;
}

}  // namespace velk
