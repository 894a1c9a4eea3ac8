#pragma once

#include <string>
#include <vector>

// The report asked for with "log": the result file's name followed by
// ".log.txt", "report.log.txt" in the working folder without one.
[[nodiscard]] std::string FichierJournal(const std::string& fichierEnregistrement);

// The files written over when a search asked for by the command line ends:
// the result file when one was named, and the report with "log". The
// search leaves them out, or its list would call them copies of files they
// no longer match.
[[nodiscard]] std::vector<std::string> FichiersRemplaces(const std::string& fichierEnregistrement,
                                                         bool enregistrement, bool journal);
