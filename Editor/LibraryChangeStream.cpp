/*
 * Makes the rename and deletion streams over the default notification centre, each with its own
 * reader; every subscription then observes separately.
 */
#include "Editor/LibraryChangeStream.hpp"

namespace velk {

LibraryChangeStream<CustomLayoutLibrary::Rename> libraryRenames() {
    return libraryChanges<CustomLayoutLibrary::Rename>(&CustomLayoutLibrary::Rename::in);
}

LibraryChangeStream<CustomLayoutLibrary::Deletion> libraryDeletions() {
    return libraryChanges<CustomLayoutLibrary::Deletion>(&CustomLayoutLibrary::Deletion::in);
}

}  // namespace velk
