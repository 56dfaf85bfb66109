// Shares a layout file through a picker of ways to share it, shown at the mouse pointer over the utility
// panel: "Save to File…" first, then the services of the desktop. The application is made active for as
// long as the share lasts; afterwards the focus goes back to the application typed into and the panel is
// reopened where it was. One share at a time; a share that cannot be shown is refused with a sentence.
#pragma once

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/SharingApp.hpp"
#include "Windows/SharingService.hpp"
#include "Windows/SharingServicePicker.hpp"
#include "Windows/TemporaryActivation.hpp"
#include "Windows/UtilityPanel.hpp"

#include <QPoint>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;

namespace velk {

// Main thread only.
class LayoutShare {
public:
    // Why a share was not shown; the caller shows the sentence and nothing else changes.
    class Refusal : public Error {
    public:
        enum class Kind { notActivated, anotherSheetIsOpen, updateIsShowing };

        explicit Refusal(Kind kind);
        [[nodiscard]] Kind kind() const { return kind_; }

    private:
        Kind kind_;
    };

    using WindowTest = std::function<bool(const QWidget&)>;
    using MakePicker = std::function<std::unique_ptr<SharingServicePicker>()>;

    // The window notices a share follows, each with its window in the user info: a window of the program
    // got the keyboard; a window-modal dialog on a window ended.
    static constexpr std::string_view windowDidBecomeKeyNotification = "WindowDidBecomeKey";
    static constexpr std::string_view windowDidEndSheetNotification = "WindowDidEndSheet";
    // Posts one of the window notices for the window on the default notification centre.
    static void announce(std::string_view notification, QWidget& window);

    // Follows the application's resignations, the utility panels' hide notices and the window notices on
    // `notifications` while it lives. The application and the activation must outlive it.
    LayoutShare(SharingApp& app, TemporaryActivation& activation, const NotificationCenter& notifications,
                MakePicker makePicker, std::vector<SharingService> services, WindowTest hasSheet = hasAttachedSheet,
                WindowTest hasServiceWindows = hasChildWindows);
    LayoutShare(const LayoutShare&) = delete;
    LayoutShare& operator=(const LayoutShare&) = delete;

    // Offers the file from the panel; `save` saves it instead, and is run by "Save to File…" once the focus
    // is back. Refusals and the services' failures reach `failed`.
    void share(const std::filesystem::path& file, UtilityPanel& panel, std::function<void()> save,
               std::function<void(const std::exception&)> failed);
    // Ends the share under way and runs `then` after the focus has been handed back; at once without one.
    void end(std::function<void()> then);

    [[nodiscard]] bool isUnderWay() const { return share_ && share_->isUnderWay; }

    // The default tests of a panel: a window-modal dialog is on it; a window of its own stands on it.
    [[nodiscard]] static bool hasAttachedSheet(const QWidget& panel);
    [[nodiscard]] static bool hasChildWindows(const QWidget& panel);

private:
    struct Share {
        std::uint64_t id;
        std::filesystem::path file;
        QPointer<UtilityPanel> panel;
        std::function<void()> save;
        std::function<void(const std::exception&)> failed;
        std::unique_ptr<SharingServicePicker> picker;
        std::optional<std::size_t> service;
        bool isUnderWay = true;
        bool reopensPanel = false;
    };

    void showPicker(std::uint64_t id, QPoint at);
    void pickerClosed(std::uint64_t id, std::optional<std::size_t> chosen);
    void serviceShared(std::uint64_t id);
    void serviceFailed(std::uint64_t id, const std::exception& error);
    void appResigned();
    void windowBecameKey(const QWidget* window);
    void sheetEnded(const QWidget* window);
    void panelHidden(UtilityPanel* panel);
    // The share under way with that id and a chosen service, if it is still the one.
    [[nodiscard]] Share* serving(std::uint64_t id);
    [[nodiscard]] bool serviceIsOpen(const Share& share) const;

    SharingApp& app_;
    TemporaryActivation& activation_;
    MakePicker makePicker_;
    std::vector<SharingService> services_;
    WindowTest hasSheet_;
    WindowTest hasServiceWindows_;
    std::optional<Share> share_;
    std::uint64_t lastID_ = 0;
    ObserverToken resigned_;
    ObserverToken becameKey_;
    ObserverToken sheetEnds_;
    ObserverToken panelHides_;
};

}  // namespace velk
