#include "text_matching/whitespace.h"

// Placeholder until this module is written.
