// fontconfig keeps its current configuration and the application fonts added to it until the process
// ends; LeakSanitizer would report them in every test that registers a font. OpenSSL keeps state per
// thread that it frees when the thread ends, which for the dictionary loader's thread can come after
// OpenSSL's own clean-up at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcrypto.so\n"; }

// The table of suppressions used would otherwise end the standard error of every death test's child.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
