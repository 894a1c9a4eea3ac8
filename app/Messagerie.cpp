/*
 * Routes user messages and yes/no questions. Each call goes first to a function installed by
 * RedirigerMessages or RedirigerQuestions, else to standard error when the platform is offscreen,
 * else to a modal message box.
 */
#include "app/Messagerie.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

std::function<void(const QString&)>& Recepteur() {
    // The function-local static is built on first use, so redirection works no matter when other
    // files' statics are initialised.
    static std::function<void(const QString&)> recepteur;
    return recepteur;
}

std::function<bool(const QString&, const QString&)>& Repondeur() {
    static std::function<bool(const QString&, const QString&)> repondeur;
    return repondeur;
}

bool SansAffichage() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void EcrireSurErreur(const QString& texte) {
    // Flushed at once, so the text is written even if the process ends right after.
    std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void AfficherMessage(QWidget* parent, const QString& texte) {
    if (Recepteur()) {
        Recepteur()(texte);
    } else if (SansAffichage()) {
        EcrireSurErreur(texte);
    } else {
        QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), texte);
    }
}

void RedirigerMessages(std::function<void(const QString&)> recepteur) {
    Recepteur() = std::move(recepteur);
}

bool PoserQuestion(QWidget* parent, const QString& texte, const QString& titre) {
    if (Repondeur())
        return Repondeur()(texte, titre);
    if (SansAffichage()) {
        EcrireSurErreur(texte);
        return false;
    }
    // The question box shows the caller's title, while AfficherMessage titles its box with the
    // application's display name.
    return QMessageBox::question(parent, titre, texte, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void RedirigerQuestions(std::function<bool(const QString&, const QString&)> repondeur) {
    Repondeur() = std::move(repondeur);
}
