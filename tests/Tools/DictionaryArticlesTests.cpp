// The bilingual dictionary's articles and files from a small lexicon, WordNet and word lists.
#include "tools/dictionary-builder/DictionaryArticles.hpp"
#include "tools/dictionary-builder/DictionaryFileCheck.hpp"
#include "tools/dictionary-builder/DictionaryFileWriter.hpp"

#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Platform/Foundation/Files.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace velk {
namespace {

const std::string read = "\U0001046E\U00010470\U0001045B";
const std::string red = "\U0001046E\U00010467\U0001045B";
const std::string reads = read + "\U0001045F";
const std::string reading = read + "\U00010466\U00010459";
const std::string liveAdjective = "\U00010464\U00010472\U0001045D";
// In Latin letters this is live with an r added, but its second Shavian letter is U+10466 where
// the adjective has U+10472. The first test relies on that difference.
const std::string liver = "\U00010464\U00010466\U0001045D\U0001047C";
const std::string run = "\U0001046E\U00010473\U0001046F";
const std::string ran = "\U0001046E\U00010468\U0001046F";
const std::string the = "\U0001045E";
const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";
const std::string london = "\U00010464\U00010473\U0001046F\U0001045B\U00010469\U0001046F";

// A WordNet of a few lemmas: a gloss per synset, one index line per lemma, "ran" as an exception.
void writeWordNet(const std::filesystem::path& folder) {
    // A lemma has one synset per part of speech, so each index line names a single number. The map
    // is walked in the order adj, adv, noun, verb, not in the order written here.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> parts = {
        {"noun",
         {{"read", "something that is read"},
          {"red", "red color or pigment"},
          {"liver", "large organ"},
          {"colour", "a visual attribute"},
          {"color", "a visual attribute"},
          {"london", "the capital of England"}}},
        {"verb", {{"read", "interpret something written; \"he read the letter\""}, {"run", "move fast"}}},
        {"adj", {{"red", "of the colour of blood"}, {"live", "possessing life"}}},
        {"adv", {}},
    };
    // Counts on across the parts, so no two synsets share a number: red and live as adjectives
    // take 1 and 2, the nouns 3 to 8, and the verbs read and run 9 and 10.
    int offset = 1;
    for (const auto& [part, lemmas] : parts) {
        // A line starting with spaces stands for the licence text at the head of WordNet's own
        // files, which a reader has to pass over.
        std::string index = "  1 This software and database is being provided\n";
        std::string data = index;
        for (const auto& [lemma, gloss] : lemmas) {
            std::string number = std::to_string(offset++);
            // Pads the number to the eight digits WordNet uses, so 9 becomes 00000009. Here it is
            // a running count, not the byte position of the line.
            number.insert(0, 8 - number.size(), '0');
            data += std::string(number) + " 00 " + part.substr(0, 1) + " 01 " + lemma + " 0 000 | " + gloss + "  \n";
            index += lemma + " " + part.substr(0, 1) + " 1 0 1 0 " + number + "  \n";
        }
        files::writeAtomically(folder / ("data." + part), data);
        files::writeAtomically(folder / ("index." + part), index);
        // Written for every part, even if empty, so that adv, which has no lemmas, has the same
        // three files as the others.
        files::writeAtomically(folder / (part + ".exc"), part == "verb" ? "ran run\n" : "");
    }
}

class DictionaryBuilding : public ::testing::Test {
protected:
    DictionaryBuilding() {
        writeWordNet(folder.path());
        // The lists differ only in colour and color, so they alone tell the dialects apart. A word
        // in neither list, such as run, still gets its article.
        files::writeAtomically(folder.path() / "british", "colour\nLondon\nthe\nread\n");
        files::writeAtomically(folder.path() / "american", "color\nLondon\nthe\nread\n");
    }

    std::vector<DictionaryArticle> articles(Dialect dialect) const {
        return DictionaryArticles::build(lexicon, WordNet(folder.path()),
                                         LatinWordLists(folder.path() / "british", folder.path() / "american"),
                                         dialect);
    }

    // An empty part of speech asks for an article without senses; otherwise the part of the first
    // sense decides. The result points into the list passed in, which must outlive it, and is null
    // when nothing matches.
    static const DictionaryArticle* find(const std::vector<DictionaryArticle>& articles, const std::string& lemma,
                                         const std::string& pos) {
        const auto found = std::find_if(articles.begin(), articles.end(), [&](const DictionaryArticle& article) {
            const bool samePos = pos.empty() ? article.entry.senses.empty()
                                             : !article.entry.senses.empty() && article.entry.senses[0].pos == pos;
            return article.lemmaKey == lemma && samePos;
        });
        return found == articles.end() ? nullptr : &*found;
    }

    // Kind, Shavian and label of every form.
    static std::vector<std::tuple<Form::Kind, std::string, std::string>> forms(const DictionaryArticle& article) {
        std::vector<std::tuple<Form::Kind, std::string, std::string>> result;
        for (const Form& form : article.entry.forms) {
            // A missing label becomes an empty string, so that a form can be compared as a plain
            // tuple.
            result.emplace_back(form.kind, form.shavian, form.label.value_or(""));
        }
        return result;
    }

