#pragma once

#include "online/ReglagesEnLigne.h"
#include "online/RequetesEnLigne.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Améliorer Pairfind": the user writes a message, and optionally an e-mail
// address, and sends them to the web server.
class TForm6 : public QDialog {
    Q_OBJECT
  public:
    // Shows a message box over a window.
    using Afficheur = std::function<void(QWidget* parent, const QString& texte)>;

    TForm6(QWidget* proprietaire, ReglagesEnLigne reglages, IdentiteProgramme identite,
           Afficheur afficher);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

    // "Envoyer": sends the feedback; the form closes once the server has
    // confirmed it, and stays open with the texts as typed otherwise.
    void Button1Click();

  protected:
    // No close while a message is on its way.
    void reject() override;

  private:
    [[nodiscard]] bool Envoyer(const std::string& message, const std::string& email);

    ReglagesEnLigne m_reglages;
    IdentiteProgramme m_identite;
    Afficheur m_afficher;
    bool m_envoi = false;
};
