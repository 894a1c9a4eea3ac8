/*
 * Runs the update check and the download on the online-services worker. CorpsTWeb decides whether
 * a pass checks at all, VerifierMiseAJour asks the servers and offers the version, and
 * TelechargerMiseAJour writes the listed files into the program folder, deleting what it wrote
 * when any step fails. Each step works through the shared CycleMiseAJour and the dialogue in the
 * context, and polls the stop function so a stopping worker shows no box.
 */
#include "online/MiseAJour.h"

#include "common/Messages.h"
#include "platform/SignatureEd25519.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Arrete(const ContexteMiseAJour& contexte) {
    return contexte.Arret && contexte.Arret();
}

// A failed request is split like an empty body, so it meets the same size and marker tests as a
// malformed answer.
ReponseMiseAJour Demander(const ContexteMiseAJour& contexte, const std::string& url) {
    const auto texte = ObtenirTexte(url, contexte.Reglages.DelaisRequete, contexte.Arret);
    return DecouperReponseMiseAJour(texte.value_or(std::string()));
}

// The fallback is asked only when the first answer lacks the marker or has fewer than four fields.
// If the fallback request fails, the first answer is kept; if it returns any body, that body is
// used, usable or not.
ReponseMiseAJour InterrogerServeurs(const ContexteMiseAJour& contexte) {
    auto reponse =
        Demander(contexte, UrlMiseAJour(contexte.Reglages.ServeurMiseAJour, contexte.Identite));
    if (!SecoursNecessaire(reponse) || Arrete(contexte)) {
        return reponse;
    }
    const auto texte = ObtenirTexte(
        UrlMiseAJourSecours(contexte.Reglages.ServeurSecours, contexte.Identite.VersionNumero),
        contexte.Reglages.DelaisRequete, contexte.Arret);
    return texte ? DecouperReponseMiseAJour(*texte) : reponse;
}

// Only a check started this way shows a message when the answer is unusable or no newer version
// exists.
bool Manuelle(const ContexteMiseAJour& contexte) {
    return contexte.Cycle->ModeVerification == CycleMiseAJour::ModeManuel;
}

// A name the download may write: a plain name, and none of the files that
// decide what the program runs or where it goes for updates.
bool NomAccepte(const ContexteMiseAJour& contexte, const std::string& nom) {
    // The running executable's own name is refused, while "Pairfind.new" passes, so a download can
    // bring a new executable without writing over the one in use.
    return NomFichierSimple(nom) && nom != contexte.NomExecutable && nom != "Option.ini";
}

// CibleImpossible means the file could not be created, so nothing under that name was written by
// this download.
enum class Reception { Recue, Echec, CibleImpossible };

// The target is created anew, never through a link left under its name.
Reception Recevoir(const ContexteMiseAJour& contexte, const FichierATelecharger& fichier,
                   const std::string& cible) {
    std::error_code ignoree;
    // Clearing the name first lets O_EXCL succeed; with O_NOFOLLOW, anything that reappears there,
    // link or file, makes open fail instead of being written through.
    fs::remove(cible, ignoree);
    const int descripteur =
        ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descripteur < 0) {
        return Reception::CibleImpossible;
    }
    const bool recue = ObtenirVersFichier(fichier.Url, descripteur,
                                          contexte.Reglages.DelaisTelechargement, contexte.Arret);
    const bool fermee = ::close(descripteur) == 0;
    return recue && fermee ? Reception::Recue : Reception::Echec;
}

void Supprimer(const std::vector<std::string>& chemins) {
    std::error_code ignoree;
    for (const auto& chemin : chemins) {
        fs::remove(chemin, ignoree);
    }
}

// The signature is checked only when this download wrote the new executable, against the signature
// file beside it; a download without that file passes.
bool ExecutableSigne(const ContexteMiseAJour& contexte, const std::vector<std::string>& recus) {
    const std::string executable = contexte.DossierProgramme + kNouvelExecutable;
    for (const auto& chemin : recus) {
        if (chemin == executable) {
            return SignatureValide(executable,
                                   contexte.DossierProgramme + kSignatureNouvelExecutable,
                                   contexte.Reglages.ClePublique);
        }
    }
    return true;
}

