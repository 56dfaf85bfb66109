// The application's file dialogs as a test sets them up: what each dialog answers, and what it was asked.
#pragma once

#include "Editor/LayoutFileDialogs.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk::testing {

class RecordingFileDialogs : public LayoutFileDialogs {
public:
    // The file the import dialog picks; none cancels it.
    std::optional<std::filesystem::path> picked;
    // Why sharing or saving fails; none lets it succeed.
    std::optional<std::string> shareFailure;
    std::optional<std::string> saveFailure;

    int importsChosen = 0;
    std::vector<std::filesystem::path> shared;
    std::vector<std::filesystem::path> saved;

    void chooseFileToImport(std::function<void(const std::filesystem::path&)> handler) override {
        ++importsChosen;
        if (picked) {
            handler(*picked);
        }
    }
    void share(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) override {
        shared.push_back(file);
        if (shareFailure) {
            failed(std::runtime_error(*shareFailure));
        }
    }
    void save(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) override {
        saved.push_back(file);
        if (saveFailure) {
            failed(std::runtime_error(*saveFailure));
        }
    }
};

}  // namespace velk::testing
