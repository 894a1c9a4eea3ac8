// Settings: Option.ini to and from the controls, the extension-mode switching
// and the remembered folder selection in Dossier.ini.
#include "app/Messagerie.h"
#include "app/RadioGroup.h"
#include "app/Reglages.h"
#include "app/SelectionDossiers.h"
#include "app/TForm1.h"
#include "platform/Existence.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>

namespace {

// Section names shared by Option.ini and Dossier.ini.
const std::string kFiltre = "Filtre";
const std::string kAnalyse = "Analyse";
const std::string kSuppression = "Suppression";
const std::string kListe = "Liste";

std::string TexteDe(const QLineEdit* zone) {
    return zone->text().toStdString();
}

void DefinirTexte(QLineEdit* zone, const std::string& texte) {
    zone->setText(QString::fromStdString(texte));
}

// A path counts as present whether it names a folder or a file.
bool Existe(const std::string& chemin) {
    return DossierExiste(chemin) || FichierExiste(chemin);
}

} // namespace

void TForm1::ChargerOptions() {
    // Each control takes its key from Option.ini, or the default given when the key is missing.
    const FichierIni options(FichierOptions());
    CheckBox4->setChecked(
        options.LireBooleen(kFiltre, "Inclure les fichiers et dossiers cachés", false));
    CheckBox1->setChecked(options.LireBooleen(kFiltre, "Protéger les fichiers systèmes", true));
    CheckBox2->setChecked(options.LireBooleen(kFiltre, "Filtrer les extensions", false));
    // The stored boolean picks the extension mode. Edit1 is filled here only for the included
    // mode.
    if (options.LireBooleen(kFiltre, "Extensions Incluses", true))
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
    if (RadioButton1->isChecked())
        DefinirTexte(Edit1, options.LireTexte(kFiltre, "Liste Extensions Incluses", ""));
    // The size fields are kept as text, and their defaults are strings; nothing is parsed here.
    DefinirTexte(Edit3, options.LireTexte(kAnalyse, "Ko compare", "100"));
    CheckBox3->setChecked(options.LireBooleen(kFiltre, "TailleMinActif", false));
    DefinirTexte(Edit2, options.LireTexte(kFiltre, "TailleMin", "1000"));
    CheckBox12->setChecked(options.LireBooleen(kFiltre, "TailleMaxActif", false));
    DefinirTexte(Edit5, options.LireTexte(kFiltre, "TailleMax", "10000"));
    Corbeille->setChecked(options.LireBooleen(kSuppression, "Corbeille", true));
    // Any stored value of 1 or more selects item 1. Example: 7 gives 1 and −2 gives 0.
    RadioGroup1->DefinirItemIndex(
        options.LireEntier(kAnalyse, "RechercheFichiersUniques", 0) >= 1 ? 1 : 0);
    const int type = options.LireEntier(kAnalyse, "TypeRecherche", 0);
    // The type is clamped to 0 to 2. Example: 5 gives 2, 1 gives 1 and −3 gives 0.
    RadioGroup2->DefinirItemIndex(type >= 2 ? 2 : type == 1 ? 1 : 0);
    CheckBox5->setChecked(options.LireBooleen(kAnalyse, "Taille", true));
    CheckBox7->setChecked(options.LireBooleen(kAnalyse, "Accelerer", false));
    CheckBox6->setChecked(options.LireBooleen(kAnalyse, "Contenu", false));
    CheckBox8->setChecked(options.LireBooleen(kAnalyse, "Nom", false));
    CheckBox10->setChecked(options.LireBooleen(kAnalyse, "Extension", true));
    CheckBox11->setChecked(options.LireBooleen(kAnalyse, "DateModif", false));
}

