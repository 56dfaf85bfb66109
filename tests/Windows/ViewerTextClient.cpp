// The in-memory client of the server's tests, which the viewer's clicks type into; one program is built per
// test folder, so its source is compiled here once more.
#include "Server/TestTextClient.cpp"  // NOLINT(bugprone-suspicious-include)
