/*
 * Holds the virtual machine pointer in an atomic, so threads can read it without a lock.
 */
#include "platform/JavaVm.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<JavaVM_*> s_vm{nullptr};
}  // namespace

void setJavaVM(JavaVM_* vm) {
    s_vm.store(vm);
}

JavaVM_* getJavaVM() {
    return s_vm.load();
}

}  // namespace platform
