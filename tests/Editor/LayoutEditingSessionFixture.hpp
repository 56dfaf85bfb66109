// Editing sessions over the shipped templates, unsaved or stored in a temporary library, for the session's
// tests.
#pragma once

#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Editor/LayoutEditingSession.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk::testing {

using Layout = UserSettings::KeyboardLayout;
using Session = LayoutEditingSession;
using Face = LayoutEditingSession::Face;
using Scope = LayoutEditingSession::Scope;
using Target = LayoutEditingSession::FocusTarget;
using Slot = LigatureRow::Slot;

inline const std::vector<KeyboardSize> touchSizes{KeyboardSize::compact, KeyboardSize::midSize};
inline const std::vector<KeyboardSize> fullSizeOnly{KeyboardSize::fullSize};

inline const LayoutTemplate& shippedTemplate(Layout layout) {
    static std::map<Layout, LayoutTemplate> loaded;
    auto found = loaded.find(layout);
    if (found == loaded.end()) {
        found = loaded
                    .emplace(layout,
                             KeyboardDefinitionLoader::loadTemplate(layout, nullptr, std::make_shared<SilentLogger>()))
                    .first;
    }
    return found->second;
}

// A new copy of the template that no library holds; changes wait for a save.
inline Session unsavedSession(Layout layout, ShownKeyboard keyboard = ShownKeyboard::desktop(),
                              bool hardwareKeyboard = true) {
    Session session(CustomLayoutEditor::copying(shippedTemplate(layout), std::nullopt), KeyboardSize::fullSize,
                    std::nullopt, [] { return false; });
    session.setHasHardwareKeyboard(hardwareKeyboard);
    session.lookAt(keyboard);
    return session;
}

// The template stored under the name in the folder's library, edited with every change stored there.
inline Session liveSession(const CustomLayoutLibraryFolder& folder, Layout layout, const std::string& name = "Mine",
                           ShownKeyboard keyboard = ShownKeyboard::desktop()) {
    auto editor = CustomLayoutEditor::copying(shippedTemplate(layout), std::nullopt);
    editor.setDisplayName(name);
    editor.save(folder.library);
    Session session(std::move(editor), KeyboardSize::fullSize, folder.library, [] { return false; });
    session.setHasHardwareKeyboard(true);
    session.lookAt(keyboard);
    return session;
}

// The face of the key as the session shows it now; none for a key without one.
inline std::optional<std::string> shownFace(const Session& session, const std::string& token) {
    const auto face = session.face(token);
    return face ? face->face : std::nullopt;
}

}  // namespace velk::testing
