// The scroll area a pane fills with content that runs down, as tall as it needs, never sideways.
#pragma once

class QScrollArea;
class QWidget;

namespace velk {

// Fills `pane`, edge to edge, with a frameless scroll area whose content is as wide as the area and scrolls
// vertically only; the pane's own background shows through. The caller gives the area its content.
[[nodiscard]] QScrollArea* verticalScrollArea(QWidget& pane);

}  // namespace velk
