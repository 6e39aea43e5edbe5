// Linked into the tests that draw through the GL driver: the driver's worker threads make the leak
// checker fail at random, and the driver keeps its own allocations until the process ends. The
// address checks stay on. (The leak checker is on by default everywhere else.)
extern "C" const char* __asan_default_options();                             // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; } // NOLINT(bugprone-reserved-identifier)
