// How long a text the input prompt's entry field takes.
#pragma once

#include <QtGlobal>

class QInputDialog;

namespace rt {

// In characters (code points). Beyond this the line edit lays the whole
// text out again on every key press and stops answering at once (a few
// hundredths of a second a key here, ten times that at a million characters).
inline constexpr qsizetype kEntryLimit = 100000;

// Lets the prompt's entry field take any text up to kEntryLimit whole, and
// makes it refuse, with a word under the field, a paste, drop or key press
// that would make its text longer: the text is kept as it was, never cut.
// Call before the default text is set.
void limitEntryLength(QInputDialog& dialog);

}  // namespace rt