// Deletes every file written so far, skips the message while stopping, and asks the window to
// close when the cycle's AbandonTelechargement returns true.
void Abandonner(const ContexteMiseAJour& contexte, const std::vector<std::string>& recus,
                bool informer) {
    Supprimer(recus);
    if (informer && !Arrete(contexte)) {
        contexte.Dialogue->Informer(Message(409));
    }
    if (contexte.Cycle->AbandonTelechargement()) {
        contexte.Dialogue->DemanderFermeture();
    }
}

// The cycle decides whether to close at once, keep running or ask; an asked answer goes back to
// the cycle, which says whether to close.
void ProposerRelance(const ContexteMiseAJour& contexte) {
    switch (contexte.Cycle->FinTelechargement()) {
    case CycleMiseAJour::Suite::Fermer:
        contexte.Dialogue->DemanderFermeture();
        break;
    case CycleMiseAJour::Suite::Garder:
        break;
    case CycleMiseAJour::Suite::Demander: {
        const bool relancer =
            contexte.Dialogue->Demander(Message(407), Message(407) + ".\n\n" + Message(408));
        if (contexte.Cycle->Reponse(relancer)) {
            contexte.Dialogue->DemanderFermeture();
        }
        break;
    }
    }
}

} // namespace

void CorpsTWeb(const ContexteMiseAJour& contexte, bool enregistrementDemande) {
    int creation = CycleMiseAJour::ModeCreation;
    // The swap succeeds only while the mode is still ModeCreation. A first pass with
    // enregistrementDemande true turns it to ModeDemarrage and returns; a later call finds
    // ModeDemarrage, the swap fails, and the check runs.
    if (contexte.Cycle->ModeVerification.compare_exchange_strong(creation,
                                                                 CycleMiseAJour::ModeDemarrage) &&
        enregistrementDemande) {
        return;
    }
    VerifierMiseAJour(contexte);
}

void VerifierMiseAJour(const ContexteMiseAJour& contexte) {
    const auto reponse = InterrogerServeurs(contexte);
    if (Arrete(contexte)) {
        return;
    }
    // An automatic check ends here silently.
    if (!ReponseUtilisable(reponse)) {
        if (Manuelle(contexte)) {
            contexte.Dialogue->Informer(Message(405));
        }
        return;
    }
    // A version field that is not a whole number reads as 0, so it counts as no newer version for
    // any positive running version.
    if (VersionOfferte(reponse) <= contexte.Identite.VersionNumero) {
        contexte.Cycle->AucuneNouvelleVersion();
        if (Manuelle(contexte)) {
            contexte.Dialogue->Informer(Message(404));
        }
        return;
    }
    contexte.Cycle->MiseAJourObligatoire = MiseAJourObligatoire(reponse);
    if (!contexte.DossierModifiable) {
        contexte.Dialogue->Informer(AnnonceMiseAJour(reponse, contexte.VersionTexte) +
                                    contexte.MessageLectureSeule);
        return;
    }
    if (!contexte.Cycle->MiseAJourObligatoire &&
        !contexte.Dialogue->Demander(Message(400),
                                     QuestionMiseAJour(reponse, contexte.VersionTexte))) {
        return;
    }
    TelechargerMiseAJour(contexte, reponse);
}

void TelechargerMiseAJour(const ContexteMiseAJour& contexte, const ReponseMiseAJour& reponse) {
    contexte.Cycle->DebutTelechargement();
    std::vector<std::string> recus;
    // Each name is checked before anything is written under it, so a bad entry stops the download
    // with the earlier files deleted.
    for (const auto& fichier : ListeTelechargement(reponse)) {
        if (!NomAccepte(contexte, fichier.Nom)) {
            Abandonner(contexte, recus, true);
            return;
        }
        const std::string cible = contexte.DossierProgramme + fichier.Nom;
        const Reception reception = Recevoir(contexte, fichier, cible);
        if (reception == Reception::CibleImpossible) {
            // The end of the worker returns the state to "no update".
            Supprimer(recus);
            return;
        }
        // The partly written file is recorded before the failure test, so Abandonner deletes it
        // too.
        recus.push_back(cible);
        if (reception == Reception::Echec) {
            Abandonner(contexte, recus, true);
            return;
        }
    }
    if (!ExecutableSigne(contexte, recus)) {
        Abandonner(contexte, recus, true);
        return;
    }
    ProposerRelance(contexte);
}
