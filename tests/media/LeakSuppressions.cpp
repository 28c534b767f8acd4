// Points the leak checker of the sanitizer builds at tests/lsan.supp (leaks inside system
// libraries only). LSAN_OPTIONS in the environment still comes on top of it.
extern "C" const char* __lsan_default_options() { return "suppressions=" LG_LSAN_SUPPRESSIONS; }
