#pragma once

#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QIcon>
#include <QSortFilterProxyModel>
#include <string>
#include <vector>

// One folder icon for every entry. The model gathers entries of any kind
// (FIFOs and devices included) on its own thread; an icon guessed from a
// file's contents would open each of them, and a FIFO would block.
class IconesDossiersCochage : public QAbstractFileIconProvider {
  public:
    explicit IconesDossiersCochage(QIcon dossier) : m_dossier(std::move(dossier)) {}
    [[nodiscard]] QIcon icon(IconType) const override { return m_dossier; }
    [[nodiscard]] QIcon icon(const QFileInfo&) const override { return m_dossier; }

  private:
    QIcon m_dossier;
};

// The folder tree of the tab "Par dossier": the file system's folders, each
// with a check box, limited to the folders of the last search. Checking a
// folder selects it with its subfolders ("/data/*"); the entries keep the
// order in which they were checked.
class ArbreDossiersCochage : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    ArbreDossiersCochage(const QIcon& iconeDossier, QObject* parent);

    // After a search or an import: the folders it walked and whether hidden
    // folders are shown. Checked folders the tree no longer shows are
    // dropped, so that nothing acts that cannot be seen.
    void Actualiser(bool afficherCaches, std::vector<std::string> dossiersRecherches);
    [[nodiscard]] const std::vector<std::string>& Entrees() const { return m_entrees; }
    [[nodiscard]] const std::vector<std::string>& DossiersRecherches() const { return m_dossiers; }
    [[nodiscard]] bool AfficheCaches() const;

    [[nodiscard]] QString Chemin(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex IndexDe(const QString& chemin) const;

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

  protected:
    [[nodiscard]] bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override;
    [[nodiscard]] bool filterAcceptsColumn(int colonne, const QModelIndex& parent) const override;

  private:
    [[nodiscard]] std::string CheminNatif(const QModelIndex& index) const;

    IconesDossiersCochage m_icones;
    QFileSystemModel m_systeme;
    std::vector<std::string> m_dossiers;
    std::vector<std::string> m_entrees;
};
