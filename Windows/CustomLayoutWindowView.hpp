// The editor page's view: what the edited-layout handle points at, as the library now lists it. A readable
// layout gets the editor, made afresh for each opening of the handle and kept while the opening lasts; an
// unreadable one the view that explains it; a layout gone from the library a sentence saying so.
#pragma once

#include "Editor/EditedLayout.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/CustomLayoutEditorView.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace velk {

class LayoutFileDialogs;

class CustomLayoutWindowView : public QWidget {
    Q_OBJECT

public:
    // What is shown.
    enum class Shown { nothing, editor, unreadable, message };

    // The model, the handle and the dialogs outlive the view; `dismiss` runs when the editor's layout is
    // deleted.
    CustomLayoutWindowView(LayoutLibraryModel& model, EditedLayout& edited, LayoutFileDialogs* fileDialogs,
                           GlyphKeyTranslation typing, std::function<void()> dismiss, QWidget* parent = nullptr);

    [[nodiscard]] Shown shown() const { return shown_; }
    // The editor while one is shown.
    [[nodiscard]] CustomLayoutEditorView* editor() const { return editor_; }

    // The sentence for a layout that has gone from the library.
    [[nodiscard]] static std::string goneMessage(const std::string& name);

private:
    void refresh();
    void replace(QWidget* content, Shown shown);
    // Shows the entry's editor, or why it cannot be opened.
    void makeEditor(const CustomLayoutLibrary::Entry& entry);

    LayoutLibraryModel& model_;
    EditedLayout& edited_;
    LayoutFileDialogs* fileDialogs_;
    std::function<void()> dismiss_;
    Shown shown_ = Shown::nothing;
    QPointer<QWidget> content_;
    QPointer<CustomLayoutEditorView> editor_;
    // What the content was made for: the opening of an editor, the file and bytes of an unreadable entry, the
    // name of a layout gone or the file that would not open.
    std::shared_ptr<LayoutEditorOpening> shownOpening_;
    std::optional<std::string> shownKey_;
    QueuedRefresh refresh_;
};

}  // namespace velk
