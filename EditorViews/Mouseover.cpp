/*
 * Sets a control's tooltip, and for a control without words also its accessible description, from
 * one sentence.
 */
#include "EditorViews/Mouseover.hpp"

#include <QString>
#include <QWidget>

namespace velk {

void mouseover(QWidget& control, const QString& text) {
    mouseoverBesideItsWords(control, text);
    control.setAccessibleDescription(text);
}

void mouseoverBesideItsWords(QWidget& control, const QString& text) { control.setToolTip(text); }

}  // namespace velk
