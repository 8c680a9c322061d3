#include "verse_data/number_text.h"

// Placeholder until this module is written.
