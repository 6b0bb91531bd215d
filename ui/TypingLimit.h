#pragma once
// An edit's maximum length limits what the user types, not what the program shows: a text the
// program sets (a field read from a file) is shown, printed and stored again whole, even when it
// is longer than the limit. QLineEdit's own maximum length cuts such a text, so it is used only
// as the backstop of the field's capacity, and the typing limit is kept by a validator.
class QLineEdit;

// Typing in `edit` stops at `limit` characters (a text longer than that, set by the program,
// can be shortened but not lengthened); a text set by the program is kept up to `capacity`
// characters, the most the stored field can hold.
void setTypingLimit(QLineEdit* edit, int limit, int capacity);
