// The back bar's heading on the editor page: the edited layout's name, and its description under it when it
// has one, each on one line.
#pragma once

#include "Editor/EditedLayout.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QString>
#include <QWidget>

class QLabel;

namespace velk {

class EditedLayoutHeading : public QWidget {
    Q_OBJECT

public:
    // The model and the handle outlive the heading.
    EditedLayoutHeading(const LayoutLibraryModel& model, const EditedLayout& edited, QWidget* parent = nullptr);

    // The title as shown before it is cut to fit: the layout's display name, "Unnamed" for an empty one; the
    // handle's name while no readable layout is shown.
    [[nodiscard]] const QString& title() const { return title_; }
    [[nodiscard]] const QString& description() const { return description_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fitLines();
    void colorDescription();

    const LayoutLibraryModel& model_;
    const EditedLayout& edited_;
    QString title_;
    QString description_;
    QLabel* titleLabel_;
    QLabel* descriptionLabel_;
    QueuedRefresh refresh_;
};

}  // namespace velk
