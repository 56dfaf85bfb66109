// The layout the user types with: a cache of loaded keystroke handlers, one per layout choice, the handler
// in use, the input menu's titles, the user's pick, and following every change of the custom-layout
// library, with a fall-back to another offered layout while the saved one does not load.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Observable.hpp"
#include "Server/KeystrokeHandler.hpp"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace velk {

// Made once at start-up; main thread only.
class LayoutSelection final : public ObservableObject {
public:
    using Load = std::function<KeystrokeHandler(const LayoutChoice&)>;
    using Failures = std::unordered_map<LayoutChoice, std::exception_ptr>;

    // No layout loads at all.
    class NoLayoutLoads : public Error {
    public:
        explicit NoLayoutLoads(Failures failures);
        [[nodiscard]] const Failures& failures() const { return failures_; }

    private:
        Failures failures_;
    };

    // Without a load, each choice loads as a KeystrokeHandler over a copy of the library. Throws
    // NoLayoutLoads.
    explicit LayoutSelection(CustomLayoutLibrary library, Load load = {});

    [[nodiscard]] const KeystrokeHandler& keystrokes() const { return keystrokes_.get(); }
    [[nodiscard]] const Published<KeystrokeHandler>& keystrokesPublisher() const { return keystrokes_; }
    [[nodiscard]] const CustomLayoutLibrary& library() const { return library_; }

    // The input menu's title of the choice; loads it when not yet asked for.
    [[nodiscard]] std::string title(const LayoutChoice& of);
    // The handler of the choice, loading it when not yet asked for; none when it does not load.
    [[nodiscard]] const KeystrokeHandler* handler(const LayoutChoice& choice);
    // The user's pick in the input menu; a choice that does not load changes nothing.
    void select(const LayoutChoice& choice);
    // True when the typed layout changed.
    bool followLibrary();

private:
    // The load and every choice asked for so far with its outcome; failures are kept, not retried.
    struct Handlers {
        using Outcome = std::variant<KeystrokeHandler, std::exception_ptr>;

        Load load;
        std::unordered_map<LayoutChoice, Outcome> loaded;

        [[nodiscard]] const KeystrokeHandler* handler(const LayoutChoice& choice);
        void forgetStaleCustomLayouts(
            const std::function<bool(const LayoutChoice&, const KeystrokeHandler&)>& isCurrent);
        [[nodiscard]] Failures failures() const;
    };

    // The wanted choice's handler, else the first offered one that loads.
    [[nodiscard]] static const KeystrokeHandler* handler(const LayoutChoice& typing,
                                                         const std::vector<LayoutChoice>& offering, Handlers& from);
    [[nodiscard]] static KeystrokeHandler firstHandler(const CustomLayoutLibrary& library, Handlers& handlers);

    CustomLayoutLibrary library_;
    Handlers handlers_;
    Published<KeystrokeHandler> keystrokes_;
};

}  // namespace velk
