// The picker of ways to share a file, shown at a point over a window; made anew for each share.
#pragma once

#include <QPoint>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace velk {

class SharingServicePicker {
public:
    struct Item {
        std::string title;
        std::string symbol;
    };

    virtual ~SharingServicePicker() = default;

    // Shows the items at the point on the screen, over the window; `closed` runs once when the picker has
    // closed, with the index of the item chosen or none.
    virtual void show(const std::vector<Item>& items, QPoint at, QWidget& over,
                      std::function<void(std::optional<std::size_t>)> closed) = 0;
};

}  // namespace velk
