/*
 * Gives the folder tree its icons from two style icons fetched once in the constructor, choosing
 * by QFileInfo::isDir alone.
 */
#include "app/IconesDossiers.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

IconesDossiers::IconesDossiers()
    : m_dossier(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      m_fichier(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

QIcon IconesDossiers::icon(IconType type) const {
    return type == File ? m_fichier : m_dossier;
}

QIcon IconesDossiers::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString IconesDossiers::type(const QFileInfo& info) const {
    // The type text is the fixed "Folder" or "File", whatever the file actually holds.
    return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}
