#pragma once

// Loads the windows module from the executable's own folder (never from the
// library search path or the environment) and runs the program through it
// with the whole command line. Returns its exit code; when the module is
// missing or unusable, says so on standard error and returns 1.
[[nodiscard]] int ExecuterAvecFenetres(int argc, char* argv[]);
