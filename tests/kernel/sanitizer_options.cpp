// What the sanitizer builds need to run the kernel tests; read by the sanitizers at
// start-up, unused in other builds.

// umockdev's preload library is loaded before AddressSanitizer's runtime.
extern "C" const char* __asan_default_options() {
  return "verify_asan_link_order=0";
}

// umockdev's handler thread and GLib synchronise through GLib's own futex-based locks,
// which ThreadSanitizer cannot see: every access inside them would be reported. The
// preload library's wrappers of file calls hide from it that a descriptor closed on
// one thread is the one opened again on another.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libumockdev.so.0\n"
         "race:libumockdev-preload.so.0\n"
         "race:libglib-2.0.so.0\n";
}
