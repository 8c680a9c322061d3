#include "verse_data/quran_xml.h"

// Placeholder until this module is written.
