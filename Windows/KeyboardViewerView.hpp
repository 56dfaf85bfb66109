// What the viewer panel shows: the word suggestions in a strip above the drawn keyboard, which follows the
// viewer's model (the typed key lit, Shift, Caps Lock, Option and a waiting dead key), with the long-press
// callout over it, the layer that takes the mouse and the word-lookup card on top. It draws the models it is
// handed and owns none of them; a change redraws on the next turn of the event loop.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Keyboard/PopupInfo.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {

class ClickedKeys;
class KeyCalloutView;
class KeyboardFacesView;
class KeyboardViewerModel;
class KeyMouseView;
class SuggestionStrip;
class TypingHost;
class WordLookupOverlay;
class WordSuggestions;

class KeyboardViewerView : public QWidget {
    Q_OBJECT

public:
    // The models outlive the view.
    KeyboardViewerView(KeyboardViewerModel& model, WordSuggestions& suggestions, ClickedKeys& clicks,
                       QWidget* parent = nullptr);
    ~KeyboardViewerView() override;

    // Draws what the models say now; a change of layer lays the keyboard out again.
    void refresh();
    // Lays the keyboard out again for a newly loaded layout, whose layer may have the same name.
    void layoutChanged();

    [[nodiscard]] KeyboardFacesView& keyboard() const { return *faces_; }
    [[nodiscard]] SuggestionStrip& strip() const { return *strip_; }
    [[nodiscard]] KeyMouseView& mouse() const { return *mouse_; }
    // The keyboard's area, below the strip, margins included.
    [[nodiscard]] QRect keyboardArea() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleRefresh();
    void rebuildKeyboard();
    void showPopup(const std::optional<PopupInfo>& popup);
    void place();
    void paintCallout(QPainter& painter) const;

    KeyboardViewerModel& model_;
    WordSuggestions& suggestions_;
    // The lookup card's way back to the suggestions, which it holds weakly.
    std::shared_ptr<TypingHost> host_;
    SuggestionStrip* strip_;
    KeyboardFacesView* faces_ = nullptr;
    QWidget* calloutLayer_;
    KeyMouseView* mouse_;
    WordLookupOverlay* lookup_;
    // The callout drawn at the keyboard's own scale, never on screen itself.
    std::unique_ptr<QWidget> calloutFrame_;
    KeyCalloutView* calloutView_ = nullptr;
    std::optional<PopupInfo> popup_;
    std::string shownLayer_;
    std::optional<std::vector<AutocompleteSuggestion>> shownSuggestions_;
    std::vector<Subscription> changes_;
    bool refreshPending_ = false;
};

}  // namespace velk
