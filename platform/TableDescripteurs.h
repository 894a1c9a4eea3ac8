#pragma once

// Makes room in the process's table of open files for `nombre` descriptors.
// The kernel grows that table on demand, and while other threads share it
// each growth waits for an RCU grace period: tens of milliseconds on a quiet
// machine, for every thread opening a file meanwhile. Grown before the
// threads that open files start, it never grows under them (it never
// shrinks). Best effort: nothing happens past the process's limit.
void AgrandirTableDescripteurs(int nombre);
