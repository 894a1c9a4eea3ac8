#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>

// Icons of the folder tree, by kind only: a folder icon, a file icon. Nothing
// is opened to draw an entry (a file under /proc can block its reader). The
// two icons are made once: the style decodes its images anew on every
// request, once per entry the tree takes in.
class IconesDossiers : public QAbstractFileIconProvider {
  public:
    IconesDossiers();

    [[nodiscard]] QIcon icon(IconType type) const override;
    [[nodiscard]] QIcon icon(const QFileInfo& info) const override;
    [[nodiscard]] QString type(const QFileInfo& info) const override;

  private:
    QIcon m_dossier;
    QIcon m_fichier;
};
