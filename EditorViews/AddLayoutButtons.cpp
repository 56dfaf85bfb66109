/*
 * Places an import button and a template menu side by side without margins or gaps, both styled
 * alike. The model and the dialogs go to the import button alone and the creation callback to the
 * menu alone, so neither button depends on the other.
 */
#include "EditorViews/AddLayoutButtons.hpp"

#include "EditorViews/LayoutImportButton.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "EditorViews/ToolbarLabelStyle.hpp"

#include <QHBoxLayout>

#include <utility>

namespace velk {

AddLayoutButtons::AddLayoutButtons(LayoutLibraryModel& layouts, OnCreate onCreate, LayoutFileDialogs* dialogs,
                                   QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* import = new LayoutImportButton(layouts, dialogs, this);
    mouseover(*import, tr("Import a layout from a file"));
    ToolbarLabelStyle::toolbar.apply(*import);
    row->addWidget(import);

    // The callback is moved into the menu, so the constructor can't use it after this.
    auto* create = new TemplateMenu(tr("New Layout"), "plus", std::move(onCreate), this);
    create->setIdentifier("customLayoutCreate");
    mouseover(*create, tr("Start a new layout from one of the app's own"));
    ToolbarLabelStyle::toolbar.apply(*create);
    row->addWidget(create);
}

}  // namespace velk
