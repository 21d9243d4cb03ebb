#pragma once
// A child process started with at most so much address space, where the
// system lets its parent set that.
#include <QProcess>

// Whether LimitAddressSpace can: POSIX sets the limit in the child before it
// runs the program; Windows has no such step for a QProcess.
bool CanLimitAddressSpace();

// Before `process` starts: its program gets at most `bytes` of address space.
void LimitAddressSpace(QProcess& process, qint64 bytes);
