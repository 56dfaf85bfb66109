// One IBus engine object: the input method in one input context. It turns the context's signals into
// calls of its handler and serves as the handler's client.
#pragma once

#include "Platform/Desktop/ClientReports.hpp"
#include "Platform/Desktop/InputKeyTranslator.hpp"
#include "Platform/Desktop/InputMethodClient.hpp"
#include "Platform/Desktop/InputMethodHandler.hpp"
#include "Platform/Foundation/Log.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glib.h>

typedef struct _IBusEngine IBusEngine;
typedef struct _IBusText IBusText;

namespace velk {

// Owned by the server, which drops it when IBus destroys the engine object. Main thread only.
class IBusInputEngine final : public InputMethodClient {
public:
    // One thing sent to the context: text committed, text around the caret deleted, or a key forwarded.
    using Output = std::function<void(IBusEngine*)>;

    // Takes a reference on the engine object and makes the handler over this client.
    IBusInputEngine(IBusEngine* engine, const InputMethodHandlerFactory& makeHandler,
                    std::function<bool()> isISOKeyboard);
    ~IBusInputEngine() override;

    [[nodiscard]] std::optional<Range> selectedRange() const override;
    [[nodiscard]] std::optional<std::u16string> text(Range range) const override;
    bool insertText(std::string_view text, std::optional<Range> replacing) override;
    [[nodiscard]] std::optional<CaretRectangle> caretRect() const override;
    [[nodiscard]] std::optional<CaretRectangle> firstRect(Range range) const override;
    [[nodiscard]] bool isSecureInput() const override;
    void showMenu(InputMenu menu) override;

    // The daemon is making another engine, which replaces this one if it serves the focused context: what
    // this one sends from now on is held back, since the daemon drops what an engine it takes off a context
    // sends after that. Does nothing unless this engine serves a context.
    void holdOutput();
    // Ends holding back, giving what was held in the order sent.
    [[nodiscard]] std::vector<Output> takeHeldOutput();
    [[nodiscard]] bool holdsOutput() const { return held_.has_value(); }
    // The daemon disabled this engine, as it does with an engine it takes off a context.
    [[nodiscard]] bool isDisabled() const { return disabled_; }
    // Sends output held back by this engine or by the one it replaces.
    void send(std::vector<Output> outputs);

private:
    static gboolean onProcessKeyEvent(IBusEngine*, guint keyval, guint keycode, guint state, gpointer self);
    static void onFocusIn(IBusEngine*, gpointer self);
    static void onFocusInId(IBusEngine*, const gchar* context, const gchar* client, gpointer self);
    static void onFocusOut(IBusEngine*, gpointer self);
    static void onFocusOutId(IBusEngine*, const gchar* context, gpointer self);
    void focusIn(const std::optional<std::string>& context);
    void focusOut();
    static void onEnable(IBusEngine*, gpointer self);
    static void onDisable(IBusEngine*, gpointer self);
    static void onReset(IBusEngine*, gpointer self);
    static void onSetCursorLocation(IBusEngine*, gint x, gint y, gint w, gint h, gpointer self);
    static void onSetContentType(IBusEngine*, guint purpose, guint hints, gpointer self);
    static void onSetSurroundingText(IBusEngine*, IBusText* text, guint cursor, guint anchor, gpointer self);
    static void onPropertyActivate(IBusEngine*, const gchar* name, guint state, gpointer self);

    // Tells the handler when focus and enabling together change whether this context is served.
    void updateActivation();
    [[nodiscard]] bool reportsSurroundingText() const;
    void registerMenu();
    void send(Output output);

    IBusEngine* engine_;
    std::function<bool()> isISOKeyboard_;
    InputKeyTranslator translator_;
    std::unique_ptr<InputMethodHandler> handler_;
    Log log_{logSubsystem, "IBusInputEngine"};
    bool focused_ = false;
    // IBus enables an engine when it is chosen for a context; only a later disable turns it off.
    bool disabled_ = false;
    bool active_ = false;
    bool secure_ = false;
    ClientReports reports_;
    InputMenu menu_;
    // The menu was given to IBus since this context last gained focus.
    bool menuRegistered_ = false;
    std::optional<std::vector<Output>> held_;
};

}  // namespace velk
