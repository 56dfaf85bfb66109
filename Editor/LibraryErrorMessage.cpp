/*
 * Words a library error by its kind, quoting the name the error carries where the sentence
 * includes it. Refusal::refusingName dereferences the result for nameTooLong, nameTaken and
 * blankName, so those kinds must keep returning a sentence.
 */
#include "Editor/LibraryErrorMessage.hpp"

#include "Editor/CurlyQuoted.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

std::optional<std::string> message(const CustomLayoutLibrary::LibraryError& error) {
    using Kind = CustomLayoutLibrary::LibraryError::Kind;
    const std::string& name = error.value();
    switch (error.kind()) {
        case Kind::notFound:
            return curlyQuoted(name) + " was renamed or deleted outside Velk Keys, so it wasn't changed.";
        case Kind::nameTooLong:
            return curlyQuoted(name) + " is too long for a layout's name.";
        case Kind::nameTaken:
            return "Another layout is already called " + curlyQuoted(name) + ".";
        case Kind::unreadableFileName:
            return std::nullopt;
        case Kind::blankName:
            return "A layout needs a name.";
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    fatal("a library error outside its cases");
}

}  // namespace velk