void TForm1::EnregistrerOptions() {
    Reglages options(FichierOptions());
    options.EcrireBooleen(kFiltre, "Protéger les fichiers systèmes", CheckBox1->isChecked());
    options.EcrireBooleen(kFiltre, "Inclure les fichiers et dossiers cachés",
                          CheckBox4->isChecked());
    options.EcrireBooleen(kFiltre, "Filtrer les extensions", CheckBox2->isChecked());
    options.EcrireBooleen(kFiltre, "Extensions Incluses", RadioButton1->isChecked());
    // Edit1 is stored under the key of the current mode, so the other mode's list in the file
    // stays as it was.
    options.EcrireTexte(kFiltre,
                        RadioButton1->isChecked() ? "Liste Extensions Incluses"
                                                  : "Liste Extensions Excluses",
                        TexteDe(Edit1));
    options.EcrireBooleen(kFiltre, "TailleMinActif", CheckBox3->isChecked());
    options.EcrireTexte(kFiltre, "TailleMin", TexteDe(Edit2));
    options.EcrireBooleen(kFiltre, "TailleMaxActif", CheckBox12->isChecked());
    options.EcrireTexte(kFiltre, "TailleMax", TexteDe(Edit5));
    options.EcrireTexte(kAnalyse, "Ko compare", TexteDe(Edit3));
    options.EcrireEntier(kAnalyse, "RechercheFichiersUniques", RadioGroup1->ItemIndex());
    options.EcrireEntier(kAnalyse, "TypeRecherche", RadioGroup2->ItemIndex());
    options.EcrireBooleen(kAnalyse, "Taille", CheckBox5->isChecked());
    options.EcrireBooleen(kAnalyse, "Contenu", CheckBox6->isChecked());
    options.EcrireBooleen(kAnalyse, "Accelerer", CheckBox7->isChecked());
    options.EcrireBooleen(kAnalyse, "Nom", CheckBox8->isChecked());
    options.EcrireBooleen(kAnalyse, "Extension", CheckBox10->isChecked());
    options.EcrireBooleen(kAnalyse, "DateModif", CheckBox11->isChecked());
    options.EcrireBooleen(kSuppression, "Corbeille", Corbeille->isChecked());
    // Option.ini errors are reported before the folder list is written.
    SignalerEchecEcriture(options);

    if (!SaveSelect->isChecked())
        return;
    Reglages dossiers(FichierDossiers());
    // The section is erased before the entries are written, so folders removed from the selection
    // do not linger in the file.
    dossiers.EffacerSection(kListe);
    dossiers.EcrireCles(kListe, ShellLink1->Entrees());
    SignalerEchecEcriture(dossiers);
}

void TForm1::SignalerEchecEcriture(const Reglages& reglages) {
    if (reglages.Echec())
        AfficherMessage(this, QString::fromStdString(reglages.Echec()->Texte()));
}

void TForm1::RadioButton1Click() {
    ChangerModeExtensions("Liste Extensions Excluses", "Liste Extensions Incluses");
}

void TForm1::RadioButton2Click() {
    ChangerModeExtensions("Liste Extensions Incluses", "Liste Extensions Excluses");
}

// Edit1 always shows the list of the chosen mode; the list of the mode left is
// kept in Option.ini so that both survive.
void TForm1::ChangerModeExtensions(const std::string& cleQuittee, const std::string& cleChoisie) {
    Reglages options(FichierOptions());
    // An empty Edit1 does not overwrite the stored list of the mode being left.
    if (!Edit1->text().isEmpty())
        options.EcrireTexte(kFiltre, cleQuittee, TexteDe(Edit1));
    SignalerEchecEcriture(options);
    // The chosen mode's list is read back, falling back to Edit1's current text. Example:
    // "jpg;png" in Edit1 with no excluded list stored is saved as the included list and stays in
    // Edit1.
    DefinirTexte(Edit1, options.Fichier().LireTexte(kFiltre, cleChoisie, TexteDe(Edit1)));
}

void TForm1::SaveSelectClick() {
    if (!SaveSelect->isChecked())
        std::remove(FichierDossiers().c_str());
}

void TForm1::ChargerDossiersRetenus() {
    // SaveSelect is checked whenever Dossier.ini exists.
    SaveSelect->setChecked(Existe(FichierDossiers()));
    // The remembered folders are loaded only when no folder is already selected, for instance none
    // came from the command line.
    if (ShellLink1->EstVide() && SaveSelect->isChecked()) {
        std::vector<std::string> retenus;
        for (std::string& entree : FichierIni(FichierDossiers()).LireCles(kListe))
            if (Existe(SelectionDossiers::CheminDeEntree(entree)))
                retenus.push_back(std::move(entree));
        ShellLink1->Remplacer(std::move(retenus));
    }
    // When the selection is still empty, the HOME folder with its subfolders is added. An unset or
    // missing HOME adds nothing.
    const char* profil = std::getenv("HOME");
    if (ShellLink1->EstVide() && profil != nullptr && DossierExiste(profil))
        ShellLink1->Ajouter(SelectionDossiers::EntreeAvecSousDossiers(profil));
}
