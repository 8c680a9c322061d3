/*
 * Tallies the distinct tokens that a query's family matches cover, verse by verse, each with the
 * stored spellings it was cut from. Each verse goes through add_verse once, as its counter tells
 * the verses apart; every side with a non-empty query is traced to its normal form, matched there,
 * and mapped back to the source bytes. The forms are sorted and their spellings chosen only when
 * asked for, from tallies that stay unchanged, so more verses may follow.
 */
#include "word_forms/found_forms.h"

#include "base/utf8_reading.h"
#include "text_matching/arabic_spelling_rules.h"
#include "text_matching/traced_forms.h"
#include "word_forms/family_count.h"

#include <algorithm>
#include <unicode/uchar.h>

namespace tavrilo {

namespace {

// The end of the stored spelling of a token that ends at `end` in the
// source: the marks written on its last letter belong to it (the normal
// form drops them, ٱلصَّلَوٰةَ ends in a fatha), the pause signs above it
// do not.
std::size_t end_with_marks(std::string_view source, std::size_t end) {
    while (end < source.size()) {
        // Decoding advances a copy, so a code point that is refused stays outside the returned
        // end.
        std::size_t next = end;
        const char32_t c = detail::next_code_point(source, next);
        const bool pause =
            std::find(spelling_rules::PAUSE_SIGNS.begin(), spelling_rules::PAUSE_SIGNS.end(), c) !=
            spelling_rules::PAUSE_SIGNS.end();
        if (pause || u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK) {
            break;
        }
        end = next;
    }
    return end;
}

} // namespace

// The queries are copied, but `families` is held by reference and must outlive the tally.
FoundFormTally::FoundFormTally(const WordFamilies& families, std::span<const FamilyId> arabic,
                               std::span<const FamilyId> indonesian)
    : families_(families)
    , arabic_(arabic.begin(), arabic.end())
    , indonesian_(indonesian.begin(), indonesian.end()) {}

void FoundFormTally::add_verse(const AyaRecord& record) {
    // Raised before counting, so the first verse is 1 and a new tally's last_verse of 0 equals no
    // verse.
    ++verse_;
    if (!arabic_.empty()) {
        add_side(record.arabic, true);
    }
    if (!indonesian_.empty()) {
        add_side(record.translation, false);
    }
}

void FoundFormTally::add_side(std::string_view text, bool arabic) {
    const TracedForm traced = arabic ? trace_arabic(text, true) : trace_indonesian(text);
    const SideFamilies& side = arabic ? families_.arabic() : families_.indonesian();
    const std::vector<FamilyId>& query = arabic ? arabic_ : indonesian_;
    // Matches may overlap, and a token is counted once for each: a query {A, A} over three tokens
    // of A matches twice and adds 4 occurrences.
    for (const BytePlace& place : family_places(traced.text, query, side)) {
        // Each token the match covers is one occurrence of its form.
        std::size_t start = place.start;
        while (start < place.end) {
            std::size_t end = traced.text.find(' ', start);
            end = std::min(end == std::string::npos ? traced.text.size() : end, place.end);
            const std::string token = traced.text.substr(start, end - start);
            // The side's letter keeps a token spelled alike on both sides in two tallies.
            std::string key(1, arabic ? 'a' : 'i');
            key += token;
            // The index stored is the one the push_back below fills; an index, unlike a pointer,
            // survives the vector's growth.
            auto [at, added] = index_.try_emplace(std::move(key), tallies_.size());
            if (added) {
                Tally tally;
                tally.form.arabic = arabic;
                tally.form.token = token;
                tally.first = tallies_.size();
                tallies_.push_back(std::move(tally));
            }
            Tally& tally = tallies_[at->second];
            ++tally.form.occurrences;
            if (tally.last_verse != verse_) {
                tally.last_verse = verse_;
                ++tally.form.verses;
            }
            // Origins go by byte of the normal form; `end` is exclusive and may equal the text's
            // size, hence end - 1.
            const std::size_t source_begin = traced.origins[start].begin;
            std::size_t source_end = traced.origins[end - 1].end;
            if (arabic) {
                source_end = end_with_marks(text, source_end);
            }
            // A new spelling starts at count 0 with the map's size before insertion as its order;
            // a known one keeps both.
            auto& spelling =
                tally.spellings
                    .try_emplace(std::string(text.substr(source_begin, source_end - source_begin)),
                                 0, tally.spellings.size())
                    .first->second;
            ++spelling.first;
            start = end + 1;
        }
    }
}

std::vector<FoundForm> FoundFormTally::forms() const {
    std::vector<const Tally*> order;
    order.reserve(tallies_.size());
    for (const Tally& tally : tallies_) {
        order.push_back(&tally);
    }
    std::sort(order.begin(), order.end(), [](const Tally* a, const Tally* b) {
        if (a->form.occurrences != b->form.occurrences) {
            return a->form.occurrences > b->form.occurrences;
        }
        if (a->form.verses != b->form.verses) {
            return a->form.verses > b->form.verses;
        }
        // `first` is unique to each tally, so ties cannot leave the order to the unstable sort.
        return a->first < b->first;
    });
    std::vector<FoundForm> forms;
    forms.reserve(order.size());
    for (const Tally* tally : order) {
        FoundForm form = tally->form;
        // The commonest stored spelling; of those as common, the first met.
        const std::pair<const std::string, std::pair<std::size_t, std::size_t>>* best = nullptr;
        // The map iterates in no fixed order; the order number settles ties, so counts of 2 and 2
        // give the spelling numbered 0 over 1.
        for (const auto& entry : tally->spellings) {
            if (best == nullptr || entry.second.first > best->second.first ||
                (entry.second.first == best->second.first &&
                 entry.second.second < best->second.second)) {
                best = &entry;
            }
        }
        form.spelling = best == nullptr ? form.token : best->first;
        forms.push_back(std::move(form));
    }
    return forms;
}

} // namespace tavrilo
