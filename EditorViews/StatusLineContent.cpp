/*
 * Reads an editing session and returns one message plus, at times, a line on how far key edits
 * reach. A refusal returns at once and alone. Otherwise the helpers run independently: one looks
 * for a warning, with the session's note filling in when there is none, and the other decides on
 * the scope line.
 */
#include "EditorViews/StatusLineContent.hpp"

#include "Editor/VariantName.hpp"

#include <algorithm>

namespace velk {

namespace {

using Face = LayoutEditingSession::Face;

std::optional<StatusLineContent::Message> warning(const LayoutEditingSession& session) {
    // A blank name is what keeps a layout from being saved.
    if (!session.canSave() && !session.savesEachChange()) {
        return StatusLineContent::NameNeeded{};
    }
    const auto untypable = session.untypableLetters();
    if (untypable.empty()) {
        return std::nullopt;
    }
    // The losses merge only if there are as many entries as variants and all share the same
    // letters. With three variants and two equal entries, two separate losses are listed.
    const bool isLostEverywhere = untypable.size() == session.variants().size() &&
                                  std::all_of(untypable.begin(), untypable.end(), [&](const auto& entry) {
                                      return entry.letters == untypable.front().letters;
                                  });
    StatusLineContent::Untypable warning;
    if (isLostEverywhere) {
        warning.losses.push_back({untypable.front().letters, std::string(StatusLineContent::everywhere)});
    } else {
        for (const auto& entry : untypable) {
            warning.losses.push_back({entry.letters, "on the " + VariantName::inSentence(entry.variant)});
        }
    }
    if (session.canTypeMoreOnWiderMobileGeometry()) {
        warning.remedy = std::string(StatusLineContent::moreKeysRemedy);
    }
    return warning;
}

std::optional<StatusLineContent::Scope> scopeLine(const LayoutEditingSession& session) {
    if (session.face() == Face::option || session.face() == Face::optionShift) {
        return StatusLineContent::Scope{session.scopeNote(), false};
    }
    // A focused ligature slot gets no scope line, even while edits reach one variant only.
    const bool onLigature = session.focus() && session.focus()->ligatureSlot();
    if (session.scope() == LayoutEditingSession::Scope::thisVariant && !onLigature) {
        return StatusLineContent::Scope{session.scopeNote(), true};
    }
    return std::nullopt;
}

}  // namespace

StatusLineContent StatusLineContent::of(const LayoutEditingSession& session) {
    if (const auto& refusal = session.refusal()) {
        return {Refused{refusal->message}, std::nullopt};
    }
    // A picked suppressor holds back all warnings, the missing name included, so the session's
    // note shows instead.
    auto shown = session.hasPickedSuppressor() ? std::nullopt : warning(session);
    return {shown ? std::move(*shown) : Message(Hint{session.note()}), scopeLine(session)};
}

}  // namespace velk
