/*
 * Makes the normal forms of a load's verses, and the word families of their tokens, when they are
 * first asked for, and shares them among all who search the same list of records. verse_forms_of()
 * looks the list up in one registry and returns a pointer that owns both the forms and the
 * records. Each column has its own once_flag, so threads that need it together wait while one of
 * them makes it. A family column is built from the matching form column, which is made first if
 * need be.
 */
#include "search/verse_forms.h"

#include "text_matching/normal_forms.h"

#include <map>

namespace tavrilo {

namespace {

// Takes the form from `given` where it has one for every record, else makes it.
template <typename Normalise>
void make_column(const RecordList& records, VerseFormColumn& column, VerseForms::FormSource& given,
                 Normalise normalise) {
    if (given) {
        std::optional<VerseFormColumn> made = given();
        given = nullptr;
        // Columns are indexed by record number, so one of another size is not used and the forms
        // are made from the records. The source is already cleared by then, as it is called once
        // whatever it gives.
        if (made && made->size() == records.size()) {
            column = std::move(*made);
            return;
        }
    }
    std::string form;
    for (const AyaRecord& record : records) {
        normalise(record, form);
        column.append(form);
    }
}

// The forms of each list of records that is alive, found by the list's
// ownership: a list freed and another allocated at its address are never
// taken for one another while an entry watches the first.
struct FormsRegistry {
    std::mutex lock;
    std::map<std::weak_ptr<const RecordList>, std::shared_ptr<const VerseForms>,
             std::owner_less<std::weak_ptr<const RecordList>>>
        forms;
};

FormsRegistry& registry() {
    static FormsRegistry instance;
    return instance;
}

// The family of each token of each form of `forms` (tokens joined by one
// space, read as the word-forms count reads them).
void make_family_column(const VerseFormColumn& forms, std::size_t verses,
                        const SideFamilies& families, VerseFamilyColumn& column) {
    std::vector<FamilyId> tokens;
    for (std::size_t i = 0; i < verses; ++i) {
        const std::string_view form = forms.at(i);
        tokens.clear();
        std::size_t start = 0;
        // An empty token keeps its place as NO_FAMILY: "a", two spaces and "b" give three entries,
        // while a single space at the end adds none. An empty form has no tokens, yet append still
        // records its end, so verse numbers stay in step.
        while (start < form.size()) {
            std::size_t end = form.find(' ', start);
            if (end == std::string_view::npos) {
                end = form.size();
            }
            const std::string_view token = form.substr(start, end - start);
            tokens.push_back(token.empty() ? NO_FAMILY : families.family_of_token(token));
            start = end + 1;
        }
        column.append(tokens);
    }
}

} // namespace

VerseForms::FamilyColumns&
VerseForms::family_columns(const std::shared_ptr<const WordFamilies>& families) const {
    // Declared before the guard and therefore destroyed after it, so that expired columns are
    // freed once the lock has been released.
    std::vector<std::shared_ptr<FamilyColumns>> released;
    const std::lock_guard guard(family_lock);
    for (auto entry = family_columns_by_families.begin();
         entry != family_columns_by_families.end();) {
        if (entry->first.expired()) {
            released.push_back(std::move(entry->second));
            entry = family_columns_by_families.erase(entry);
        } else {
            ++entry;
        }
    }
    // The reference is used after the lock is given back; the caller's hold on families keeps this
    // entry from expiring meanwhile.
    std::shared_ptr<FamilyColumns>& found = family_columns_by_families[families];
    if (!found) {
        found = std::make_shared<FamilyColumns>();
    }
    return *found;
}

const VerseFamilyColumn&
VerseForms::arabic_families(const std::shared_ptr<const WordFamilies>& families,
                            bool ignore_marks) const {
    FamilyColumns& columns = family_columns(families);
    LazyFamilyColumn& lazy =
        ignore_marks ? columns.arabic_without_marks : columns.arabic_with_marks;
    // Runs outside family_lock, so a long build does not hold up lookups for other families. The
    // call to arabic() inside goes through a different once_flag, so nesting the two does not
    // deadlock.
    std::call_once(lazy.made, [&] {
        make_family_column(arabic(ignore_marks), records.size(), families->arabic(), lazy.column);
    });
    return lazy.column;
}

const VerseFamilyColumn&
VerseForms::indonesian_families(const std::shared_ptr<const WordFamilies>& families) const {
    FamilyColumns& columns = family_columns(families);
    std::call_once(columns.translation.made, [&] {
        make_family_column(indonesian(), records.size(), families->indonesian(),
                           columns.translation.column);
    });
    return columns.translation.column;
}

VerseForms::VerseForms(const RecordList& records, Given given)
    : records(records) {
    arabic_without_marks.given = std::move(given.arabic_without_marks);
    arabic_with_marks.given = std::move(given.arabic_with_marks);
    translation.given = std::move(given.indonesian);
}

const VerseFormColumn& VerseForms::arabic(bool ignore_marks) const {
    // Once the flag is set the column no longer changes, so several threads can read it through
    // the returned reference without a lock.
    LazyColumn& lazy = ignore_marks ? arabic_without_marks : arabic_with_marks;
    std::call_once(lazy.made, [&] {
        make_column(records, lazy.column, lazy.given,
                    [ignore_marks](const AyaRecord& record, std::string& out) {
                        normalize_arabic_into(record.arabic, ignore_marks, out);
                    });
    });
    return lazy.column;
}

const VerseFormColumn& VerseForms::indonesian() const {
    std::call_once(translation.made, [&] {
        make_column(records, translation.column, translation.given,
                    [](const AyaRecord& record, std::string& out) {
                        normalize_indonesian_into(record.translation, out);
                    });
    });
    return translation.column;
}

namespace {

// The registry's forms of `records`, made by `make` when they have none yet.
template <typename Make>
std::shared_ptr<const VerseForms> registered_forms(const SharedRecords& records, Make make) {
    FormsRegistry& forms_registry = registry();
    std::shared_ptr<const VerseForms> forms;
    std::vector<std::shared_ptr<const VerseForms>> released;
    {
        const std::lock_guard guard(forms_registry.lock);
        // The forms of lists nobody holds any more go with them; they are
        // freed after the lock is given back.
        for (auto entry = forms_registry.forms.begin(); entry != forms_registry.forms.end();) {
            if (entry->first.expired()) {
                released.push_back(std::move(entry->second));
                entry = forms_registry.forms.erase(entry);
            } else {
                ++entry;
            }
        }
        std::shared_ptr<const VerseForms>& found = forms_registry.forms[records];
        if (!found) {
            // Runs under the registry's lock, so two threads with the same records get one object.
            // The work is short: the constructor stores a reference and any sources, and no column
            // is made yet.
            found = make();
        }
        forms = found;
    }
    // Holding the forms holds the records they read.
    struct Held {
        SharedRecords records;
        std::shared_ptr<const VerseForms> forms;
    };
    // The registry keeps the forms without the records: if it held this pair, the list's weak key
    // would never expire. The returned pointer addresses the forms but shares ownership of the
    // pair.
    auto held = std::make_shared<const Held>(Held{records, std::move(forms)});
    return {held, held->forms.get()};
}

} // namespace

std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records) {
    return registered_forms(records, [&] { return std::make_shared<const VerseForms>(*records); });
}

std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records,
                                                 VerseForms::Given given) {
    // If the list already has forms, the lambda is not called and given is dropped unused. It runs
    // at most once per call, which is what lets it move from given.
    return registered_forms(
        records, [&] { return std::make_shared<const VerseForms>(*records, std::move(given)); });
}

} // namespace tavrilo
