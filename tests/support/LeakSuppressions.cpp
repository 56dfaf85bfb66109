// fontconfig keeps its current configuration and the application fonts added to it until the process
// ends; LeakSanitizer would report them in every test that registers a font.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
