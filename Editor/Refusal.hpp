// An edit or save the editor did not take: the sentence the user reads, saying what was wrong and that
// nothing happened, and the part of the editor it is about.
#pragma once

#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/MobileGeometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct Refusal {
    class Subject {
    public:
        enum class Kind { mobileGeometry, keys, ligatures, name };

        // The phone and small iPad key count, tried on this editor state.
        [[nodiscard]] static Subject mobileGeometry(MobileGeometry geometry, CustomLayoutEditor of);
        // The keys, or the layout as a whole.
        [[nodiscard]] static Subject keys() { return Subject(Kind::keys); }
        [[nodiscard]] static Subject ligatures() { return Subject(Kind::ligatures); }
        [[nodiscard]] static Subject name() { return Subject(Kind::name); }

        [[nodiscard]] Kind kind() const { return kind_; }
        // The geometry tried and the editor it was tried on; none for the other subjects.
        [[nodiscard]] const std::optional<MobileGeometry>& geometry() const { return geometry_; }
        [[nodiscard]] const std::optional<CustomLayoutEditor>& editor() const { return editor_; }

        bool operator==(const Subject&) const = default;

    private:
        explicit Subject(Kind kind) : kind_(kind) {}

        Kind kind_;
        std::optional<MobileGeometry> geometry_;
        std::optional<CustomLayoutEditor> editor_;
    };

    // The refused edit's sentence: for the key count one of its own, else the error's reason followed by
    // " Nothing changed.".
    Refusal(const LayoutMappingError& error, Subject about);
    // The refusal of a name for the library errors about names; none for the others.
    [[nodiscard]] static std::optional<Refusal> refusingName(const CustomLayoutLibrary::LibraryError& error);
    // A save while a ligature row is half written.
    [[nodiscard]] static const Refusal& partWrittenLigature();
    // A save of a layout deleted from the library while it was open.
    [[nodiscard]] static const Refusal& deleted();
    // A store that failed for a reason of its own (a file-system error, a name no file can have).
    [[nodiscard]] static Refusal failedStore(std::string_view description);

    [[nodiscard]] bool isAboutMobileGeometry() const { return subject.kind() == Subject::Kind::mobileGeometry; }
    [[nodiscard]] bool isAboutName() const { return subject.kind() == Subject::Kind::name; }

    // None for refusals of names and saves.
    std::optional<LayoutMappingError> error;
    std::string message;
    Subject subject;

    bool operator==(const Refusal&) const = default;

private:
    Refusal(std::string message, Subject about);
};

}  // namespace velk
