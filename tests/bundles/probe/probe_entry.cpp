// A plug-in that exists only for the tests: it carries the foundation and exports the entry
// functions, so the loader and the per-bundle statics can be checked on a real bundle.
extern "C" __attribute__((visibility("default"))) long XTNLVersion() { return 1; }
