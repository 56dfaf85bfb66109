#include "Platform/Desktop/IBusInputEngine.hpp"

#include "Platform/Desktop/InputMenuProperties.hpp"

#include <ibus.h>

#include <string>
#include <utility>

namespace velk {
namespace {

// What a client does with a key handed back to it: a character key without Control, Alt or Super types its
// character; other keys edit, move or do nothing, which no report foretells.
std::optional<std::string> typedByClient(guint keyval, guint state) {
    constexpr guint commandMasks =
        IBUS_CONTROL_MASK | IBUS_MOD1_MASK | IBUS_MOD4_MASK | IBUS_SUPER_MASK | IBUS_HYPER_MASK | IBUS_META_MASK;
    const gunichar character = ibus_keyval_to_unicode(keyval);
    if ((state & commandMasks) != 0 || character == 0 || g_unichar_iscntrl(character)) return std::nullopt;
    char utf8[6];
    return std::string(utf8, static_cast<std::size_t>(g_unichar_to_utf8(character, utf8)));
}

}  // namespace

IBusInputEngine::IBusInputEngine(IBusEngine* engine, const InputMethodHandlerFactory& makeHandler,
                                 std::function<bool()> isISOKeyboard)
    : engine_(IBUS_ENGINE(g_object_ref(engine))), isISOKeyboard_(std::move(isISOKeyboard)) {
    g_signal_connect(engine_, "process-key-event", G_CALLBACK(onProcessKeyEvent), this);
    // A daemon that names the input context sends the focus changes with its name instead.
    g_signal_connect(engine_, "focus-in", G_CALLBACK(onFocusIn), this);
    g_signal_connect(engine_, "focus-in-id", G_CALLBACK(onFocusInId), this);
    g_signal_connect(engine_, "focus-out", G_CALLBACK(onFocusOut), this);
    g_signal_connect(engine_, "focus-out-id", G_CALLBACK(onFocusOutId), this);
    g_signal_connect(engine_, "enable", G_CALLBACK(onEnable), this);
    g_signal_connect(engine_, "disable", G_CALLBACK(onDisable), this);
    g_signal_connect(engine_, "reset", G_CALLBACK(onReset), this);
    g_signal_connect(engine_, "set-cursor-location", G_CALLBACK(onSetCursorLocation), this);
    g_signal_connect(engine_, "set-content-type", G_CALLBACK(onSetContentType), this);
    g_signal_connect(engine_, "set-surrounding-text", G_CALLBACK(onSetSurroundingText), this);
    g_signal_connect(engine_, "property-activate", G_CALLBACK(onPropertyActivate), this);
    handler_ = makeHandler(*this);
}

IBusInputEngine::~IBusInputEngine() {
    g_signal_handlers_disconnect_by_data(engine_, this);
    handler_.reset();
    g_object_unref(engine_);
}

bool IBusInputEngine::reportsSurroundingText() const {
    return (engine_->client_capabilities & IBUS_CAP_SURROUNDING_TEXT) != 0 && reports_.text().has_value();
}

std::optional<InputMethodClient::Range> IBusInputEngine::selectedRange() const {
    if (!reportsSurroundingText()) return std::nullopt;
    return reports_.text()->selectedRange();
}

std::optional<std::u16string> IBusInputEngine::text(Range range) const {
    if (!reportsSurroundingText()) return std::nullopt;
    return reports_.text()->text(range);
}

bool IBusInputEngine::insertText(std::string_view text, std::optional<Range> replacing) {
    // In the client's own count, so that it deletes the very range.
    const std::optional<SurroundingText::Deletion> deletion = reports_.deletionFor(replacing, reportsSurroundingText());
    // Committing without the deletion would leave the replaced text beside the new one.
    if (!deletion) {
        log_.error("The range to replace lies outside the client's text or away from its caret; nothing was sent");
        return false;
    }
    if (deletion->count > 0) {
        send([offset = deletion->offset, count = deletion->count](IBusEngine* engine) {
            ibus_engine_delete_surrounding_text(engine, offset, count);
        });
    }
    if (!text.empty()) {
        send([copy = std::string(text)](IBusEngine* engine) {
            ibus_engine_commit_text(engine, ibus_text_new_from_string(copy.c_str()));
        });
    }
    reports_.sent(deletion, text);
    return true;
}

void IBusInputEngine::holdOutput() {
    if (active_ && !held_) held_.emplace();
}

std::vector<IBusInputEngine::Output> IBusInputEngine::takeHeldOutput() {
    std::vector<Output> outputs = held_ ? std::move(*held_) : std::vector<Output>{};
    held_.reset();
    return outputs;
}

void IBusInputEngine::send(Output output) {
    if (held_) {
        held_->push_back(std::move(output));
    } else {
        output(engine_);
    }
}

void IBusInputEngine::send(std::vector<Output> outputs) {
    for (Output& output : outputs) send(std::move(output));
}

std::optional<CaretRectangle> IBusInputEngine::caretRect() const { return reports_.caret(); }

std::optional<CaretRectangle> IBusInputEngine::firstRect(Range range) const { return reports_.rect(range); }

bool IBusInputEngine::isSecureInput() const { return secure_; }

void IBusInputEngine::showMenu(InputMenu menu) {
    if (menu == menu_ && menuRegistered_) return;
    menu_ = std::move(menu);
    if (focused_) registerMenu();
}

void IBusInputEngine::registerMenu() {
    ibus_engine_register_properties(engine_, inputMenuProperties(menu_));
    menuRegistered_ = true;
}

void IBusInputEngine::updateActivation() {
    const bool active = focused_ && !disabled_;
    if (active == active_) return;
    active_ = active;
    if (active) {
        handler_->activate();
    } else {
        translator_.forgetHeldKeys();
        handler_->deactivate();
    }
}

gboolean IBusInputEngine::onProcessKeyEvent(IBusEngine*, guint keyval, guint keycode, guint state, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    const std::optional<InputKeyEvent> event =
        engine.translator_.translate(keyval, keycode, state, engine.isISOKeyboard_ && engine.isISOKeyboard_());
    if (!event) return FALSE;
    const bool consumed = engine.handler_->handleKey(*event);
    if (consumed) return TRUE;
    if (event->kind == InputKeyEvent::Kind::keyDown) engine.reports_.keyHandedBack(typedByClient(keyval, state));
    // A key returned unhandled to a client that processes keys asynchronously travels apart from commits:
    // it may overtake the commit made for it, or be overtaken by the next key's. Forwarded, it keeps its
    // place among them. Clients that process keys synchronously ask not to have keys forwarded in place of
    // an answer.
    const bool synchronous = (engine.engine_->client_capabilities & IBUS_CAP_SYNC_PROCESS_KEY) != 0;
    if (!synchronous && event->kind == InputKeyEvent::Kind::keyDown) {
        engine.send(
            [keyval, keycode, state](IBusEngine* to) { ibus_engine_forward_key_event(to, keyval, keycode, state); });
        return TRUE;
    }
    return FALSE;
}

void IBusInputEngine::onFocusIn(IBusEngine*, gpointer self) {
    static_cast<IBusInputEngine*>(self)->focusIn(std::nullopt);
}

void IBusInputEngine::onFocusInId(IBusEngine*, const gchar* context, const gchar*, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    engine.focusIn(context != nullptr ? std::optional<std::string>(context) : std::nullopt);
}

void IBusInputEngine::focusIn(const std::optional<std::string>& context) {
    focused_ = true;
    // The daemon moves one engine between the contexts it serves, and passes on no text equal to the last it
    // gave the engine: a context starts with no text until it reports one, never with the text of another.
    reports_.clientChanged(context);
    // Asks the client to report its text around the caret from now on.
    ibus_engine_get_surrounding_text(engine_, nullptr, nullptr, nullptr);
    updateActivation();
    // The desktop shows the properties of the focused engine, so they are given again at each focus, unless
    // the handler just showed its menu on activation.
    if (!menuRegistered_) registerMenu();
}

void IBusInputEngine::onFocusOut(IBusEngine*, gpointer self) { static_cast<IBusInputEngine*>(self)->focusOut(); }

void IBusInputEngine::onFocusOutId(IBusEngine*, const gchar*, gpointer self) {
    static_cast<IBusInputEngine*>(self)->focusOut();
}

void IBusInputEngine::focusOut() {
    focused_ = false;
    menuRegistered_ = false;
    updateActivation();
}

void IBusInputEngine::onEnable(IBusEngine*, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    engine.disabled_ = false;
    ibus_engine_get_surrounding_text(engine.engine_, nullptr, nullptr, nullptr);
    engine.updateActivation();
}

void IBusInputEngine::onDisable(IBusEngine*, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    engine.disabled_ = true;
    engine.updateActivation();
}

void IBusInputEngine::onReset(IBusEngine*, gpointer self) { static_cast<IBusInputEngine*>(self)->handler_->reset(); }

void IBusInputEngine::onSetCursorLocation(IBusEngine*, gint x, gint y, gint w, gint h, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    const CaretRectangle caret{x, y, w, h};
    const bool moved = engine.reports_.caret() != caret;
    // A caret of no height, or of negative width, is the client's mark of a caret it does not know; a
    // rectangle of zero width is GTK's caret.
    const bool known = h > 0 && w >= 0;
    engine.reports_.caretReported(known ? std::optional<CaretRectangle>(caret) : std::nullopt);
    if (known && moved) engine.handler_->caretMoved(caret);
}

void IBusInputEngine::onSetContentType(IBusEngine*, guint purpose, guint, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    const bool secure = purpose == IBUS_INPUT_PURPOSE_PASSWORD || purpose == IBUS_INPUT_PURPOSE_PIN;
    if (secure == engine.secure_) return;
    engine.secure_ = secure;
    engine.handler_->secureInputChanged(secure);
}

void IBusInputEngine::onSetSurroundingText(IBusEngine*, IBusText* text, guint cursor, guint anchor, gpointer self) {
    auto& engine = *static_cast<IBusInputEngine*>(self);
    const gchar* utf8 = text ? ibus_text_get_text(text) : nullptr;
    engine.reports_.textReported(utf8 ? utf8 : "", cursor, anchor);
}

void IBusInputEngine::onPropertyActivate(IBusEngine*, const gchar* name, guint state, gpointer self) {
    if (name == nullptr) return;
    static_cast<IBusInputEngine*>(self)->handler_->activateMenuItem(name, state == PROP_STATE_CHECKED);
}

}  // namespace velk
