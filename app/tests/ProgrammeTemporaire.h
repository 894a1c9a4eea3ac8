#pragma once

#include "app/BarreProgression.h"
#include "app/Messagerie.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/VueAccueil.h"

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
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <fstream>
#include <memory>

// A control of the window, by its name; a missing one ends the test program.
template <typename Controle> Controle* Trouver(const QObject& fenetre, const char* nom) {
    auto* controle = fenetre.findChild<Controle*>(QString::fromLatin1(nom));
    if (controle == nullptr)
        qFatal("No control %s", nom);
    return controle;
}

// A program folder of its own for one test, with the messages the window
// shows collected instead of displayed.
class ProgrammeTemporaire {
  public:
    ProgrammeTemporaire() {
        RedirigerMessages([this](const QString& texte) { m_messages << texte; });
    }
    ~ProgrammeTemporaire() { RedirigerMessages({}); }

    [[nodiscard]] std::string Dossier() const { return m_dossier.path().toStdString() + "/"; }
    [[nodiscard]] std::string Options() const { return Dossier() + "Option.ini"; }
    [[nodiscard]] std::string Dossiers() const { return Dossier() + "Dossier.ini"; }

    void Ecrire(const std::string& chemin, const std::string& texte) const {
        std::ofstream(chemin, std::ios::binary) << texte;
    }

    [[nodiscard]] std::unique_ptr<TForm1> Ouvrir(std::vector<std::string> arguments = {}) const {
        return std::make_unique<TForm1>(ParametresFenetre{Dossier(), std::move(arguments), false});
    }

    [[nodiscard]] const QStringList& Messages() const { return m_messages; }
    void OublierMessages() { m_messages.clear(); }

  private:
    QTemporaryDir m_dossier;
    QStringList m_messages;
};
