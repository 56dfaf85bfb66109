// The frame of the editor's keyboard and ligature list, with a one-line caption at the leading end of its top
// edge that shrinks to 70 % of its size before it is cut.
#pragma once

#include "EditorViews/FrameWithCaption.hpp"
#include "EditorViews/KeyboardOutline.hpp"

#include <QString>

#include <utility>

namespace velk {

class EditorFrame : public FrameWithCaption {
    Q_OBJECT

public:
    static constexpr double captionLeastScale = 0.7;

    // Takes the content as its child; the caption carries `captionIdentifier` for assistive tools.
    EditorFrame(QString caption, const QString& captionIdentifier, KeyboardOutline outline, QWidget* content,
                QWidget* parent = nullptr);

    void setCaption(QString caption) { this->caption()->setText(std::move(caption)); }

protected:
    [[nodiscard]] QRect captionFrame(const QRect& row) const override;
};

}  // namespace velk
