// The share picker as a menu at the mouse pointer.
#pragma once

#include "Windows/SharingServicePicker.hpp"

#include <QMenu>
#include <QPointer>

namespace velk {

// Main thread only.
class SharingServiceMenu final : public SharingServicePicker {
public:
    SharingServiceMenu() = default;
    SharingServiceMenu(const SharingServiceMenu&) = delete;
    SharingServiceMenu& operator=(const SharingServiceMenu&) = delete;
    // Takes a menu still open away without choosing.
    ~SharingServiceMenu() override;

    void show(const std::vector<Item>& items, QPoint at, QWidget& over,
              std::function<void(std::optional<std::size_t>)> closed) override;

    [[nodiscard]] QMenu* menu() const { return menu_; }

private:
    QPointer<QMenu> menu_;
};

}  // namespace velk
