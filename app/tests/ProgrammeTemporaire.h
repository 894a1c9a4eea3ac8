#pragma once

#include "app/BarreProgression.h"
#include "app/Messagerie.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/VueAccueil.h"
#include "common/FichierIni.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <memory>

// A control of the window, by its name; a missing one ends the test program.
template <typename Controle> Controle* Trouver(const QObject& fenetre, const char* nom) {
    auto* controle = fenetre.findChild<Controle*>(QString::fromLatin1(nom));
    if (controle == nullptr)
        qFatal("No control %s", nom);
    return controle;
}

// A setting as the settings file holds it, "<absent>" when it holds none.
inline std::string LireOption(const std::string& fichier, const std::string& section,
                              const std::string& cle) {
    return FichierIni(fichier).LireTexte(section, cle, "<absent>");
}

// A program folder of its own for one test, with the messages the window
// shows collected instead of displayed.
class ProgrammeTemporaire {
  public:
    ProgrammeTemporaire() {
        RedirigerMessages([this](const QString& texte) { m_messages << texte; });
    }
    ~ProgrammeTemporaire() { RedirigerMessages({}); }

    [[nodiscard]] std::string Dossier() const { return m_dossier.Racine(); }
    [[nodiscard]] std::string Options() const { return Dossier() + "Option.ini"; }
    [[nodiscard]] std::string Dossiers() const { return Dossier() + "Dossier.ini"; }

    void Ecrire(const std::string& chemin, const std::string& texte) const {
        EcrireFichier(chemin, texte);
    }

    [[nodiscard]] std::unique_ptr<TForm1> Ouvrir(std::vector<std::string> arguments = {}) const {
        return std::make_unique<TForm1>(ParametresFenetre{Dossier(), std::move(arguments), false});
    }

    [[nodiscard]] const QStringList& Messages() const { return m_messages; }
    void OublierMessages() { m_messages.clear(); }

  private:
    DossierTemporaire m_dossier;
    QStringList m_messages;
};
