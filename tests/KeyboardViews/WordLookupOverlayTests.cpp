/*
 * Shows word lookups on an overlay and checks the cards it puts up, what their buttons do and how
 * it is dismissed. Most tests use makeOverlay(), whose callbacks record into the fixture's vectors
 * and whose lookups run inline, so a result card stays in its loading state until queue_ is run. A
 * dismissal is seen as an empty optional handed to the write callback. One test lets the lookup
 * run on a thread, one watches the fades, and the last connects the overlay to a keyboard state
 * and a host.
 */
#include "KeyboardViews/WordLookupOverlay.hpp"

#include "Keyboard/KeyboardStateFixture.hpp"
#include "KeyboardViews/WordLookupEntriesView.hpp"
#include "KeyboardViews/WordLookupResultCard.hpp"
#include "support/InMemoryTextInputContext.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

// The parameters put the label before the IPA, while the aggregate takes the IPA first, so the
// order is switched in the return.
Form form(Form::Kind kind, std::string shavian, std::optional<std::string> label = std::nullopt,
          std::optional<std::string> ipa = std::nullopt,
          std::optional<std::vector<std::string>> variants = std::nullopt) {
    return {kind, std::move(shavian), std::move(ipa), std::move(label), std::move(variants)};
}

// Two entries of one word: the first with a lemma, a derived form and a sense without definitions, the
// second without senses.
std::vector<DictionaryEntry> twoEntries() {
    // The derived form has a variants list that is present but empty, while the last lemma has no
    // list at all. Neither may draw a variants line.
    return {
        {"𐑮𐑰𐑛",
         {form(Form::Kind::lemma, "𐑮𐑰𐑛", std::nullopt, "/riːd/", std::vector<std::string>{"𐑮𐑧𐑛"}),
          form(Form::Kind::derived, "𐑮𐑰𐑛𐑦𐑙", "present participle", "/ˈriːdɪŋ/", std::vector<std::string>{})},
         {{"verb", {"to look at and understand written words", "to say written words aloud"}}, {"noun", {}}}},
        {"𐑮𐑧𐑛", {form(Form::Kind::lemma, "𐑮𐑧𐑛")}, {}},
    };
}

class WordLookupOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        std::filesystem::create_directories("rendered");
    }

    // An overlay whose lookups run at once and whose results arrive with the next turn of the main queue.
    std::unique_ptr<WordLookupOverlay> makeOverlay(ViewEnvironment environment = {.reduceMotion = true}) {
        // The callbacks capture the fixture, so the overlay must not outlive it; the tests keep it
        // in a local variable. Motion is reduced by default, which makes a dismissed overlay hide
        // at once instead of after a fade.
        auto overlay = std::make_unique<WordLookupOverlay>(
            [this](std::optional<WordLookup> lookup) { written_.push_back(std::move(lookup)); },
            [this](const std::string& word, DictionaryDirection direction) {
                // Recorded before the throw, so a failing lookup is counted too. No lock is needed
                // because the work runs inline on the test's own thread.
                asked_.emplace_back(word, direction);
                if (failLookups_) throw std::runtime_error("offsets file damaged");
                return entries_;
            },
            [this](const std::string& word) { added_.push_back(word); },
            [this](const std::string& word) { removed_.push_back(word); }, environment, nullptr,
            [](std::function<void()> work) { work(); });
        overlay->resize(700, 420);
        return overlay;
    }

    // Searches the whole tree below the parent and needs both the type and the object name to
    // match; null when there is no such widget, which tests use to prove absence.
    template <class T>
    static T* child(const QWidget& parent, const char* name) {
        return parent.findChild<T*>(name);
    }

    // Keeps the order of placedTexts(), which the entries test compares and indexes by position.
    static std::vector<std::string> texts(const WordLookupEntriesView& view) {
        std::vector<std::string> all;
        for (const auto& placed : view.placedTexts()) all.push_back(placed.text);
        return all;
    }

    // Holds back lookup results until runUntilIdle() is called, which lets a test look at the
    // loading state first.
    testing::MainQueueDriver queue_;
    std::vector<DictionaryEntry> entries_ = twoEntries();
    bool failLookups_ = false;
    std::vector<std::pair<std::string, DictionaryDirection>> asked_;
    std::vector<std::optional<WordLookup>> written_;
    std::vector<std::string> added_;
    std::vector<std::string> removed_;
};

