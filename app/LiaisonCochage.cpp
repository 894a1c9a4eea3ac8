#include "app/LiaisonCochage.h"

#include "app/Messagerie.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/TForm5.h"
#include "checking/TForm4.h"
#include "common/FichierIni.h"

// Builds the mass-checking dialog over the session's result list and loads its words from the
// options file. Its three progress signals are forwarded to the shared progress window Form5,
// which the start signal creates.
TForm4* CreerForm4(TForm1& fenetre) {
    auto* form4 = new TForm4(fenetre.Session().Liste(), &fenetre);
    form4->ChargerTextes(TextesCochage::Lire(FichierIni(fenetre.FichierOptions())));
    // The main window is the connection context, so the lambdas run on its thread and are
    // disconnected when it is destroyed.
    QObject::connect(form4, &TForm4::ProgressionCommencee, &fenetre,
                     [&fenetre](int numeroMessage, int maximum) {
                         TForm5& progression = TForm5::Commencer(&fenetre, numeroMessage);
                         progression.DefinirMaximum(maximum);
                         // A window of its own: it stays lit while the main
                         // window is disabled for the run.
                         progression.setEnabled(true);
                     });
    QObject::connect(form4, &TForm4::ProgressionAvancee, &fenetre, [](int position) {
        // Advances one step at a time up to the requested position. A position at or below the
        // current one does nothing, and nothing happens while no progress window exists.
        while (Form5 != nullptr && Form5->Position() < position)
            Form5->Avancer();
    });
    QObject::connect(form4, &TForm4::ProgressionTerminee, &fenetre, [] {
        if (Form5 != nullptr)
            Form5->Terminer();
    });
    fenetre.DefinirForm4(form4);
    return form4;
}

void EnregistrerMotsCochage(TForm1& fenetre, const TForm4& form4) {
    FichierIni options(fenetre.FichierOptions());
    // Ecrire yields a value only on failure; that error's text is shown in a box.
    if (const auto erreur = form4.Textes().Ecrire(options))
        AfficherMessage(&fenetre, QString::fromStdString(erreur->Texte()));
}
