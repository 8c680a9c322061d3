// The case list of families judged by hand, measured over the bundled data:
// the share of each family's verses that a search finds, and the share of
// found verses that hold a form of the word, in the word-forms mode and in
// the two others. The figures are printed; the word-forms mode must reach
// its aim.
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"
#include "verse_data/quran_xml.h"
#include "word_forms/family_count.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace tavrilo {
namespace {

// One line of a case list. The forms are matched against whole tokens of the normalized texts, so
// a form counts only if it is spelled as the normal form spells it.
struct HandFamily {
    std::string query;
    std::unordered_set<std::string> forms;
};

// Each line holds a query, a tab and the forms separated by whitespace; empty lines and lines
// starting with # are skipped, and repeated forms collapse in the set. A file that can't be opened
// gives an empty list, which the minimum sizes asserted in the tests catch.
std::vector<HandFamily> read_case_list(const std::string& name) {
    std::ifstream in(std::string(TAVRILO_TEST_DATA_DIR) + "/word_forms/" + name);
    std::vector<HandFamily> families;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t tab = line.find('\t');
        HandFamily family{line.substr(0, tab), {}};
        std::istringstream forms(line.substr(tab + 1));
        for (std::string form; forms >> form;) {
            family.forms.insert(form);
        }
        families.push_back(std::move(family));
    }
    return families;
}

struct Corpus {
    RecordList records;
    std::vector<std::string> arabic;     // normal forms, marks ignored
    std::vector<std::string> indonesian; // normal forms
    WordFamilies families;

    // The families are built from the member, since the parameter has been moved from by then.
    // This relies on records being declared before families, as members are initialized in
    // declaration order.
    explicit Corpus(RecordList loaded)
        : records(std::move(loaded))
        , families(records) {
        for (const AyaRecord& record : records) {
            arabic.push_back(normalize_arabic(record.arabic, true));
            indonesian.push_back(normalize_indonesian(record.translation));
        }
    }
};

// Loaded on the first call and then shared, so the measurements of both languages and all modes
// pay for the parsing and family building once per process.
const Corpus& corpus() {
    static const Corpus loaded(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE));
    return loaded;
}

// Compares whole tokens between spaces, so "ampun" isn't found inside "pengampun". For "maha
// pengampun" it looks up bytes 0 to 4, then 5 to 14, and the next start, 15, ends the loop.
bool holds_a_form(std::string_view text, const std::unordered_set<std::string>& forms) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string_view::npos ? text.size() : end;
        if (forms.contains(std::string(text.substr(start, end - start)))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

struct Share {
    double found = 0; // mean over the families of the share of their verses found
    double right = 0; // mean over the families that find anything of the share that belongs
    int finding = 0;  // families for which the mode finds anything
};

enum class Mode { forms, whole_words, containment };

// Averages per family, so a family with few verses weighs as much as a common one. If 10 verses
// belong and the search finds 8, of which 6 belong, the family adds 0.6 to found and 0.75 to
// right.
Share measure(const std::vector<HandFamily>& families, bool arabic, Mode mode) {
    const Corpus& c = corpus();
    const std::vector<std::string>& texts = arabic ? c.arabic : c.indonesian;
    Share share;
    for (const HandFamily& family : families) {
        const std::vector<FamilyId> query = arabic ? c.families.arabic_query(family.query)
                                                   : c.families.indonesian_query(family.query);
        const std::string needle =
            arabic ? normalize_arabic(family.query, true) : normalize_indonesian(family.query);
        const SideFamilies& side = arabic ? c.families.arabic() : c.families.indonesian();
        std::size_t belonging = 0;
        std::size_t found = 0;
        std::size_t found_belonging = 0;
        for (const std::string& text : texts) {
            const bool belongs = holds_a_form(text, family.forms);
            // The word-forms mode matches family ids, while the other two look for the normalized
            // query and differ only in the whole-word flag. A verse counts once, however many
            // matches it holds.
            const bool hit =
                mode == Mode::forms
                    ? count_family_sequence(text, query, side) > 0
                    : count_in_normal_forms(text, needle, mode == Mode::whole_words) > 0;
            belonging += belongs ? 1 : 0;
            found += hit ? 1 : 0;
            found_belonging += belongs && hit ? 1 : 0;
        }
        // A non-fatal check: the run goes on, and such a family adds nothing to found though it
        // still counts in the divisor.
        EXPECT_GT(belonging, 0u) << family.query << ": no verse holds a form of the case list";
        if (belonging > 0) {
            share.found += static_cast<double>(found_belonging) / static_cast<double>(belonging);
        }
        // A family without hits has no share of right verses and is left out of that mean; it
        // still lowers found.
        if (found > 0) {
            share.right += static_cast<double>(found_belonging) / static_cast<double>(found);
            ++share.finding;
        }
    }
    // The tests assert a minimum number of families before measuring, which keeps this divisor
    // above zero.
    share.found /= static_cast<double>(families.size());
    share.right = share.finding > 0 ? share.right / share.finding : 0;
    return share;
}

void report(const char* side, const std::vector<HandFamily>& families, const Share& forms,
            const Share& whole, const Share& contains) {
    std::printf("%s, %zu families        found   right  (families finding anything)\n", side,
                families.size());
    const std::pair<const char*, const Share*> rows[] = {{"Semua bentuk kata", &forms},
                                                         {"Kata/Frasa utuh  ", &whole},
                                                         {"Mengandung teks  ", &contains}};
    for (const auto& [name, share] : rows) {
        std::printf("  %s  %5.1f%%  %5.1f%%  (%d)\n", name, 100 * share->found, 100 * share->right,
                    share->finding);
    }
}

TEST(BundledFamilies, IndonesianFormsAreFoundAndRight) {
    const std::vector<HandFamily> families = read_case_list("indonesian_families.txt");
    ASSERT_GE(families.size(), 40u);
    const Share forms = measure(families, false, Mode::forms);
    report("Indonesia", families, forms, measure(families, false, Mode::whole_words),
           measure(families, false, Mode::containment));
    EXPECT_GE(forms.found, 0.95);
    EXPECT_GE(forms.right, 0.95);
}

TEST(BundledFamilies, ArabicFormsAreFoundAndRight) {
    const std::vector<HandFamily> families = read_case_list("arabic_families.txt");
    ASSERT_GE(families.size(), 30u);
    const Share forms = measure(families, true, Mode::forms);
    report("Arab", families, forms, measure(families, true, Mode::whole_words),
           measure(families, true, Mode::containment));
    EXPECT_GE(forms.found, 0.90);
    EXPECT_GE(forms.right, 0.80);
}

} // namespace
} // namespace tavrilo
