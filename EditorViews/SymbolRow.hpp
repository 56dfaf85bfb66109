// A symbol beside a title and a line of detail below it, for lists of points such as the welcome page's. The
// texts are shown as given, already translated.
#pragma once

#include "EditorViews/Symbol.hpp"

#include <QString>
#include <QWidget>

#include <string>

class QLabel;

namespace velk {

class SymbolRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int symbolColumnWidth = 28;

    SymbolRow(const std::string& symbol, const QString& title, const QString& detail, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* title() const { return title_; }
    [[nodiscard]] QLabel* detail() const { return detail_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    QLabel* title_;
    QLabel* detail_;
};

}  // namespace velk
