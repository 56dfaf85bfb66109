// The status line under the editor's keyboard: a refused edit, or what is wrong with the layout, or what
// the user can do now, with how far key edits reach after it. It draws what a session says when handed one
// and keeps none; it fits its words into its room by falling back to smaller type.
#pragma once

#include "Editor/LayoutEditingSession.hpp"
#include "EditorViews/RefusalMessage.hpp"
#include "EditorViews/StatusLineContent.hpp"
#include "EditorViews/SymbolLabel.hpp"

#include <QFont>
#include <QWidget>

#include <optional>
#include <vector>

namespace velk {

class EditorStatus : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowSpacing = 16;
    static constexpr int refusalPadding = 2;
    // Words shrink no further than this share of their size; then they are cut.
    static constexpr double leastScale = 0.5;
    // The lost letters' size when the line is at the footnote size.
    static constexpr double letterSize = 16;

    // `height` fixes the line's height; without one it takes what its words need.
    explicit EditorStatus(std::optional<int> height, QWidget* parent = nullptr);

    void showing(const LayoutEditingSession& session);

    [[nodiscard]] const StatusLineContent& content() const { return content_; }
    // Present only while there is a refusal.
    [[nodiscard]] const RefusalMessage* refusalMessage() const { return refusal_; }
    // The warning or the hint, and the scope line after it.
    [[nodiscard]] const SymbolLabel& message() const { return *message_; }
    [[nodiscard]] const SymbolLabel& scopeLine() const { return *scope_; }
    // The share of the footnote size the words are drawn at now.
    [[nodiscard]] double shownScale() const { return scale_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One try at fitting the words: a style at a share of the footnote size, on one line or wrapping.
    struct Attempt {
        QFont font;
        double scale;
        bool wraps;
    };

    // Smaller and smaller type for words that wrap, down to the least scale.
    [[nodiscard]] static std::vector<Attempt> wrappingAttempts();
    void apply(const Attempt& attempt);
    [[nodiscard]] QString messageTitle() const;
    [[nodiscard]] int rowWidth() const;
    [[nodiscard]] int rowHeight(int width) const;
    void arrange();
    void arrangeRefusal();
    void arrangeRow();
    void placeRow(int width);

    std::optional<int> height_;
    StatusLineContent content_;
    double scale_ = 1;
    RefusalMessage* refusal_ = nullptr;
    SymbolLabel* message_;
    SymbolLabel* scope_;
};

}  // namespace velk
