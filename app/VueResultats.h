#pragma once

#include <QWidget>

class ModeleResultats;
class QLabel;
class QTreeView;

// The results view (Panel3): the results list in groups, every group open
// with its header across the row, and the preview image inside the list.
class VueResultats : public QWidget {
    Q_OBJECT
  public:
    VueResultats(ModeleResultats& modele, QWidget* parent);

    QTreeView* ListView1 = nullptr;
    QLabel* Image2 = nullptr;

    [[nodiscard]] ModeleResultats& Modele() { return m_modele; }

    // The list does no work per row while a search fills it.
    void SuspendreListe();
    void ReprendreListe();

  private:
    void AfficherListe();
    [[nodiscard]] bool ListeAffichee() const;
    void OuvrirTousLesGroupes();
    void OuvrirGroupes(int premiere, int derniere);

    ModeleResultats& m_modele;
};
