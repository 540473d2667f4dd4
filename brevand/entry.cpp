// Brevand's entry functions, bound by the host by name.
extern "C" __attribute__((visibility("default"))) long XTNLVersion() { return 1; }
