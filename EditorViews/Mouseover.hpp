// The help text a control shows when the pointer rests on it (Qt's tooltip, after the desktop's own delay).
#pragma once

class QString;
class QWidget;

namespace velk {

// For icon-only controls: the sentence is also what assistive tools read as the control's description,
// its accessible name being its identifier.
void mouseover(QWidget& control, const QString& text);
// For controls whose visible words already say what they are: only the help text.
void mouseoverBesideItsWords(QWidget& control, const QString& text);

}  // namespace velk
