#include "EditorViews/LayoutChangeAlert.hpp"

#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/EditorAlert.hpp"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace velk {

bool LayoutChangeAlert::attempt(QWidget& over, const std::string& failed, const std::function<void()>& change) {
    std::string message;
    try {
        change();
        return true;
    } catch (const LayoutLibraryModel::ChangeError& refused) {
        message = refused.message();
    } catch (const std::exception& error) {
        message = failed + ": " + error.what();
        if (!message.ends_with('.')) {
            message += '.';
        }
    }
    show(over, message);
    return false;
}

QMessageBox* LayoutChangeAlert::show(QWidget& over, const std::string& message, std::function<void()> closed) {
    return EditorAlert::open(
        over, QCoreApplication::translate("LayoutChangeAlert", "Can't Change Layout"), QString::fromStdString(message),
        {{QCoreApplication::translate("LayoutChangeAlert", "OK"), QMessageBox::AcceptRole, {}}}, std::move(closed));
}

}  // namespace velk
