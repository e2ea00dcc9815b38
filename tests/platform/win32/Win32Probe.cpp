// Loaded by the library tests through LoadLibraryA("Win32Probe.dll").
extern "C" __attribute__((visibility("default"))) int Win32ProbeAnswer() { return 42; }
