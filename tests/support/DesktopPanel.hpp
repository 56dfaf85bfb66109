// The desktop's panel, as a test plays it: the engine's input menu as last registered, and items chosen in
// it, on the test's own bus connection. Its calls arrive as the GLib main loop turns.
#pragma once

#include <glib.h>
#include <ibus.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace velk::testing {

class DesktopPanel {
public:
    explicit DesktopPanel(IBusBus* bus) : service_(ibus_panel_service_new(ibus_bus_get_connection(bus))) {
        g_signal_connect(service_, "register-properties",
                         G_CALLBACK(+[](IBusPanelService*, IBusPropList* list, gpointer self) {
                             static_cast<DesktopPanel*>(self)->registered(list);
                         }),
                         this);
        g_signal_connect(service_, "focus-in", G_CALLBACK(+[](IBusPanelService*, const gchar* context, gpointer self) {
                             static_cast<DesktopPanel*>(self)->focused(context);
                         }),
                         this);
        ibus_bus_request_name(bus, IBUS_SERVICE_PANEL, 0);
    }
    DesktopPanel(const DesktopPanel&) = delete;
    DesktopPanel& operator=(const DesktopPanel&) = delete;
    ~DesktopPanel() { g_object_unref(service_); }

    void choose(const std::string& key) {
        ibus_panel_service_property_activate(service_, key.c_str(), PROP_STATE_CHECKED);
    }
    // The keys of the menu's items, a checked one marked "*".
    [[nodiscard]] const std::vector<std::string>& menu() const { return menu_; }
    // The input contexts that have had focus, and whether the engine has shown its menu in the one focused last.
    // A new window's field gets keys only once its own context has focus and the engine serves it, a moment
    // after the window has focus.
    [[nodiscard]] std::size_t contexts() const { return contexts_.size(); }
    [[nodiscard]] bool servesFocused() const { return servesFocused_; }
    [[nodiscard]] bool holds(const std::string& item) const {
        return std::find(menu_.begin(), menu_.end(), item) != menu_.end();
    }
    // How often a menu was shown: the engine shows it for each input context it starts to serve.
    [[nodiscard]] int registrations() const { return registrations_; }

private:
    void focused(const gchar* context) {
        contexts_.insert(context ? context : "");
        servesFocused_ = false;
    }
    void registered(IBusPropList* list) {
        servesFocused_ = true;
        ++registrations_;
        menu_.clear();
        IBusProperty* property = nullptr;
        for (guint i = 0; (property = ibus_prop_list_get(list, i)) != nullptr; ++i) {
            menu_.push_back(std::string(ibus_property_get_key(property)) +
                            (ibus_property_get_state(property) == PROP_STATE_CHECKED ? "*" : ""));
        }
    }

    IBusPanelService* service_;
    std::vector<std::string> menu_;
    std::set<std::string> contexts_;
    bool servesFocused_ = false;
    int registrations_ = 0;
};

}  // namespace velk::testing
