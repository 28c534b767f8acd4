// Mesa keeps some memory for the life of the process in its EGL, GL and driver libraries, and
// SDL_Quit unloads them (eglTerminate closes the driver). Once a library is unloaded, the leak
// checker of the sanitizer builds sees that memory as leaked and cannot even name the library it
// came from. Loading the libraries once more with RTLD_NODELETE keeps them mapped until the
// process ends, so their memory stays reachable and is not reported. It changes nothing else:
// SDL and Mesa still open and close them as they like.
#include <dlfcn.h>

namespace {

struct KeepGraphicsLibrariesLoaded {
    KeepGraphicsLibrariesLoaded() {
        static const char* const kLibraries[] = {
            "libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0", "libglapi.so.0",
            // The software driver (llvmpipe) that Mesa loads by path for SDL_VIDEODRIVER=offscreen.
            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
            "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"};
        for (const char* lib : kLibraries) dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
};

const KeepGraphicsLibrariesLoaded keep;

}  // namespace