TEST_F(WordLookupOverlayTest, AResultCardLoadsThenDrawsEveryEntryWithItsFormsAndSenses) {
    for (const bool dark : {false, true}) {
        auto overlay = makeOverlay({.isDark = dark, .reduceMotion = true});
        overlay->show(WordLookup::result("𐑮𐑰𐑛"));
        QWidget* card = overlay->card();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        // The lookup has already run by now, but its result is still waiting in the queue, so the
        // card shows progress.
        EXPECT_NE(child<QProgressBar>(*card, "wordLookupProgress"), nullptr);
        if (!dark) overlay->grab().save("rendered/word-lookup-loading.png");

        queue_.runUntilIdle();
        QApplication::processEvents();
        const auto* view = child<WordLookupEntriesView>(*card, "wordLookupEntries");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(child<QProgressBar>(*card, "wordLookupProgress"), nullptr);
        const std::vector<std::string> drawn = texts(*view);
        // For each entry the headword comes first, then its forms, then its senses. A form gives
        // its Shavian text, label, IPA and variants, leaving out what it lacks; a sense gives its
        // part of speech and then its definitions or the note that there are none.
        const std::vector<std::string> expected{"𐑮𐑰𐑛",
                                                "𐑮𐑰𐑛",
                                                "/riːd/",
                                                "𐑮𐑧𐑛",
                                                "𐑮𐑰𐑛𐑦𐑙",
                                                "present participle",
                                                "/ˈriːdɪŋ/",
                                                "verb",
                                                "• to look at and understand written words",
                                                "• to say written words aloud",
                                                "noun",
                                                "No definitions available",
                                                "𐑮𐑧𐑛",
                                                "𐑮𐑧𐑛"};
        EXPECT_EQ(drawn, expected);  // the empty variants list leaves no line; the second entry has no senses

        // The indices below are positions in the expected list: 1 is the first lemma, 4 the
        // derived form, 5 its label, 7 the "verb" heading and 12 the second headword. A change to
        // twoEntries() shifts them.
        const auto placed = view->placedTexts();
        const auto& lemma = placed[1];
        const auto& derived = placed[4];
        // A derived form is indented by 20 from the lemma, and is also smaller, lighter in weight
        // and fainter.
        EXPECT_DOUBLE_EQ(derived.rect.left() - lemma.rect.left(), 20);
        EXPECT_LT(derived.font.pointSizeF(), lemma.font.pointSizeF());
        EXPECT_TRUE(lemma.font.bold());
        EXPECT_FALSE(derived.font.bold());
        EXPECT_LT(derived.color.alphaF(), lemma.color.alphaF());
        // Label and IPA stand on the Shavian text's line, after it.
        EXPECT_GT(placed[5].rect.left(), derived.rect.right());
        EXPECT_LT(placed[5].rect.top(), derived.rect.bottom());

        const auto panels = view->formPanels();
        // One panel for each entry. The first has to end above the "verb" heading, and the second
        // has height although its entry has a single form and no senses.
        ASSERT_EQ(panels.size(), 2U);
        EXPECT_LT(panels[0].bottom(), placed[7].rect.top());
        EXPECT_GT(panels[1].height(), 0);
        EXPECT_GT(panels[1].top(), placed[12].rect.bottom());  // under the second headword
        overlay->grab().save(dark ? "rendered/word-lookup-entries-dark.png" : "rendered/word-lookup-entries.png");
    }
}

