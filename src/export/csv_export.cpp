#include "export/csv_export.h"

// Placeholder until this module is written.
