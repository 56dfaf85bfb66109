// The About page: the program's icon, name, version and build, "Check for Updates…" with the reason a check
// did not start, what the program is, the credit of the spelling dictionary, links to the spelling product
// and the publisher, the copyright line and the word data's licences, all within 300 points.
#pragma once

#include "Windows/AboutInfo.hpp"
#include "Windows/UpdateChecker.hpp"

#include <QIcon>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace velk {

// Main thread only.
class AboutView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 300;
    static constexpr int iconSize = 96;
    // The name of the public Shavian dictionary the word data is compiled from.
    static constexpr const char* shavianDictionaryName = "the Read Lexicon";

    // The update checker must outlive the view.
    AboutView(const AboutInfo& info, QIcon icon, UpdateChecker& updates, QWidget* parent = nullptr);

    // The sentence why the last check did not start; none before the first press and from each press on.
    [[nodiscard]] const std::optional<QString>& updateFailure() const { return updateFailure_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void checkForUpdates();
    void setUpdateFailure(std::optional<QString> failure);
    void applyColours();
    [[nodiscard]] QPushButton* link(const QString& title, std::string address);

    UpdateChecker& updates_;
    std::optional<QString> updateFailure_;
    QLabel* failure_;
    QList<QLabel*> secondary_;
    QList<QPushButton*> links_;
};

}  // namespace velk
