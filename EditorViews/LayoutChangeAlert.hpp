// A change of the custom-layout library asked for from a view. When the library refuses it, nothing else
// happens and the alert "Can't Change Layout" over the view says why in one sentence.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QMessageBox;
class QWidget;

namespace velk {

class LayoutChangeAlert {
public:
    LayoutChangeAlert() = delete;

    // Runs the change and shows its refusal; whether it was made.
    static bool attempt(QWidget& over, const std::string& failed, const std::function<void()>& change);
    // Runs the change; the sentence of its refusal, none when it was made. A refusal of the library model
    // is its own sentence, any other failure `failed` (what did not happen: "“Work” could not be …") with
    // the reason. No failure leaves this call.
    [[nodiscard]] static std::optional<std::string> refusal(const std::string& failed,
                                                            const std::function<void()>& change);
    // The alert with the sentence, shown verbatim; `closed` runs when it is dismissed.
    static QMessageBox* show(QWidget& over, const std::string& message, std::function<void()> closed = {});
};

}  // namespace velk
