#include "search/verse_forms.h"

#include "text_matching/normal_forms.h"

#include <map>

namespace tavrilo {

namespace {

template <typename Normalise>
void make_column(const RecordList& records, VerseFormColumn& column, Normalise normalise) {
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

} // namespace

const VerseFormColumn& VerseForms::arabic(bool ignore_marks) const {
    LazyColumn& lazy = ignore_marks ? arabic_without_marks : arabic_with_marks;
    std::call_once(lazy.made, [&] {
        make_column(records, lazy.column,
                    [ignore_marks](const AyaRecord& record, std::string& out) {
                        normalize_arabic_into(record.arabic, ignore_marks, out);
                    });
    });
    return lazy.column;
}

const VerseFormColumn& VerseForms::indonesian() const {
    std::call_once(translation.made, [&] {
        make_column(records, translation.column, [](const AyaRecord& record, std::string& out) {
            normalize_indonesian_into(record.translation, out);
        });
    });
    return translation.column;
}

std::shared_ptr<const VerseForms> verse_forms_of(const SharedRecords& records) {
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
            found = std::make_shared<const VerseForms>(*records);
        }
        forms = found;
    }
    // Holding the forms holds the records they read.
    struct Held {
        SharedRecords records;
        std::shared_ptr<const VerseForms> forms;
    };
    auto held = std::make_shared<const Held>(Held{records, std::move(forms)});
    return {held, held->forms.get()};
}

} // namespace tavrilo