TEST_F(WordLookupOverlayTest, ResultCardNotesAndTheDirectionOfEachLookup) {
    struct Case {
        const char* name;
        std::string word;
        bool fails;
        std::vector<DictionaryEntry> entries;
        const char* note;
        DictionaryDirection direction;
    };
    const std::vector<Case> cases{
        {"failed", "𐑮𐑰𐑛", true, twoEntries(), "Dictionary unavailable", DictionaryDirection::shavianToEnglish},
        {"unknown", "read", false, {}, "Not in dictionary", DictionaryDirection::englishToShavian},
    };
    // The failing case still has entries to offer, so its note can only come from the exception.
    // The other case succeeds with an empty list, which gives a different note.
    for (const Case& test : cases) {
        // The fixture is shared by both cases, so the count of one lookup holds only after a
        // reset.
        asked_.clear();
        failLookups_ = test.fails;
        entries_ = test.entries;
        auto overlay = makeOverlay();
        overlay->show(WordLookup::result(test.word));
        queue_.runUntilIdle();
        QApplication::processEvents();
        const auto* note = child<QLabel>(*overlay->card(), "wordLookupNote");
        ASSERT_NE(note, nullptr) << test.name;
        EXPECT_EQ(note->text().toStdString(), test.note) << test.name;
        EXPECT_EQ(child<WordLookupEntriesView>(*overlay->card(), "wordLookupEntries"), nullptr) << test.name;
        ASSERT_EQ(asked_.size(), 1U) << test.name;
        // The direction follows the script of the word: the Shavian word asks for English, and
        // "read" asks for Shavian.
        EXPECT_EQ(asked_[0].second.value(), test.direction.value()) << test.name;
        overlay->grab().save(QString("rendered/word-lookup-%1.png").arg(test.name));

        // The card can still be closed, and closing writes none back.
        auto* close = child<QToolButton>(*overlay->card(), "Close");
        ASSERT_NE(close, nullptr) << test.name;
        EXPECT_EQ(close->accessibleName().toStdString(), "Close");
        // Cleared just before the click, so whatever is recorded afterwards comes from the close
        // button.
        written_.clear();
        QTest::mouseClick(close, Qt::LeftButton);
        // Expects exactly one write, holding no lookup. That differs from an empty vector, which
        // would mean the overlay had written nothing.
        EXPECT_EQ(written_, std::vector<std::optional<WordLookup>>{std::nullopt}) << test.name;
        EXPECT_EQ(overlay->card(), nullptr) << test.name;
        EXPECT_FALSE(overlay->isVisible()) << test.name;
    }
}

TEST_F(WordLookupOverlayTest, PromptCardButtonsRunTheirActionThenDismiss) {
    struct Case {
        WordLookup lookup;
        const char* cardName;
        const char* question;
        const char* button;
        // What the add and remove callbacks must have received after the click; both stay empty
        // for a button that merely dismisses.
        std::vector<std::string> added;
        std::vector<std::string> removed;
    };
    const std::vector<Case> cases{
        {WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"),
         "addToDictionaryCard",
         "Add “𐑝𐑧𐑤𐑒” to your dictionary?",
         "Add",
         {"𐑝𐑧𐑤𐑒"},
         {}},
        {WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"),
         "addToDictionaryCard",
         "Add “𐑝𐑧𐑤𐑒” to your dictionary?",
         "Cancel",
         {},
         {}},
        {WordLookup::userWord("𐑝𐑧𐑤𐑒"), "userWordCard", "𐑝𐑧𐑤𐑒", "Remove", {}, {"𐑝𐑧𐑤𐑒"}},
        {WordLookup::userWord("𐑝𐑧𐑤𐑒"), "userWordCard", "𐑝𐑧𐑤𐑒", "Close", {}, {}},
    };
    for (const Case& test : cases) {
        // The three records belong to the fixture and would otherwise carry the previous button's
        // effects into this case.
        added_.clear();
        removed_.clear();
        written_.clear();
        auto overlay = makeOverlay();
        overlay->show(test.lookup);
        QApplication::processEvents();
        QWidget* card = overlay->card();
        ASSERT_NE(card, nullptr) << test.button;
        EXPECT_EQ(card->objectName().toStdString(), test.cardName);
        EXPECT_EQ(card->accessibleName().toStdString(), test.cardName);
        EXPECT_EQ(child<QLabel>(*card, "wordLookupQuestion")->text().toStdString(), test.question);
        // An upper bound is enough for this 700 wide overlay; the exact maximum is checked on a
        // wider one in the next test.
        EXPECT_LE(card->width(), WordLookupOverlay::maximumCardWidth);
        overlay->grab().save(QString("rendered/word-lookup-%1.png").arg(test.cardName));

        // Buttons are found by object name, which here is the same text as their accessible name.
        auto* button = child<QPushButton>(*card, test.button);
        ASSERT_NE(button, nullptr) << test.button;
        EXPECT_EQ(button->accessibleName().toStdString(), test.button);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(added_, test.added) << test.button;
        EXPECT_EQ(removed_, test.removed) << test.button;
        // Cancel and Close write the empty lookup just as Add and Remove do, so every button in
        // the table ends in one dismissal.
        EXPECT_EQ(written_, std::vector<std::optional<WordLookup>>{std::nullopt}) << test.button;
        EXPECT_EQ(overlay->card(), nullptr) << test.button;
        QApplication::processEvents();  // the clicked card goes once its click has ended
    }
}

