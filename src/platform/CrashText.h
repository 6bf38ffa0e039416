#pragma once

#include <QString>

#include <ucontext.h>

/// The line that reports a crash, with both addresses in decimal.
QString getCrashText(quint64 instructionPointer, quint64 framePointer);

/// The same from the processor context that a signal handler is given. It allocates memory, so it is a last effort in
/// a process that is lost anyway. On a processor other than x86 and ARM64 both addresses are 0.
QString getCrashText(const ucontext_t& context);
