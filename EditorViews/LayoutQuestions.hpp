// The confirmations asked before a custom layout is replaced by a fresh copy of its template or deleted,
// shared by every view that offers either.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/UserSettings.hpp"

#include <functional>

class QMessageBox;
class QWidget;

namespace velk {

class LayoutQuestions {
public:
    LayoutQuestions() = delete;

    // "Replace “<name>” with a fresh copy of <template>?" with a destructive "Reset" and Cancel; `reset`
    // runs only when confirmed, `closed` whichever way it closes.
    static QMessageBox* resetQuestion(QWidget& over, const CustomLayoutLibrary::Entry& entry,
                                      UserSettings::KeyboardLayout to, std::function<void()> reset,
                                      std::function<void()> closed = {});
    // "Delete “<name>”?" with a destructive "Delete" and Cancel.
    static QMessageBox* deleteQuestion(QWidget& over, const CustomLayoutLibrary::Entry& entry,
                                       std::function<void()> remove, std::function<void()> closed = {});
};

}  // namespace velk
