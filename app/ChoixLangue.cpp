#include "app/ChoixLangue.h"

#include "app/Messagerie.h"
#include "app/Reglages.h"
#include "app/TForm1.h"
#include "app/Textes.h"
#include "platform/DossierProgramme.h"

#include <QAction>
#include <QProcess>
#include <cstdlib>

namespace {

// The executable started anew with no arguments, as a fresh launch; the
// close sequence does not run, so no update is installed.
void RedemarrerProgramme() {
    QProcess::startDetached(QString::fromStdString(CheminExecutable()), {});
    std::_Exit(0);
}

} // namespace

ChoixLangue::ChoixLangue(TForm1& fenetre)
    : QObject(&fenetre), m_fenetre(fenetre), m_redemarrer(RedemarrerProgramme) {}

void ChoixLangue::Lang1Click() {
    // The language in use stays the checked one until the restart.
    m_fenetre.Menus().Lang0->setChecked(true);
    m_fenetre.ChangementLangue = true;
    Reglages options(m_fenetre.FichierOptions());
    // The caption as the menu shows it, accelerator ampersand included:
    // "&English" is what the program entry recognises.
    options.EcrireTexte("Interface", "Langue", m_fenetre.Menus().Lang1->text().toStdString());
    // The mass-checking dialog falls back to the new language's words.
    for (const char* cle : {"Cocher", "Decocher", "Priorite"})
        options.EcrireTexte("Cochage", cle, "");
    if (options.Echec())
        AfficherMessage(&m_fenetre, QString::fromStdString(options.Echec()->Texte()));
    if (!PoserQuestion(&m_fenetre, Texte(22), Texte(23)))
        return;
    m_fenetre.EnregistrerOptions();
    m_fenetre.hide();
    m_redemarrer();
}
