// One application window with one text field, whose text the test reads back: a GTK entry or text view
// (tests/fixtures/ibus/entry-window.py), or a Qt line edit or text edit (the build's qt-edit-window, which
// the build tells as VELK_QT_EDIT_WINDOW).
#pragma once

#include "support/ChildProgram.hpp"
#include "support/RealSessionTools.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk::testing {

class ClientField {
public:
    enum class Kind { gtkEntry, gtkPassword, gtkTextView, qtLineEdit, qtTextEdit };

    ClientField(const std::filesystem::path& folder, const std::string& name, Kind kind = Kind::gtkEntry)
        : file_(folder / (name + ".txt")) {
        std::vector<std::string> arguments;
        if (kind == Kind::qtLineEdit || kind == Kind::qtTextEdit) {
            // Whatever platform this process gave Qt, the client is an X11 one that types through IBus.
            arguments = {"env", "QT_IM_MODULE=ibus", "QT_QPA_PLATFORM=xcb", VELK_QT_EDIT_WINDOW, file_.string()};
            if (kind == Kind::qtTextEdit) arguments.emplace_back("text-edit");
        } else {
            arguments = {"/usr/bin/python3", std::string(VELK_TEST_FIXTURES) + "/ibus/entry-window.py", file_.string()};
            if (kind == Kind::gtkPassword) arguments.emplace_back("password");
            if (kind == Kind::gtkTextView) arguments.emplace_back("text-view");
        }
        program_ = std::make_unique<ChildProgram>(arguments);
        window_ = program_->firstLine();
        focus();
    }

    // xdotool's key names, typed `delay` ms apart.
    void type(const std::vector<std::string>& keys, int delay = 60) const {
        std::vector<std::string> arguments{"xdotool", "key", "--window", window_, "--delay", std::to_string(delay)};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        EXPECT_EQ(runToEnd(arguments), 0);
    }
    [[nodiscard]] std::string text() const { return contents(file_); }
    // Waits for the text, which the client writes on every change.
    [[nodiscard]] bool shows(const std::string& expected, int milliseconds = 5000) const {
        return runUntil([&] { return text() == expected; }, milliseconds);
    }
    // Moves the window there, away from the screen's edge, and gives it the focus again.
    void moveTo(int x, int y) const {
        EXPECT_EQ(runToEnd({"xdotool", "windowmove", "--sync", window_, std::to_string(x), std::to_string(y)}), 0);
        focus();
    }
    // Its X window, as xdotool names it.
    [[nodiscard]] const std::string& window() const { return window_; }
    void focus() const { EXPECT_EQ(runToEnd({"xdotool", "windowfocus", "--sync", window_}), 0); }
    void close() { program_.reset(); }

private:
    std::filesystem::path file_;
    std::unique_ptr<ChildProgram> program_;
    std::string window_;
};

#define EXPECT_SHOWS(entry, expected) \
    EXPECT_TRUE((entry).shows(expected)) << "the field holds \"" << (entry).text() << "\""

}  // namespace velk::testing
