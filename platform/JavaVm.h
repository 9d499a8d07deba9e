#pragma once

struct JavaVM_;  // jni.h's JavaVM

namespace platform {

// The Java virtual machine the library was loaded into, kept by JNI_OnLoad for the JNI backend.
// Null on the desktop, where no virtual machine exists.
void setJavaVM(JavaVM_* vm);
JavaVM_* getJavaVM();

}  // namespace platform
