/*
 * Loads Qt's qtbase_fr table from Qt's translations folder and installs it, except for an English
 * interface.
 */
#include "app/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool TraduireQt(QTranslator& traduction, bool anglais) {
    if (anglais)
        return true;
    if (!traduction.load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&traduction);
    return true;
}
