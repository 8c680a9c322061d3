#include "text_matching/verse_search.h"

// Placeholder until this module is written.
