#pragma once

#include <QAbstractFileIconProvider>

// Icons of the folder tree, by kind only: a folder icon, a file icon. Nothing
// is opened to draw an entry (a file under /proc can block its reader).
class IconesDossiers : public QAbstractFileIconProvider {
  public:
    [[nodiscard]] QIcon icon(IconType type) const override;
    [[nodiscard]] QIcon icon(const QFileInfo& info) const override;
    [[nodiscard]] QString type(const QFileInfo& info) const override;
};
