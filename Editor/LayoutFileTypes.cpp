/*
 * Each record and list is built once, on the first call, and handed out by reference for the life
 * of the program; the two lists hold copies of the records.
 */
#include "Editor/LayoutFileTypes.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"

namespace velk {

const LayoutFileTypes::FileType& LayoutFileTypes::json() {
    static const FileType type{
        "public.json", "application/json", {"json", std::string(CustomLayoutFile::pathExtension)}};
    return type;
}

const LayoutFileTypes::FileType& LayoutFileTypes::velkLayout() {
    static const FileType type{
        "io.tarvo.velk-keys.layout", "application/x-velk-keys-layout", {std::string(CustomLayoutFile::pathExtension)}};
    return type;
}

// The JSON type alone is enough, because its extensions already include that of the exchange file.
const std::vector<LayoutFileTypes::FileType>& LayoutFileTypes::imported() {
    static const std::vector<FileType> types{json()};
    return types;
}

const std::vector<LayoutFileTypes::FileType>& LayoutFileTypes::exported() {
    static const std::vector<FileType> types{velkLayout()};
    return types;
}

}  // namespace velk
