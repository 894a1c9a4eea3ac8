#pragma once

#include "app/IconesTypesFichiers.h"
#include "results/ListeResultats.h"
#include "results/ObservateurListe.h"

#include <QAbstractItemModel>
#include <QTimer>
#include <vector>

// The results list as a Qt item model for ListView1 (a QTreeView): each
// group with a header and at least one row is a top-level item showing the
// header text, in header order; its rows are its children, in list order,
// with a check box in column 0. A group without header or without rows
// shows nothing, as in grouped display.
//
// Rows reach the view in batches: the rows added since the last batch are
// announced with one beginInsertRows per group, after IntervallePublication
// milliseconds (0: at once). Sorting moves rows inside their groups only
// (layoutAboutToBeChanged / layoutChanged).
class ModeleResultats final : public QAbstractItemModel, private ObservateurListe {
    Q_OBJECT
  public:
    static constexpr int NombreColonnes = 4;
    // Widths of "Nom", "Modifié le" and "Taille"; "Emplacement" takes the rest.
    static constexpr int LargeursColonnes[] = {240, 120, 72};

    explicit ModeleResultats(ListeResultats& liste, QObject* parent = nullptr);
    ~ModeleResultats() override;

    void DefinirIntervallePublication(int millisecondes);

    // The row of an index of a file, -1 for a header or an invalid index.
    [[nodiscard]] IdLigne LigneDe(const QModelIndex& index) const;
    // The index of a row as the view knows it (column 0), invalid when the
    // row is not shown.
    [[nodiscard]] QModelIndex IndexDe(IdLigne ligne) const;
    [[nodiscard]] int32_t GroupeDe(const QModelIndex& index) const;

    // The click on a column header: ListView1ColumnClick.
    void ColonneCliquee(int colonne);
    // Announces at once the rows still waiting for their batch.
    void Publier();

    [[nodiscard]] QModelIndex index(int row, int column,
                                    const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index,
                                int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

  private:
    void AvantVidage() override;
    void ApresVidage() override;
    void LigneAjoutee(IdLigne ligne) override;
    void AvantTri() override;
    void ApresTri() override;
    void AvantEntetes() override;
    void ApresEntetes() override;
    void EnteteReecrite(int32_t groupe) override;
    void AvantRetrait(IdLigne ligne) override;
    void ApresRetrait(IdLigne ligne) override;
    void AvantRetraits() override;
    void ApresRetraits() override;
    void LigneModifiee(IdLigne ligne) override;
    void CochesModifiees() override;

    void CommencerRemise();
    void FinirRemise();
    void Reconstruire();
    void PublierGroupe(int32_t groupe);
    void InsererGroupeVisible(int32_t groupe);
    void RetirerGroupeVisible(int32_t groupe);
    void RenumeroterDepuis(size_t rang);
    [[nodiscard]] QModelIndex IndexGroupe(int32_t groupe, int colonne = 0) const;
    [[nodiscard]] bool EstVisible(int32_t groupe) const;
    [[nodiscard]] QVariant DonneeEntete(int32_t groupe, int colonne, int role) const;
    [[nodiscard]] QVariant DonneeLigne(IdLigne ligne, int colonne, int role) const;

    ListeResultats& m_liste;
    IconesTypesFichiers m_icones;
    QTimer m_minuterie;

    // Shown groups in display order; for each group id its place there
    // (-1: not shown), its header rank (-1: no header) and how many of its
    // rows the view knows.
    std::vector<int32_t> m_groupesVisibles;
    std::vector<int32_t> m_rangVisible;
    std::vector<int32_t> m_rangEntete;
    std::vector<int32_t> m_annoncees;
    std::vector<int32_t> m_groupesEnAttente;

    // Kept between AvantTri and ApresTri: the rows behind persistent indexes.
    std::vector<IdLigne> m_lignesPersistantes;
    // Between AvantRetrait and ApresRetrait: whether the row was shown.
    bool m_retraitVisible = false;
};
