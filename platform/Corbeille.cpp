#include "platform/Corbeille.h"

#include "platform/DeplacementFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <unistd.h>

namespace {

// The trash lives under the user's data folder; when that folder is missing,
// the trashing call reports success but leaves the file in "files/" under
// the working folder. So it is made first.
bool PreparerDossierDonnees() {
    const char* donnees = std::getenv("XDG_DATA_HOME");
    QString dossier;
    if (donnees != nullptr && donnees[0] == '/') {
        dossier = QFile::decodeName(donnees);
    } else {
        const char* maison = std::getenv("HOME");
        if (maison == nullptr || maison[0] != '/')
            return false;
        dossier = QFile::decodeName(maison) + QStringLiteral("/.local/share");
    }
    return QDir().mkpath(dossier);
}

// A trash folder as the desktops lay it out: the user's "Trash", a mount's
// ".Trash-<uid>", or "<uid>" inside a mount's shared ".Trash".
bool EstDossierCorbeille(const QDir& dossier) {
    const QString nom = dossier.dirName();
    const QString uid = QString::number(::getuid());
    if (nom == QLatin1String("Trash") || nom == QStringLiteral(".Trash-") + uid)
        return true;
    QDir parent = dossier;
    return nom == uid && parent.cdUp() && parent.dirName() == QLatin1String(".Trash");
}

bool EstDansUneCorbeille(const QString& place) {
    const QFileInfo info(place);
    QDir fichiers = info.absoluteDir();
    if (fichiers.dirName() != QLatin1String("files"))
        return false;
    QDir corbeille = fichiers;
    return corbeille.cdUp() && EstDossierCorbeille(corbeille);
}

// A trashing that went astray is undone: the file goes back, and the
// information file written beside it is removed.
void Defaire(const QString& place, const std::string& origine) {
    const QFileInfo info(place);
    const IssueDeplacement retour =
        DeplacerFichier(QFile::encodeName(info.absoluteFilePath()).toStdString(), origine);
    if (retour != IssueDeplacement::Deplace)
        return;
    QDir dossier = info.absoluteDir();
    if (dossier.cdUp()) {
        QFile::remove(dossier.filePath(QStringLiteral("info/") + info.fileName() +
                                       QStringLiteral(".trashinfo")));
        dossier.rmdir(QStringLiteral("info"));
        dossier.rmdir(QStringLiteral("files"));
    }
}

} // namespace

bool EnvoyerALaCorbeille(const std::string& chemin) {
    const QByteArray octets = QByteArray::fromStdString(chemin);
    const QString nom = QFile::decodeName(octets);
    // A name that does not survive the conversion to text would name another
    // file, or none.
    if (chemin.empty() || QFile::encodeName(nom) != octets)
        return false;
    if (!PreparerDossierDonnees())
        return false;
    QString place;
    if (!QFile::moveToTrash(nom, &place))
        return false;
    if (EstDansUneCorbeille(place))
        return true;
    Defaire(place, chemin);
    return false;
}
