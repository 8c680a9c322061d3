/*
 * Sorts the indices of the hits by one key and leaves the hits themselves where they are. Hits
 * with equal keys keep their order in the list, whichever the direction. Translations are compared
 * through keys prepared beforehand by the Indonesian collation rules.
 */
#include "search/hit_order.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <unicode/coll.h>
#include <unicode/sortkey.h>
#include <unicode/unistr.h>

namespace tavrilo {

namespace {

// The translations' collation keys, made once per sort: comparing keys is a
// byte comparison, where the collator would walk both texts each time.
std::vector<std::string> translation_keys(const HitList& hits) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale("id"), status));
    std::vector<std::string> keys;
    keys.reserve(hits.size());
    for (const SearchHit& hit : hits) {
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(hit.record->translation);
        // The collator may be null after a failure, so this comes before its first use. The status
        // does not change within the loop, so the keys are either all sort keys or all plain text,
        // never a mixture that could not be compared.
        if (U_FAILURE(status)) {
            // No collation data: the code point order of the UTF-8 text.
            keys.push_back(hit.record->translation);
            continue;
        }
        // The first call only measures: it gives the length of the key with its closing zero byte,
        // and the second fills a string of just that size.
        const int32_t length = collator->getSortKey(text, nullptr, 0);
        std::string key(static_cast<std::size_t>(length), '\0');
        collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

bool starts_descending(HitOrderKey key) {
    return key == HitOrderKey::arabic_count || key == HitOrderKey::indonesia_count;
}

std::vector<std::size_t> hit_order(const HitList& hits, HitOrderKey key, bool descending) {
    std::vector<std::size_t> order(hits.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto by = [&](auto value_of) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
            // Descending swaps the operands instead of reversing the sorted result, which would
            // turn ties around: counts 2, 5, 2 give the order 1, 0, 2, not 1, 2, 0.
            return descending ? value_of(right) < value_of(left) : value_of(left) < value_of(right);
        });
    };
    switch (key) {
    case HitOrderKey::position:
        // The indices already stand in list order and have no ties, so a reversal is enough.
        if (descending) {
            std::reverse(order.begin(), order.end());
        }
        break;
    case HitOrderKey::sura:
        by([&](std::size_t at) { return hits[at].record->sura_index; });
        break;
    case HitOrderKey::aya:
        by([&](std::size_t at) { return hits[at].record->aya_index; });
        break;
    case HitOrderKey::arabic_count:
        by([&](std::size_t at) { return hits[at].arabic_count; });
        break;
    case HitOrderKey::indonesia_count:
        by([&](std::size_t at) { return hits[at].indonesia_count; });
        break;
    case HitOrderKey::translation: {
        // The sort reads these keys by reference, so they must outlive it; the return type spelled
        // out below keeps each comparison from copying two strings.
        const std::vector<std::string> keys = translation_keys(hits);
        by([&](std::size_t at) -> const std::string& { return keys[at]; });
        break;
    }
    }
    return order;
}

} // namespace tavrilo
