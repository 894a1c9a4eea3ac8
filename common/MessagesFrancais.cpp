/*
 * Holds the built-in French texts as two constant arrays, numbered messages and named window
 * texts, and copies them into a new TableMessages on each call to TableFrancaise. That table is
 * the base a language file is laid over, so a file can override any number or name listed here.
 * Anything not listed here has no French text. The numbers are sparse, with gaps such as 26 to 29
 * and 39 to 49.
 */
#include "common/MessagesFrancais.h"

#include <utility>

namespace {

// A message number and its text, the number being what Message() is called with. The texts hold
// real line breaks from the C++ "\n" escape, the same character that a language file's escaped
// "\n" becomes once read.
struct MessageNumerote {
    int numero;
    const char* texte;
};

// A window-element name, built as Messages.h describes, paired with its text.
struct TexteNomme {
    const char* nom;
    const char* texte;
};

// 22 and 23 are in English in both languages.
constexpr MessageNumerote kMessages[] = {
    {4, "Rechercher des fichiers dupliqués ou uniques"},
    {5, "Pairfind Aide"},
    {6, "Aucun critère de recherche sélectionné!\nOuvrez l'aide pour plus d'informations."},
    {7, "Chemin du dossier invalide : \n"},
    {8, "Erreur d'ouverture de l'aide.\nRéinstaller Pairfind peut résoudre le problème.\n\n"
        "Voici un court extrait de l'aide :\n"
        "-Il est extrémement déconseillé de supprimer des fichiers dans les dossiers système "
        "(/usr, /etc, /boot...).\n"
        "-Laissez au moins un fichier non coché pour conserver l'original.\n"
        "-Faites un clique droit sur les fichiers dans la liste des résultats de la recherche "
        "pour effectuer des actions.\n"
        "-Certains fichiers (programmes, bibliothèques .so) peuvent être vitaux pour le système "
        "ou des logiciels."},
    {9, "Veuillez ajouter un dossier de recherche."},
    {10, "Annuler"},
    {11, " - Erreur interne n°"},
    {12, " - Interruption de la recherche"},
    {13, " - Fin de la recherche - Nombre d'erreur : "},
    {14, " erreur(s) survenue(s) durant la recherche.\nVoir le rapport pour plus d'informations."},
    {15, " - Fin de la recherche"},
    {16, " - Recherche annulée par l'utilisateur"},
    {17, "Annulation"},
    {18, "-N'analyse pas les fichiers et dossiers cachés.\n-Filtre les fichiers .exe et .dll.\n"
         "-Ne recherche pas dans les dossiers système (/usr, /etc, /boot...)."},
    {19, "Si vous utilisez le paramétre hidden veuillez préciser un fichier d'enregistrement des "
         "résultats.\nVoir l'aide pour plus d'informations."},
    {20, "Echec de l'écriture de l'entrée du menu des dossiers."},
    {21, "Echec de suppression du fichier :\n"},
    {22, "Pairfind must restart to make the change of language.\nWould you Pairfind restart now?"},
    {23, "Restart?"},
    {24, " - Importation annulée par l'utilisateur"},
    {25, "Le tri des colonnes requiert Windows Vista ou supérieur."},
    {30, "Récapitulatif de la recherche :"},
    {31, " ET "},
    {32, "¤ Rechercher des fichiers dupliqués ayant :"},
    {34, "¤ Extensions incluses dans la recherche : "},
    {35, "¤ Extensions excluses de la recherche : "},
    {36, "¤ Rechercher des fichiers uniques ayant :"},
    {37, " OU "},
    {38, "Importation de la liste des fichiers à partir de :"},
    {50, " Octets"},
    {51, " Ko"},
    {52, " Mo"},
    {53, "Nombre de fichiers :"},
    {54, "Nombre de groupes : "},
    {55, "Aucun résultat"},
    {56, " Go"},
    {100, "Cochage des fichiers"},
    {103, "Décochage des fichiers"},
    {104, "Copie;"},
    {105, "Original;"},
    {120, "Même contenu (Recommandé)"},
    {121, "Même nom"},
    {123, "Pour être définie en tant que dupliqués les fichiers doivent à la fois avoir :"},
    {124, "La même taille"},
    {125, "Le même contenu"},
    {126, "Le même nom"},
    {127, "La même extension"},
    {128, "La même date de modification"},
    {150, "Contenu unique (Recommandé)"},
    {151, "Nom unique"},
    {153, "Pour être définie en tant que uniques les fichiers doivent au moins avoir :"},
    {154, "Une taille unique"},
    {155, "Un contenu unique"},
    {156, "Un nom unique"},
    {157, "Une extension unique"},
    {158, "Une date de modification unique"},
    {205, "Veuillez patienter..."},
    {301, " - Début de la recherche"},
    {302, "Erreur d'ouverture du fichier "},
    {304, "Certains fichiers n'ont pas pu être supprimés.\nVoici leur liste."},
    {305, "Liste des fichiers n'ayant pas pu être supprimés :"},
    {306, "Certains fichiers n'ont pas pu être déplacés.\nVoici leur liste."},
    {307, "Liste des fichiers n'ayant pas pu être déplacés :"},
    {308, "Effectué"},
    {309, "Déplacer les fichiers cochés vers"},
    {311, ",Nom,Taille,Date de création,Emplacement"},
    {312, "Exportation de la liste"},
    {313, "Liste des fichiers dupliqués"},
    {314, "Nom"},
    {315, "Date de création"},
    {316, "Taille"},
    {317, "Emplacement"},
    {318, "Groupe"},
    {319, "Liste des fichiers uniques"},
    {320, " - Analyse de "},
    {321, " - Recherche des fichiers"},
    {322, "Groupe de "},
    {323, " fichiers totalisant "},
    {324, " fichiers uniques totalisant "},
    {325, " - Début de l'importation"},
    {326, "Impossible de trouver le fichier "},
    {328, " - Fin de l'importation"},
    {329, "Nombre de fichiers importés : "},
    {400, "Mise à jour disponible"},
    {401, "Nouvelle version de Pairfind disponible.\nVersion actuelle : "},
    {402, "\nVersion disponible : "},
    {403, "\nTélécharger la mise à jour (Si vous quittez Pairfind il restera actif en arrière plan "
          "pour terminer son téléchargement) et l'installer au prochain lancement de Pairfind?"},
    {404, "Version de Pairfind à jour."},
    {405, "Impossible de vérifier les mises à jour.\nVérifiez votre connection internet"},
    {406, "Mise à jour en cours de téléchargement."},
    {407, "Mise à jour téléchargée"},
    {408, "Relancer Pairfind pour installer la mise à jour?"},
    {409, "Erreur lors du téléchargement de la mise à jour."},
    {430, "Envoi..."},
    {431, "Message envoyé.\n\nMerci de votre contribution!\nNous traiterons votre demande dans les "
          "meilleurs délais."},
    {432, "Erreur.\n\nLe message n'a pas pu être envoyé.\nNous vous invitons à nous le transmettre "
          "par email à\n"},
    {433, "Message vide!"},
    {434, "Envoyer"},
    {435, " - Liste des fichiers uniques incomplète : des fichiers n'ont pas pu être lus"},
};

// The main window, its menus, its context menu and its file dialogs, then
// the other windows.
// Naming rules are in Messages.h.
constexpr TexteNomme kTextesFenetre[] = {
    {"TForm1", "Pairfind - Recherche de fichiers"},
    // Welcome view.
    {"Label10", "Bienvenue dans Pairfind"},
    {"RadioGroup1", "Vous souhaitez rechercher des fichiers :"},
    {"RadioGroup1.0", "Dupliqués"},
    {"RadioGroup1.1", "Uniques"},
    {"RadioGroup2", "Ayant :"},
    {"RadioGroup2.0", "Le même contenu (Recommandé)"},
    {"RadioGroup2.1", "Le même nom"},
    {"RadioGroup2.2", "Autre"},
    {"GroupBox1", "Pour être définie en tant que dupliqués les fichiers doivent à la fois avoir :"},
    {"CheckBox5", "La même taille"},
    {"CheckBox6", "Le même contenu"},
    {"CheckBox7", "Accélérer la recherche : comparer au maximum"},
    {"Label14", "Ko par fichier"},
    {"CheckBox8", "Le même nom"},
    {"CheckBox10", "La même extension"},
    {"CheckBox11", "La même date de modification"},
    {"Button7", "Retour"},
    {"Button8", "Suivant"},
    // Folders-and-filters view.
    {"CheckBox1", "Protéger les fichiers systèmes"},
    {"SpeedButton1", "?"},
    {"CheckBox4", "Analyser les fichiers et dossiers cachés"},
    {"GroupBox3", "Filtrer la taille"},
    {"CheckBox3", "Ignorer les fichiers inférieurs à"},
    {"Label4", "Ko"},
    {"CheckBox12", "Ignorer les fichiers supérieurs à"},
    {"Label15", "Ko"},
    {"CheckBox2", "Filtrer les extensions"},
    {"RadioButton1", "Inclusion (Tout exclure sauf)"},
    {"RadioButton2", "Exclusion (Tout inclure sauf)"},
    {"Label1", "Séparer les extensions par des espaces : .bmp .jpg .png"},
    {"Button4", "Retour"},
    {"Button1", "Lancer la recherche"},
    // Report view.
    {"Panel1", "Compte rendu de la recherche"},
    {"ListView2.Colonne0", "Fichiers"},
    {"ListView2.Colonne1", "Nombre"},
    {"ListView2.Colonne2", "Taille totale"},
    {"ListView2.Ligne0", "Inclus dans la recherche"},
    {"ListView2.Ligne1", "Dupliqués"},
    {"ListView2.Ligne2", "Uniques"},
    {"Button6", "Annuler"},
    // Results view.
    {"ListView1.Colonne0", "Nom"},
    {"ListView1.Colonne1", "Modifié le"},
    {"ListView1.Colonne2", "Taille"},
    {"ListView1.Colonne3", "Emplacement"},
    // Menu bar.
    {"Fichier1", "Recherche"},
    {"Nouvellerecherche1", "Nouvelle recherche"},
    {"Importer1", "Importer une liste"},
    {"Rsultats1", "Résultats"},
    {"Rapport1", "Rapport"},
    {"Quitter1", "Quitter"},
    {"Options2", "Options"},
    {"Corbeille", "Placer les fichiers supprimés dans la corbeille"},
    {"SaveSelect", "Se souvenir des répertoires sélectionnés au lancement de Pairfind"},
    {"PairfindMC", "Afficher \"Rechercher des fichiers dupliqués ou uniques\" lors d'un clique "
                   "droit sur un dossier"},
    {"Langage1", "Langage"},
    {"Lang0", "Français"},
    // Stored as is in [Interface] "Langue" when chosen, ampersand included.
    {"Lang1", "&English"},
    {"Actions1", "Actions"},
    {"Lesfichierscochs2", "Les fichiers cochés :"},
    {"Lestraiter1", "Les traiter"},
    {"Lesenleverdelaliste1", "Les enlever de la liste"},
    {"Laliste1", "La liste :"},
    {"Cochage2", "Cocher en masse"},
    {"Exporterlaliste1", "L'exporter (.csv | .html | .ini)"},
    {"Aide1", "Aide"},
    {"AideAstuce1", "Aide / Astuce"},
    {"Misejour1", "Mise à jour"},
    {"AmliorerPairfind1", "Améliorer Pairfind"},
    // After the version lines, when a newer version is found for a copy
    // installed where its user cannot write.
    {"Misejour1.LectureSeule",
     "\n\nPairfind est installé dans un dossier protégé en écriture : la mise à jour ne peut "
     "pas y être installée.\nInstallez la nouvelle version avec le gestionnaire de logiciels "
     "de votre système."},
    {"Apropos1", "A propos"},
    // Context menu of the results list.
    {"Lefichier1", "Le fichier :"},
    {"Executer1", "L'ouvrir"},
    {"Ouvrirlerpertoire1", "Ouvrir son répertoire"},
    {"Supprimer1", "Le supprimer"},
    {"Enlevercefichier1", "L'enlever de la liste"},
    {"LeGroupe1", "Le groupe :"},
    {"Cocherlegroupe1", "Le cocher"},
    {"Dcocherlegroupe1", "Le décocher"},
    {"Enlevercegroupe1", "L'enlever de la liste"},
    // File dialogs.
    {"OpenDialog1", "Importer la liste à traiter"},
    {"OpenDialog1.Filtre", "Comma-separated values|*.csv|INI|*.ini"},
    {"SaveDialog1", "Exporter la liste"},
    {"SaveDialog1.Filtre", "Comma-separated values (Pour tableur)|*.csv|HTML|*.html|INI|*.ini"},
    {"SaveDialog1.NomFichier", "Pairfind Liste"},
    // About box.
    {"TForm2", "A propos"},
    {"TForm2.Label3", "Version : "},
    {"TForm2.Label31", "Logiciel libre de recherche de fichiers dupliqués ou uniques."},
    {"TForm2.Label1", "Web :"},
    {"TForm2.Label2", "Contact :"},
    {"TForm2.Button2", "Fermer"},
    // Progress window.
    {"TForm5", "Chargement"},
    {"TForm5.Label1", "Chargement ..."},
    // Mass-checking dialog.
    {"TForm4", "Cochage"},
    {"TForm4.TabSheet1", "Globale"},
    {"TForm4.TabSheet3", "Par dossier"},
    {"TForm4.GroupBox1", "Cocher"},
    {"TForm4.CheckBox2", "tout les fichiers"},
    {"TForm4.CheckBox3", "les fichiers contenant dans leur nom (Séparer par \";\") :"},
    {"TForm4.GroupBox2", "Décocher"},
    {"TForm4.CheckBox8", "les fichiers contenant dans leur nom (Séparer par \";\") :"},
    {"TForm4.ComboBox1.0", "Cocher"},
    {"TForm4.ComboBox1.1", "Décocher"},
    {"TForm4.Label2", "les fichiers contenus dans les dossiers :"},
    {"TForm4.Label1", "Si tous les fichiers d'un même groupe sont cochés :"},
    {"TForm4.CheckBox1",
     "Laisser au moins un fichier non coché dans chaque groupe (Conserver l'original)"},
    {"TForm4.RadioButton1", "Décocher le plus"},
    {"TForm4.ComboBox2.0", "ancien"},
    {"TForm4.ComboBox2.1", "récent"},
    {"TForm4.RadioButton2",
     "Cocher en priorité les fichiers contenant dans leur nom (Séparer par \";\") :"},
    {"TForm4.Button3", "Appliquer"},
    {"TForm4.Button5", "Décocher tout"},
    {"TForm4.Button4", "Fermer"},
    // Feedback form.
    {"TForm6", "Améliorer Pairfind"},
    {"TForm6.Label2", "Nous sommes à votre écoute!"},
    {"TForm6.Label1", "Vous avez découvert un bug, vous souhaitez proposer une amélioration, de "
                      "nouvelles fonctionnalités?"},
    {"TForm6.Label3", "N'hésitez pas à nous le faire savoir :"},
    {"TForm6.Label4", "Votre adresse email (Optionnel) :"},
    {"TForm6.Button1", "Envoyer"},
    // Processing of the checked files.
    {"TForm7", "Traiter les fichiers cochés"},
    {"TForm7.Label3", "Liste des fichiers cochés :"},
    {"TForm7.GroupBox1", "Actions"},
    {"TForm7.Button1", "Les envoyer à la corbeille"},
    {"TForm7.Button2", "Les supprimer définitivement"},
    {"TForm7.Button3", "Les déplacer dans un dossier"},
    {"TForm7.Label1", "Nombre de fichiers cochés :"},
};

} // namespace

// Messages go in first, then window texts, each in array order, through two separate calls: one
// keyed by number, the other by name.
TableMessages TableFrancaise() {
    TableMessages table;
    // Texts such as 50 " Octets" begin with a space because they are appended straight after
    // digits, as FormaterTaille does: 0 gives "0 Octets". Texts 7 and 21 end with a line break, so
    // whatever follows them starts on a new line.
    for (const auto& [numero, texte] : kMessages) {
        table.DefinirMessage(numero, texte);
    }
    // Lang0 reads "Français" here; Messages.h ties the English interface to this name reading
    // "English", so an English file has to replace it.
    for (const auto& [nom, texte] : kTextesFenetre) {
        table.DefinirTexteFenetre(nom, texte);
    }
    // The table is returned by value, so a caller may change its copy without touching the
    // constant arrays.
    return table;
}
