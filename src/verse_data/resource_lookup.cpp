#include "verse_data/resource_lookup.h"

// Placeholder until this module is written.
