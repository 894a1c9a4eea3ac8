/*
 * Opens the help page for the view on screen. Sujet checks the welcome, folders and results views
 * in that order and gives the page of the first one that is visible. AideAstuce1Click builds the
 * page's path from the program folder and message 5, then hands a file URL to the opening hook.
 */
#include "app/Aide.h"

#include "app/Messagerie.h"
#include "app/TForm1.h"
#include "app/Textes.h"
#include "app/VueAccueil.h"
#include "app/VueDossiers.h"
#include "app/VueResultats.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

Aide::Aide(TForm1& fenetre)
    : QObject(&fenetre), m_fenetre(fenetre),
      m_ouvrir([](const QUrl& page) { return QDesktopServices::openUrl(page); }) {}

QString Aide::Sujet() const {
    if (!m_fenetre.Accueil().isHidden())
        return QStringLiteral("1.html");
    if (!m_fenetre.Dossiers().isHidden())
        return QStringLiteral("2.html");
    if (!m_fenetre.Resultats().isHidden())
        return QStringLiteral("3.html");
    return QStringLiteral("0.html");
}

void Aide::AideAstuce1Click() {
    const QFileInfo page(QDir(QString::fromStdString(m_fenetre.DossierProgramme()) + Texte(5))
                             .absoluteFilePath(Sujet()));
    // The file check runs first, so the hook is only called for an existing file. A missing page
    // and a refused opening both show message 8.
    if (!page.isFile() || !m_ouvrir(QUrl::fromLocalFile(page.absoluteFilePath())))
        AfficherMessage(&m_fenetre, Texte(8));
}
