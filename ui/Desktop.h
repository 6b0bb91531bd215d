#pragma once
// What the program brings to the desktop beside its windows: Indonesian texts from the toolkit
// (dates, the calendar, the standard dialogs and buttons) and the program's own window icon.
#include <QString>
#include <string>

// Sets the Indonesian locale as the default, installs the program's translation of the
// toolkit's own strings and gives every window the program's icon. Safe to call more than
// once; needs the application object.
void setUpDesktop();

// The system's reason for a failed file operation in Indonesian (reasonInIndonesian in the
// core), as the windows show it.
QString indonesianReason(const std::string& reason);
