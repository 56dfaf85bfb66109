// The Settings page's form: the dictionary variant, four typing settings, auto-correction and the keyboard
// viewer switch. Each control writes the shared settings as it changes, and every control shows a change
// made elsewhere (the input menu, another settings model) on the next turn of the event loop.
#pragma once

#include "Core/Settings/UserSettings.hpp"
#include "EditorViews/QueuedRefresh.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;

namespace velk {

class KeyboardViewer;
class SettingsModel;
class WordSuggestions;

class SettingsView final : public QWidget {
public:
    static constexpr int formWidth = 400;

    // The settings, the viewer and its word suggestions outlive the view.
    SettingsView(SettingsModel& settings, KeyboardViewer& viewer, WordSuggestions& suggestions,
                 QWidget* parent = nullptr);

private:
    struct Toggle {
        QCheckBox* box;
        std::function<bool()> read;
    };

    void choose(UserSettings::Dictionary dictionary);
    // The viewer changes only when the switch says otherwise than the stored preference.
    void setViewerShown(bool shown);
    void refresh();

    SettingsModel& settings_;
    KeyboardViewer& viewer_;
    WordSuggestions& suggestions_;
    QComboBox* dictionary_ = nullptr;
    std::vector<Toggle> toggles_;
    QueuedRefresh refresh_;
    ObserverToken defaultsChanges_;
};

}  // namespace velk
