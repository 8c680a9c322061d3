#include "text_matching/normal_forms.h"

// Placeholder until this module is written.
