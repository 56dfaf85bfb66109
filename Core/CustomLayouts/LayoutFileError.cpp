/*
 * Builds the refusals of a layout file, each from a factory that hands its case, and at most one
 * value, to the private constructor. The constructor first turns case and value into the text of
 * the base Error, then keeps both for callers that need them apart. No factory sets a path and a
 * layout error together, so the text has room for one value: a missing field at "keys" reads
 * "missingField(keys)", a file that is not JSON reads "notJSON()".
 */
#include "Core/CustomLayouts/LayoutFileError.hpp"

#include <utility>

namespace velk {

using Kind = LayoutFileError::Kind;

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when a case is added. The returned views refer to literals and stay valid for the whole
// run.
std::string_view caseName(Kind kind) {
    switch (kind) {
        case Kind::missingField:
            return "missingField";
        case Kind::unreadableValue:
            return "unreadableValue";
        case Kind::unreadableLayout:
            return "unreadableLayout";
        case Kind::notJSON:
            return "notJSON";
        case Kind::notALayout:
            return "notALayout";
        case Kind::noBase:
            return "noBase";
        case Kind::blankDisplayName:
            return "blankDisplayName";
        case Kind::notARegularFile:
            return "notARegularFile";
        case Kind::tooLarge:
            return "tooLarge";
        case Kind::nestedTooDeep:
            return "nestedTooDeep";
    }
    // Reached only with a value cast from outside the enumerators.
    fatal("a layout file error outside its cases");
}

namespace {

// A description for logs and test failures: the case and its value.
std::string describe(Kind kind, const std::string& path, const std::optional<LayoutMappingError>& layoutError) {
    // A layout error takes precedence over the path; with neither, the brackets stay empty.
    std::string value = layoutError ? std::string(layoutError->what()) : path;
    return std::string(caseName(kind)) + "(" + value + ")";
}

}  // namespace

// The base is initialised before the members, so describe still reads the parameters whole; they
// are moved from only afterwards.
LayoutFileError::LayoutFileError(Kind kind, std::string path, std::optional<LayoutMappingError> layoutError)
    : Error(describe(kind, path, layoutError)),
      kind_(kind),
      path_(std::move(path)),
      layoutError_(std::move(layoutError)) {}

LayoutFileError LayoutFileError::missingField(std::string path) { return {Kind::missingField, std::move(path), {}}; }
LayoutFileError LayoutFileError::unreadableValue(std::string at) { return {Kind::unreadableValue, std::move(at), {}}; }
// The path stays empty here; the details travel in the layout error.
LayoutFileError LayoutFileError::unreadableLayout(LayoutMappingError error) {
    return {Kind::unreadableLayout, {}, std::move(error)};
}
LayoutFileError LayoutFileError::notJSON() { return {Kind::notJSON, {}, {}}; }
LayoutFileError LayoutFileError::notALayout() { return {Kind::notALayout, {}, {}}; }
LayoutFileError LayoutFileError::noBase() { return {Kind::noBase, {}, {}}; }
LayoutFileError LayoutFileError::blankDisplayName() { return {Kind::blankDisplayName, {}, {}}; }
LayoutFileError LayoutFileError::notARegularFile() { return {Kind::notARegularFile, {}, {}}; }
LayoutFileError LayoutFileError::tooLarge() { return {Kind::tooLarge, {}, {}}; }
LayoutFileError LayoutFileError::nestedTooDeep() { return {Kind::nestedTooDeep, {}, {}}; }

}  // namespace velk
