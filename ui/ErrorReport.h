#pragma once
// Every event handler runs its work through `guarded`: a failure (file I/O, a text that is not a
// number, anything thrown) stops the handler where it failed and goes to the one central
// error report; the program keeps running.
#include <QString>
#include <functional>

// Runs `work`; on an exception reports "`what` gagal" with the reason. Returns true when the
// work finished without an exception.
bool guarded(const QString& what, const std::function<void()>& work);
