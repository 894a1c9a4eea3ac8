#include "app/IconesDossiers.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

QIcon IconesDossiers::icon(IconType type) const {
    return QApplication::style()->standardIcon(type == File ? QStyle::SP_FileIcon
                                                            : QStyle::SP_DirIcon);
}

QIcon IconesDossiers::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString IconesDossiers::type(const QFileInfo& info) const {
    return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}
