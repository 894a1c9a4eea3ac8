#pragma once

#include <string>
#include <vector>

// The automatic run on a machine with no display: no window, no widget, not
// even the GUI part of Qt. The settings give the criteria, the search runs in
// a plain event loop, the report file and the list are written, and every
// message goes to standard error.

// No display to show a window on: neither DISPLAY nor WAYLAND_DISPLAY, or
// QT_QPA_PLATFORM asks for the offscreen platform.
[[nodiscard]] bool AucunAffichage();

// The command line names a result file: the run is automatic.
[[nodiscard]] bool RechercheAutomatiqueDemandee(const std::vector<std::string>& arguments,
                                                const std::string& dossierProgramme);

// The whole automatic run, from the command line to the written files. An
// argument that means nothing is reported and nothing is searched or
// written: nobody would see which folders were searched instead. SIGINT and
// SIGTERM cancel the search as the cancel button does (the report says so
// and the list holds what was found); a second signal ends the process at
// once. A QCoreApplication must exist.
void ExecuterSansFenetre(const std::vector<std::string>& arguments,
                         const std::string& dossierProgramme);
