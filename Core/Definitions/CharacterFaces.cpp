/*
 * Lists the letter-typing faces in fixed order; an empty tap and duplicates are kept.
 */
#include "Core/Definitions/CharacterFaces.hpp"

namespace velk {

std::vector<std::string> CharacterFaces::all() const {
    std::vector<std::string> faces{tap};
    if (shift) {
        faces.push_back(*shift);
    }
    if (capital) {
        faces.push_back(*capital);
    }
    return faces;
}

}  // namespace velk