TEST_F(WordLookupOverlayTest, APressOnTheDimmedLayerDismissesAndOneOnTheCardDoesNot) {
    auto overlay = makeOverlay();
    overlay->resize(1300, 420);  // wider than a card may be
    overlay->show(WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"));
    QApplication::processEvents();
    QWidget* card = overlay->card();
    EXPECT_EQ(card->width(), WordLookupOverlay::maximumCardWidth);

    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 30));  // on the panel
    EXPECT_TRUE(written_.empty());
    // The same pointer shows that the card was left in place, not closed and built anew.
    EXPECT_EQ(overlay->card(), card);

    // The position is in the overlay's coordinates, not the card's. A press here dismisses without
    // choosing: nothing is added or removed.
    QTest::mouseClick(overlay.get(), Qt::LeftButton, {}, QPoint(20, 20));  // beside the card
    EXPECT_EQ(written_, std::vector<std::optional<WordLookup>>{std::nullopt});
    EXPECT_TRUE(added_.empty());
    EXPECT_TRUE(removed_.empty());
    EXPECT_EQ(overlay->card(), nullptr);
}

TEST_F(WordLookupOverlayTest, ANewWordOnTheResultCardLooksItUpAgainFromLoading) {
    auto overlay = makeOverlay();
    overlay->show(WordLookup::result("𐑮𐑰𐑛"));
    // Finishes the first load, so the loading state seen below must come from the second word.
    queue_.runUntilIdle();
    QWidget* card = overlay->card();
    // Has to change before the second show(), because the lookup reads it during that call.
    entries_ = {};
    overlay->show(WordLookup::result("𐑮𐑧𐑛"));
    // A new word reuses the card that is already up and sets its state back, which is why the
    // earlier pointer stays valid to the end of the test.
    EXPECT_EQ(overlay->card(), card);
    // Checked before the queue runs; afterwards the empty result would already have replaced the
    // loading state.
    EXPECT_TRUE(
        std::holds_alternative<WordLookupResultLoad::Loading>(qobject_cast<WordLookupResultCard*>(card)->state()));
    queue_.runUntilIdle();
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(*card, "wordLookupNote")->text().toStdString(), "Not in dictionary");
    EXPECT_EQ(asked_.back().first, "𐑮𐑧𐑛");
}

TEST_F(WordLookupOverlayTest, WithoutABackgroundGivenTheLookupRunsOnAThreadOfItsOwn) {
    // Leaving out the last argument selects the overlay's own way of running lookups. These
    // callbacks capture nothing, so the lookup shares no fixture data with the test's thread.
    auto overlay = std::make_unique<WordLookupOverlay>(
        [](std::optional<WordLookup>) {},
        [](const std::string& word, DictionaryDirection) {
            // Echoes the word as the headword, so the final check shows that the result belongs to
            // the word asked for.
            return std::vector<DictionaryEntry>{{word, {form(Form::Kind::lemma, word)}, {}}};
        },
        [](const std::string&) {}, [](const std::string&) {}, ViewEnvironment{.reduceMotion = true});
    overlay->show(WordLookup::result("𐑮𐑰𐑛"));
    const auto* card = qobject_cast<WordLookupResultCard*>(overlay->card());
    ASSERT_NE(card, nullptr);
    // The result still comes through the main queue, so this thread has to keep running it. The
    // loop gives up after 200 turns of 10 ms, about two seconds of sleep, rather than hang when no
    // result arrives.
    for (int turn = 0; turn < 200 && std::holds_alternative<WordLookupResultLoad::Loading>(card->state()); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        queue_.runUntilIdle();
    }
    // Null when the card is still loading or ended in another state, so a timeout fails at the
    // assertion below.
    const auto* entries = std::get_if<WordLookupResultLoad::Entries>(&card->state());
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->at(0).headword, "𐑮𐑰𐑛");
}

