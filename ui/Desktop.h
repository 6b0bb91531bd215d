#pragma once
// What the program brings to the desktop beside its windows: Indonesian texts from the toolkit
// (dates, the calendar, the standard dialogs and buttons) and the program's own window icon.
#include <QString>
#include <string>

// Sets the Indonesian locale as the default, installs the program's translation of the
// toolkit's own strings and gives every window the program's icon. Safe to call more than
// once; needs the application object.
void setUpDesktop();

// The system's reason for a failed file operation in Indonesian, for the common errors (file
// not found, access denied, is a folder, disk full, file too large, read-only file system,
// input/output error); any other reason is returned as the system gave it.
QString indonesianReason(const std::string& reason);
