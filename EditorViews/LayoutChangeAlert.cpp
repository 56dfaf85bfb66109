/*
 * Runs a library change and turns an exception it throws into a sentence, which attempt() puts
 * into the alert and refusal() only returns.
 */
#include "EditorViews/LayoutChangeAlert.hpp"

#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/EditorAlert.hpp"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace velk {

bool LayoutChangeAlert::attempt(QWidget& over, const std::string& failed, const std::function<void()>& change) {
    const auto message = refusal(failed, change);
    if (message) {
        show(over, *message);
    }
    return !message;
}

std::optional<std::string> LayoutChangeAlert::refusal(const std::string& failed, const std::function<void()>& change) {
    try {
        change();
        return std::nullopt;
    } catch (const LayoutLibraryModel::ChangeError& refused) {
        // Passed on as it is, without the prefix and the full stop that other failures get below.
        return refused.message();
    } catch (const std::exception& error) {
        std::string message = failed + ": " + error.what();
        // With "X was not saved" and the reason "disk full" the result is "X was not saved: disk
        // full."; a reason that already ends in a full stop gets no second one.
        if (!message.ends_with('.')) {
            message += '.';
        }
        return message;
    }
}

QMessageBox* LayoutChangeAlert::show(QWidget& over, const std::string& message, std::function<void()> closed) {
    return EditorAlert::open(
        over, QCoreApplication::translate("LayoutChangeAlert", "Can't Change Layout"), QString::fromStdString(message),
        {{QCoreApplication::translate("LayoutChangeAlert", "OK"), QMessageBox::AcceptRole, {}}}, std::move(closed));
}

}  // namespace velk
