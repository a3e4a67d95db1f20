/*
 * Keeps the module's count with interlocked calls, so objects on any thread count alike.
 */
#include "shared/ComObject.h"

namespace glimvane {

namespace {
LONG g_lModuleLocks = 0;
}

void LockModule() {
    InterlockedIncrement(&g_lModuleLocks);
}

void UnlockModule() {
    InterlockedDecrement(&g_lModuleLocks);
}

bool IsModuleInUse() {
    return InterlockedCompareExchange(&g_lModuleLocks, 0, 0) != 0;
}

}  // namespace glimvane
