/*
 * Caps a child process's address space from within the child, before its program is executed.
 */
#include "tests/support/AddressSpaceLimit.h"

#include <sys/resource.h>

bool CanLimitAddressSpace() {
    return true;
}

void LimitAddressSpace(QProcess& process, qint64 bytes) {
    process.setChildProcessModifier([bytes] {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(RLIMIT_AS, &limit);
    });
}