    testing::TemporaryDirectory folder;
    // The Latin word read comes three times: as noun and verb with one sound, and as VBD with the
    // letters of red, so only the tag tells its past tense. The words colour and color share one
    // Shavian spelling.
    std::vector<ReadLexiconEntry> lexicon = {
        {{"read"}, "NN", read},
        {{"read"}, "VB", read},
        {{"read"}, "VBD", red},
        {{"reads"}, std::nullopt, reads},
        {{"reading"}, "VBG", reading},
        {{"red"}, std::nullopt, red},
        {{"live"}, "JJ", liveAdjective},
        {{"liver"}, std::nullopt, liver},
        {{"run"}, std::nullopt, run},
        {{"ran"}, std::nullopt, ran},
        {{"the"}, std::nullopt, the},
        {{"colour"}, std::nullopt, colour},
        {{"color"}, std::nullopt, colour},
        {{"london"}, std::nullopt, london},
    };
};

using Kind = Form::Kind;

TEST_F(DictionaryBuilding, AnArticleHoldsTheLemmaItsInflectionsAndItsSenses) {
    const std::vector<DictionaryArticle> built = articles(Dialect::gb);
    const DictionaryArticle* readVerb = find(built, "read", "verb");
    ASSERT_TRUE(readVerb);
    EXPECT_EQ(forms(*readVerb), (std::vector<std::tuple<Kind, std::string, std::string>>{
                                    {Kind::lemma, read, ""},
                                    {Kind::derived, red, "past tense"},
                                    {Kind::derived, reads, "third person singular"},
                                    {Kind::derived, reading, "present participle"}}));
    // The quoted example after the semicolon in the gloss does not go into the definition.
    EXPECT_EQ(readVerb->entry.senses[0].definitions, std::vector<std::string>{"interpret something written"});
    // Three words for four forms: the past tense is written like the lemma and is listed once.
    EXPECT_EQ(readVerb->latinWords, (std::vector<std::string>{"read", "reads", "reading"}));
    EXPECT_EQ(readVerb->entry.forms[0].ipa, "ri\u02D0d");

    const DictionaryArticle* readNoun = find(built, "read", "noun");
    ASSERT_TRUE(readNoun);
    EXPECT_EQ(forms(*readNoun), (std::vector<std::tuple<Kind, std::string, std::string>>{
                                    {Kind::lemma, read, ""}, {Kind::derived, reads, "plural"}}));

    // An exception list's form; a word spelled unlike its would-be lemma is no inflection of it.
    const DictionaryArticle* runVerb = find(built, "run", "verb");
    ASSERT_TRUE(runVerb);
    // The lexicon gives ran without a tag, and its label is the general "past form", where the VBD
    // entry of read gives "past tense".
    EXPECT_EQ(forms(*runVerb), (std::vector<std::tuple<Kind, std::string, std::string>>{
                                   {Kind::lemma, run, ""}, {Kind::derived, ran, "past form"}}));
    const DictionaryArticle* live = find(built, "live", "adjective");
    ASSERT_TRUE(live);
    EXPECT_EQ(forms(*live),
              (std::vector<std::tuple<Kind, std::string, std::string>>{{Kind::lemma, liveAdjective, ""}}));
    EXPECT_TRUE(find(built, "liver", "noun"));

    // A word WordNet lacks still has its spelling; a name gets its capital from the word lists.
    const DictionaryArticle* theArticle = find(built, "the", "");
    ASSERT_TRUE(theArticle);
    EXPECT_EQ(forms(*theArticle), (std::vector<std::tuple<Kind, std::string, std::string>>{{Kind::lemma, the, ""}}));
    ASSERT_TRUE(find(built, "london", "noun"));
    // The lemma key stays in small letters; the capital goes into the headword.
    EXPECT_EQ(find(built, "london", "noun")->entry.headword, "London");
}

TEST_F(DictionaryBuilding, EachDialectKeepsItsOwnSpellings) {
    const std::vector<DictionaryArticle> british = articles(Dialect::gb);
    const std::vector<DictionaryArticle> american = articles(Dialect::us);
    EXPECT_TRUE(find(british, "colour", "noun"));
    EXPECT_FALSE(find(british, "color", "noun"));
    EXPECT_TRUE(find(american, "color", "noun"));
    EXPECT_FALSE(find(american, "colour", "noun"));
}

