/*
 * Reports that no limit can be set and sets none.
 */
#include "tests/support/AddressSpaceLimit.h"

bool CanLimitAddressSpace() {
    return false;
}

void LimitAddressSpace(QProcess&, qint64) {}
