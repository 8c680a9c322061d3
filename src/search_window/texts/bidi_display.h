#pragma once

#include <QString>

namespace tavrilo {

// The statistics line as its label shows it. The query between the quotes
// of "Hasil \"{query}\": ..." is set apart as a bidirectional isolate
// (U+2068 ... U+2069), with its line breaks shown as spaces: otherwise an
// Arabic query pulls the quote and the count after it into its own
// right-to-left run and the line reads "Hasil "48 :"<query> ayat cocok".
// A query without right-to-left letters or line breaks, and any other text,
// is shown as it is; the state always keeps the exact text.
[[nodiscard]] QString statistics_for_display(const QString& line);

} // namespace tavrilo
