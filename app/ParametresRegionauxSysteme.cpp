/*
 * Reads the system locale once and hands its decimal separator, its short date format and its long
 * time format to ParametresRegionaux, the time format first stripped of its unquoted "t".
 */
#include "app/ParametresRegionauxSysteme.h"

#include "common/ParametresRegionaux.h"

#include <QLocale>

namespace {

// Drops each 't' outside single-quoted literal text and keeps the quotes themselves; simplified()
// then tidies the spaces left behind, so "HH:mm:ss t" becomes "HH:mm:ss".
std::string SansFuseauHoraire(const QString& format) {
    QString resultat;
    bool entreGuillemets = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            entreGuillemets = !entreGuillemets;
        }
        if (entreGuillemets || c != QLatin1Char('t')) {
            resultat += c;
        }
    }
    return resultat.simplified().toStdString();
}

} // namespace

void AdopterParametresRegionauxDuSysteme() {
    const QLocale locale = QLocale::system();
    ParametresRegionaux::Definir({
        .separateurDecimal = locale.decimalPoint().toStdString(),
        .formatDateCourte = locale.dateFormat(QLocale::ShortFormat).toStdString(),
        .formatHeureLongue = SansFuseauHoraire(locale.timeFormat(QLocale::LongFormat)),
    });
}
