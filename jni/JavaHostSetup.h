#pragma once

// What the engine's Java side gives the library on a phone before its renderer's first
// initialisation. Taken only when the library runs in a Java virtual machine (the Java side is the
// JNI backend); the desktop runner and the tests set these up themselves and keep them.
class JavaHostSetup {
public:
    static constexpr const char* ENGINE_HELPER_CLASS_NAME = "com/varnholde/brindlecaskorn/EngineHelper";
    static constexpr const char* GET_RESOURCE_PATH_METHOD_NAME = "getResourcePath";
    static constexpr const char* GET_WRITABLE_PATH_METHOD_NAME = "getWritablePath";
    static constexpr const char* PATH_METHOD_SIGNATURE = "()Ljava/lang/String;";

    // In a virtual machine: the resource pack's folder and the writable folder as EngineHelper
    // answers them (an empty or missing answer keeps the engine's default), a surface of the given
    // size to draw on (an offscreen picture stands in for the GL surface) and the SDL_mixer sound
    // device. Nothing otherwise.
    static void prepare(int width, int height);
};
