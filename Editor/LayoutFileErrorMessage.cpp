#include "Editor/LayoutFileErrorMessage.hpp"

#include "Editor/CurlyQuoted.hpp"
#include "Editor/LayoutMappingErrorReason.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

std::string message(const LayoutFileError& error) {
    using Kind = LayoutFileError::Kind;
    switch (error.kind()) {
        case Kind::missingField:
            return "The file has no " + curlyQuoted(error.path()) + ", which every layout needs.";
        case Kind::unreadableValue:
            return curlyQuoted(error.path()) + " in the file does not hold what a layout holds there.";
        case Kind::unreadableLayout:
            if (!error.layoutError()) {
                fatal("An unreadable layout file error carries no layout error");
            }
            return reason(*error.layoutError());
        case Kind::notJSON:
            return "The file is not JSON, so it cannot be a layout.";
        case Kind::notALayout:
            return "The file is JSON, but not a layout.";
        case Kind::noBase:
            return "The file does not name the layout it was copied from, so its keys have nowhere to go.";
        case Kind::blankDisplayName:
            return "The file's layout has no name.";
        // The reader's own limits on what it takes from outside.
        case Kind::notARegularFile:
            return "What was chosen is not a plain file, so it cannot be a layout.";
        case Kind::tooLarge:
            return "The file is larger than any layout, so it cannot be one.";
        case Kind::nestedTooDeep:
            return "The file nests its values deeper than any layout does, so it cannot be one.";
    }
    fatal("a layout file error outside its cases");
}

}  // namespace velk