TEST_F(WordLookupOverlayTest, TheOverlayFadesInAndOutWhenMotionIsWelcome) {
    // The default environment does not ask for reduced motion, so showing and dismissing both take
    // time here.
    auto overlay = makeOverlay(ViewEnvironment{});
    overlay->show(WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"));
    EXPECT_TRUE(overlay->isVisible());
    // The graphics effect is there during the fade and is gone once the overlay is fully shown.
    EXPECT_NE(overlay->graphicsEffect(), nullptr);
    QTest::qWait(WordLookupOverlay::fadeMilliseconds + 150);
    EXPECT_EQ(overlay->graphicsEffect(), nullptr);  // drawn plainly once in

    overlay->show(std::nullopt);
    EXPECT_TRUE(overlay->isVisible());  // still fading out
    // The extra 150 ms gives the animation room to finish on a slow machine.
    QTest::qWait(WordLookupOverlay::fadeMilliseconds + 150);
    EXPECT_FALSE(overlay->isVisible());
}

// A host that only counts the refreshes of its suggestions it is asked for.
class RefreshCountingHost final : public TypingHost {
public:
    TextInputContext& document() override { return text; }
    bool hasFullAccess() const override { return true; }
    std::optional<CaretWord> currentCaretWord() override { return std::nullopt; }
    bool mayCorrectWord() const override { return true; }
    // Counted because changing the user's words must refresh the suggestions, while closing a card
    // must not.
    void triggerAutocompleteUpdate() override { ++refreshes; }
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}

    InMemoryTextInputContext text;
    int refreshes = 0;
};

TEST(WordLookupOverlayOnKeyboardState, FollowsTheStateAndChangesItsUserWords) {
    testing::offscreenApplication();
    struct Case {
        WordLookup lookup;
        const char* button;
        // The user's words before and after the click. The Remove case starts with two words, to
        // show that the other one is kept.
        UserDictionary::Words before;
        UserDictionary::Words after;
        int refreshes;
    };
    const std::vector<Case> cases{
        {WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"), "Add", {}, {"𐑝𐑧𐑤𐑒"}, 1},
        {WordLookup::userWord("𐑝𐑧𐑤𐑒"), "Remove", {"𐑝𐑧𐑤𐑒", "𐑒𐑰"}, {"𐑒𐑰"}, 1},
        {WordLookup::userWord("𐑝𐑧𐑤𐑒"), "Close", {"𐑝𐑧𐑤𐑒"}, {"𐑝𐑧𐑤𐑒"}, 0},
    };
    for (const Case& test : cases) {
        testing::KeyboardStateFixture fixture;
        fixture.userDictionary->words = test.before;
        // Shared with the overlay, while the test keeps its own pointer to read the counter after
        // the click.
        auto host = std::make_shared<RefreshCountingHost>();
        // This constructor takes the state and the host instead of separate callbacks: the overlay
        // follows the state's lookup and changes the user dictionary through it.
        WordLookupOverlay overlay(
            fixture.state, host, [](const std::string&, DictionaryDirection) { return std::vector<DictionaryEntry>{}; },
            {.reduceMotion = true});
        overlay.resize(600, 300);
        EXPECT_FALSE(overlay.isVisible());

        fixture.state.setWordLookup(test.lookup);
        // No events are processed in between, so the overlay must react to the state within the
        // setter call.
        ASSERT_NE(overlay.card(), nullptr) << test.button;
        EXPECT_TRUE(overlay.isVisible());
        // Drops the calls made during setup, leaving only those caused by the click.
        fixture.calls.clear();
        QTest::mouseClick(overlay.card()->findChild<QPushButton*>(test.button), Qt::LeftButton);

        // The button clears the lookup in the state as well as on screen; otherwise the two would
        // disagree about whether a card is up.
        EXPECT_EQ(fixture.state.wordLookup(), std::nullopt) << test.button;
        EXPECT_EQ(overlay.card(), nullptr) << test.button;
        EXPECT_FALSE(overlay.isVisible()) << test.button;
        EXPECT_EQ(fixture.userDictionary->words, test.after) << test.button;
        EXPECT_EQ(host->refreshes, test.refreshes) << test.button;
        // A change is announced for both scripts with the new number of words. Removing one of two
        // words gives "Shavian user words 1" and "Latin user words 1"; Close announces nothing.
        const std::string count = std::to_string(test.after.size());
        const std::vector<std::string> told =
            test.refreshes == 0 ? std::vector<std::string>{}
                                : std::vector<std::string>{"Shavian user words " + count, "Latin user words " + count};
        EXPECT_EQ(fixture.calls, told) << test.button;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace velk
