// What the command line asks of the main window, and the start-up pass of the
// online-services worker that lets an automatic run begin.
#include "app/Messagerie.h"
#include "app/SelectionDossiers.h"
#include "app/TForm1.h"
#include "platform/Existence.h"
#include "results/ExportListe.h"

#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string MinusculesAscii(std::string texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return texte;
}

std::string CheminAbsolu(const std::string& chemin) {
    if (!chemin.empty() && chemin.front() == '/')
        return chemin;
    char* courant = ::getcwd(nullptr, 0);
    std::string absolu = courant != nullptr ? std::string(courant) + "/" + chemin : chemin;
    std::free(courant);
    return absolu;
}

} // namespace

void TForm1::LireLigneDeCommande() {
    for (const std::string& argument : m_arguments) {
        if (DossierExiste(argument)) {
            ShellLink1->Ajouter(SelectionDossiers::EntreeAvecSousDossiers(CheminAbsolu(argument)));
            continue;
        }
        if (FormatSelonExtension(argument)) {
            FichierEnregistrement =
                argument.find('/') != std::string::npos ? argument : m_dossierProgramme + argument;
            EnregistrementDemande = true;
        } else if (MinusculesAscii(argument) == "log") {
            JournalDemande = true;
        } else if (MinusculesAscii(argument) == "hidden") {
            m_visible = false;
        } else {
            AfficherMessage(this, QStringLiteral("Invalid parameter :\n") +
                                      QString::fromLocal8Bit(argument.c_str()));
        }
    }
}

// The start-up pass of the online-services worker. In an automatic run it
// makes no update check, and its end starts the search.
void TForm1::DemarrerTacheWeb() {
    m_tacheWeb = QThread::create([this] {
        if (ModeVerification == 0)
            ModeVerification = 2;
    });
    connect(m_tacheWeb, &QThread::finished, this, &TForm1::FinTacheWeb);
    connect(m_tacheWeb, &QThread::finished, m_tacheWeb, &QObject::deleteLater);
    m_tacheWeb->start();
}

void TForm1::ArreterTacheWeb() {
    if (m_tacheWeb == nullptr)
        return;
    disconnect(m_tacheWeb, nullptr, this, nullptr);
    m_tacheWeb = nullptr;
}

void TForm1::FinTacheWeb() {
    if (EtatMiseAJour == 1 || EtatMiseAJour == 4) {
        const bool fermer = EtatMiseAJour == 4;
        EtatMiseAJour = -1;
        if (fermer)
            close();
    }
    m_tacheWeb = nullptr;
    if (EnregistrementDemande && ModeVerification == 2)
        DemarrerRechercheAutomatique();
}
