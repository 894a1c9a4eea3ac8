#pragma once

#include "online/CycleMiseAJour.h"
#include "online/DialogueMiseAJour.h"
#include "online/ReglagesEnLigne.h"
#include "online/ReponseMiseAJour.h"
#include "online/RequetesEnLigne.h"

#include <string>

// Names of the update files in the program folder.
inline constexpr const char* kNomExecutable = "Pairfind";
inline constexpr const char* kNouvelExecutable = "Pairfind.new";
inline constexpr const char* kSignatureNouvelExecutable = "Pairfind.new.sig";

// What the update worker works with; it keeps nothing else.
struct ContexteMiseAJour {
    ReglagesEnLigne Reglages;
    IdentiteProgramme Identite;
    std::string VersionTexte;
    // Ends with "/".
    std::string DossierProgramme;
    // The running executable's file name: a download never writes it.
    std::string NomExecutable = kNomExecutable;
    // A copy installed where its user cannot write is told about a newer
    // version but downloads nothing: its package manager updates it.
    bool DossierModifiable = true;
    // The message shown then, after the version lines.
    std::string MessageLectureSeule;
    CycleMiseAJour* Cycle = nullptr;
    DialogueMiseAJour* Dialogue = nullptr;
    // True once the worker is being stopped.
    ArretHttp Arret;
};

// The body of the online-services worker: the start-up pass makes no check
// in an automatic run; then the update check.
void CorpsTWeb(const ContexteMiseAJour& contexte, bool enregistrementDemande);

// Asks the update server, then the fallback server when the first answer is
// not one, whether a newer version exists; offers it, and downloads it when
// accepted or mandatory.
void VerifierMiseAJour(const ContexteMiseAJour& contexte);

// Fetches the files of the answer's download list into the program folder.
// Nothing is kept unless every file arrived and a new executable carries the
// publisher's signature.
void TelechargerMiseAJour(const ContexteMiseAJour& contexte, const ReponseMiseAJour& reponse);
