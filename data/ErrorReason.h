#pragma once
// The reason of a failed file operation in words the user reads (Indonesian).
#include <string>

// `reason` as FileError carries it: the system's text for an error number (strerror), possibly
// with words around it, or one of this program's own reasons. Each system text inside it is
// replaced by its Indonesian wording; a system text without one becomes "Kesalahan sistem"
// with the original text in parentheses, so nothing is lost. The program's own reasons are
// Indonesian already and come back unchanged.
std::string reasonInIndonesian(const std::string& reason);
