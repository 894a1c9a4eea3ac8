#pragma once

// The windows live in a module of their own, installed beside the
// executable: Qt Widgets and Gui, curl and OpenSSL are loaded only by a run
// that may show a window, never by an unattended run without display. The
// executable finds this one function in the module and hands it the whole
// command line; it returns the exit code.
extern "C" int PairfindExecuterAvecFenetres(int argc, char* argv[]);

// The type the executable looks the function up as.
using PointEntreeFenetres = decltype(&PairfindExecuterAvecFenetres);
