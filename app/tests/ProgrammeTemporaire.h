#pragma once

#include "app/Messagerie.h"
#include "app/TForm1.h"

#include <QStringList>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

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
