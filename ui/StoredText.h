#pragma once
// A field read from a file keeps its stored bytes while the person leaves it alone: the edit
// shows the bytes as text (a byte sequence that is not valid UTF-8, as an older file can hold
// in a name cut inside a character, shows replacement characters), and a later save writes
// the stored bytes again, byte for byte, unless the person changed the text.
#include <string>

class QComboBox;
class QLineEdit;

// Shows `bytes` in `edit` and remembers them as the field's stored bytes.
void setStoredText(QLineEdit* edit, const std::string& bytes);
// The same for the text of an editable combo box.
void setStoredText(QComboBox* box, const std::string& bytes);
// Empties `edit` and forgets its stored bytes.
void clearStoredText(QLineEdit* edit);
// What a save writes for `edit`: the stored bytes while the edit still shows them, otherwise
// the edit's text in UTF-8.
std::string storedOrTyped(const QLineEdit* edit);
std::string storedOrTyped(const QComboBox* box);