TEST_F(DictionaryBuilding, TheFilesOfEachDirectionReadBackThroughTheIndex) {
    const std::vector<DictionaryArticle> built = articles(Dialect::gb);
    for (const DictionaryDirection direction : DictionaryDirection::allCases) {
        const DictionaryFileWriter::Files files = DictionaryFileWriter::write(built, direction);
        // Each article yields one entry in either direction, so both counts must equal the number
        // of articles.
        EXPECT_EQ(DictionaryFileCheck::check(files, direction).entries, built.size());
    }
    const auto indexOf = [&](DictionaryDirection direction) {
        const std::string bytes = DictionaryFileWriter::write(built, direction).index;
        // The bytes are copied because the string holding them ends with this lambda, while the
        // table returned is read afterwards.
        return DictionaryIndexTable(SharedBytes::copying(std::as_bytes(std::span(bytes.data(), bytes.size()))), "index",
                                    std::string(direction.entryKeyPrefix()));
    };
    const DictionaryIndexTable english = indexOf(DictionaryDirection::englishToShavian);
    const std::size_t readsAt = english.position("reads").value();
    EXPECT_EQ(english.lemma(readsAt), "read");
    // As the plural of the noun and the third person of the verb, reads leads to both entries of
    // its lemma. Had the word been absent from the index, value() would have thrown and failed the
    // test.
    EXPECT_EQ(english.entryKeys(readsAt), (std::vector<std::string>{"latn_read_1", "latn_read_2"}));
    EXPECT_EQ(english.entryKeys(english.position("read").value()),
              (std::vector<std::string>{"latn_read_1", "latn_read_2"}));

    // A Shavian spelling leads to every English word it stands for, its own lemmas first.
    const DictionaryIndexTable shavian = indexOf(DictionaryDirection::shavianToEnglish);
    const std::size_t redAt = shavian.position(red).value();
    EXPECT_EQ(shavian.lemma(redAt), red);
    // The noun and the adjective red give the first two keys. The third is the verb read, whose
    // past tense is spelled like red; the noun read, numbered 1, has no such form and is left out.
    EXPECT_EQ(shavian.entryKeys(redAt),
              (std::vector<std::string>{"velk_" + red + "_1", "velk_" + red + "_2", "velk_" + read + "_2"}));
}

// The builder's own read-back refuses files the readers would open but that would mislead a lookup.
TEST(DictionaryFileCheck, RefusesFilesThatDoNotAgree) {
    const std::string entry = R"({"headword": "a", "forms": [], "senses": []})";
    const testing::ModelFileBytes model = {{{"latn_a_1", entry}, {"latn_b_1", entry}}};
    struct Case {
        std::string name;
        testing::IndexFileBytes index;
        testing::ModelFileBytes model;
        std::string fault;
    };
    // The pair of b and 1 names the key latn_b_1, so b with 2 names an entry the model lacks, and
    // a row for a alone leaves latn_b_1 without a word. Rows out of order, or two rows for one
    // word, fail because looking the word up does not lead back to the row's own position.
    const std::vector<Case> cases = {
        {"unsorted", {{{"b", {{"b", 1}}, "b"}, {"a", {{"a", 1}}, "a"}}}, model, "is not found at its position"},
        {"twice", {{{"a", {{"a", 1}}, "a"}, {"a", {{"b", 1}}, "a"}}}, model, "is not found at its position"},
        {"no entry", {{{"a", {{"a", 1}}, "a"}, {"b", {}, "b"}}}, model, "leads to no entry"},
        {"missing entry", {{{"a", {{"a", 1}}, "a"}, {"b", {{"b", 2}}, "b"}}}, model, "names the missing entry"},
        {"unnamed entry", {{{"a", {{"a", 1}}, "a"}}}, model, "is named by no index word"},
    };
    for (const Case& test : cases) {
        const DictionaryFileWriter::Files files{test.index.bytes(), test.model.model(), test.model.offsets()};
        // Accepting the files is a failure, and so is refusing them for another reason: the
        // message must contain the fault named by the case.
        try {
            static_cast<void>(DictionaryFileCheck::check(files, DictionaryDirection::englishToShavian));
            ADD_FAILURE() << test.name << " passes";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.fault), std::string::npos)
                << test.name << ": " << error.what();
        }
    }
    // The same model passes with an index that agrees with it, which shows that the refusals above
    // come from the index rows and not from the entries.
    const testing::IndexFileBytes agreeing = {{{"a", {{"a", 1}}, "a"}, {"b", {{"b", 1}}, "b"}}};
    EXPECT_EQ(DictionaryFileCheck::check({agreeing.bytes(), model.model(), model.offsets()},
                                         DictionaryDirection::englishToShavian)
                  .entries,
              2U);
}

TEST(DictionaryArticleIPA, ComesFromTheSoundsOfTheLetters) {
    // The three letters of read give r, a long i and d. The dot before a name adds no sound, and
    // alone it yields nothing. A hyphen or Latin letters leave the whole word without a
    // transcription, even when Shavian letters stand on both sides.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {read, "ri\u02D0d"},
        {"\u00B7" + london, "l\u028Cnd\u0259n"},
        {red + "-" + read, std::nullopt},
        {"", std::nullopt},
        {"\u00B7", std::nullopt},
        {"read", std::nullopt},
    };
    for (const auto& [shavian, ipa] : cases) {
        EXPECT_EQ(DictionaryArticles::ipa(shavian), ipa) << shavian;
    }
}

}  // namespace
}  // namespace velk
