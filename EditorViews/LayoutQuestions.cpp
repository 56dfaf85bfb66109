#include "EditorViews/LayoutQuestions.hpp"

#include "Editor/ShownLayout.hpp"
#include "EditorViews/EditorAlert.hpp"

#include <QCoreApplication>

#include <utility>

namespace velk {

namespace {

[[nodiscard]] QString shownName(const CustomLayoutLibrary::Entry& entry) {
    return QString::fromStdString(ShownLayout::custom(entry).name());
}

[[nodiscard]] QString translated(const char* text) { return QCoreApplication::translate("LayoutQuestions", text); }

}  // namespace

QMessageBox* LayoutQuestions::resetQuestion(QWidget& over, const CustomLayoutLibrary::Entry& entry,
                                            UserSettings::KeyboardLayout to, std::function<void()> reset,
                                            std::function<void()> closed) {
    const QString question = translated("Replace \u201C%1\u201D with a fresh copy of %2?")
                                 .arg(shownName(entry), QString::fromStdString(std::string(displayName(to))));
    return EditorAlert::open(over, question, {},
                             {{translated("Reset"), QMessageBox::DestructiveRole, std::move(reset)},
                              {translated("Cancel"), QMessageBox::RejectRole, {}}},
                             std::move(closed));
}

QMessageBox* LayoutQuestions::deleteQuestion(QWidget& over, const CustomLayoutLibrary::Entry& entry,
                                             std::function<void()> remove, std::function<void()> closed) {
    const QString question = translated("Delete \u201C%1\u201D?").arg(shownName(entry));
    return EditorAlert::open(over, question, {},
                             {{translated("Delete"), QMessageBox::DestructiveRole, std::move(remove)},
                              {translated("Cancel"), QMessageBox::RejectRole, {}}},
                             std::move(closed));
}

}  // namespace velk
