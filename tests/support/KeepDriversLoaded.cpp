// The graphics driver keeps a few blocks in globals of its own. Unloading it would drop the only
// pointers to them, and the leak sanitizer would blame the test, so tests unload nothing.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
