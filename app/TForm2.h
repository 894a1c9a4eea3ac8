#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: version, owner, web address and contact address.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    TForm2(QWidget* proprietaire, const QString& adresseWeb, const QString& adresseContact);

    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button2 = nullptr;
};
