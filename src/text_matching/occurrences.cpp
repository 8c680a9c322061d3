#include "text_matching/occurrences.h"

// Placeholder until this module is written.
