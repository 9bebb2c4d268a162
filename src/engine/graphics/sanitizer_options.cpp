// How AddressSanitizer's leak checker must treat the libraries that draw.

#ifdef __SANITIZE_ADDRESS__
// Mesa's software renderer compiles its shaders with LLVM, whose thread-local variables live in blocks that
// the C library allocates as a thread first touches them. To learn where such a block ends, g++ 12's
// sanitizer runtime guesses: a block that starts 16 bytes past a page boundary is taken to follow a header
// of the C library's, and the 16 bytes before it are read as that header. They are the sanitizer's own
// record of the allocation, so the leak checker scans a range of nonsense as the program ends, takes a
// segmentation fault and fails the run. Whether the block lands there depends on everything allocated before
// it, down to the length of the build folder's name. Without the interception the leak checker loses nothing:
// the blocks come from the same heap and are found through the table of them that each thread holds.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
