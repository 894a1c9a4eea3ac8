#pragma once

#include "app/IconesDossiers.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>

class SelectionDossiers;

// The folder tree's model: the file system's folders with a check box each,
// bound to the folder selection. While protection is on, the protected folders
// are not shown.
class ModeleArbreDossiers : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    ModeleArbreDossiers(SelectionDossiers& selection, QObject* parent);

    void AfficherCaches(bool afficher);
    void ProtegerSysteme(bool proteger);

    [[nodiscard]] QString Chemin(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex IndexDe(const QString& chemin) const;
    [[nodiscard]] QFileSystemModel& Source() { return m_systeme; }

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

  protected:
    [[nodiscard]] bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override;

  private:
    IconesDossiers m_icones;
    QFileSystemModel m_systeme;
    SelectionDossiers& m_selection;
    bool m_proteger = false;
};
