/*
 * Covers two steps of sharing a file: the menu that reports which service was picked, and the
 * e-mail service that starts a program with the file. Both need the offscreen application and
 * report through callbacks, which the tests collect and count. A small shell script stands in for
 * the e-mail program and writes down the arguments it received.
 */
#include "Windows/SharingService.hpp"
#include "Windows/SharingServiceMenu.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velk {
namespace {

namespace fs = std::filesystem;

TEST(SharingServiceMenu, ClosesWithTheChosenItemOrNone) {
    (void)testing::offscreenApplication();
    // 1 is the index of the second item; the empty optional means the menu is closed without a
    // choice.
    for (const std::optional<std::size_t> choice : {std::optional<std::size_t>(1), std::optional<std::size_t>()}) {
        QWidget panel;
        panel.show();
        SharingServiceMenu picker;
        std::vector<std::optional<std::size_t>> closings;
        picker.show({{"Save to File…", "folder"}, {"Email", "envelope"}}, {100, 100}, panel,
                    [&](std::optional<std::size_t> chosen) { closings.push_back(chosen); });
        ASSERT_NE(picker.menu(), nullptr);
        const QList<QAction*> actions = picker.menu()->actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0]->text(), "Save to File…");
        if (choice) {
            // Nothing is highlighted when the menu opens, so the first Down goes to index 0 and
            // the second to index 1.
            QTest::keyClick(picker.menu(), Qt::Key_Down);
            QTest::keyClick(picker.menu(), Qt::Key_Down);
            QTest::keyClick(picker.menu(), Qt::Key_Return);
        } else {
            QTest::keyClick(picker.menu(), Qt::Key_Escape);
        }
        ASSERT_TRUE(testing::processEventsUntil([&] { return !closings.empty(); }));
        // One more turn, so that a second report of the same closing would be in the list before
        // it is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(closings, (std::vector<std::optional<std::size_t>>{choice}));
    }
}

TEST(SharingService, EmailHandsTheFileToTheProgramAsOneArgument) {
    (void)testing::offscreenApplication();
    testing::TemporaryDirectory folder;
    const fs::path said = folder.path() / "arguments";
    const fs::path program = folder.path() / "xdg-email";
    {
        std::ofstream script(program);
        // Writes each argument on a line of its own, so a path split at its spaces would show as
        // several lines.
        script << "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > '" << said.string()
               << "'\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    // A name a shell would split and run.
    const fs::path file = folder.path() / "My layout; rm -rf ~ $(true).velklayout";

    int shared = 0;
    std::vector<std::string> failures;
    SharingService::email(program.string())
        .perform(
            file, [&] { ++shared; }, [&](const std::exception& error) { failures.push_back(error.what()); });
    EXPECT_EQ(shared, 1);
    // The shell creates the output file empty before anything is printed into it, so its existence
    // alone is not enough to wait for.
    ASSERT_TRUE(testing::processEventsUntil([&] { return fs::exists(said) && fs::file_size(said) > 0; }));
    std::ifstream lines(said);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(lines, line);) arguments.push_back(line);
    EXPECT_EQ(arguments, (std::vector<std::string>{"--attach", file.string()}));

    SharingService::email((folder.path() / "missing").string())
        .perform(
            file, [&] { ++shared; }, [&](const std::exception& error) { failures.push_back(error.what()); });
    // Still 1: a program that cannot be started reports a failure and no success.
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(failures, (std::vector<std::string>{"The e-mail program could not be started."}));
}

}  // namespace
}  // namespace velk
