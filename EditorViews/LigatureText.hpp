// One ligature rule drawn read-only as three letter tiles, for the rules of a layout on view.
#pragma once

#include "Editor/LigatureRow.hpp"
#include "EditorViews/LigatureTiles.hpp"

namespace velk {

class LigatureText : public LigatureTiles {
    Q_OBJECT

public:
    LigatureText(const LigatureRow& row, double letterSize, QWidget* parent = nullptr);
};

}  // namespace velk
