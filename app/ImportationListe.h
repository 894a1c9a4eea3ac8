#pragma once

#include "results/Importation.h"

#include <QObject>
#include <functional>
#include <optional>

class TForm1;

// The command "Importer une liste": the open dialog, the set-up in import
// mode, and on the window what the import's progress and end show.
class ImportationListe : public QObject {
    Q_OBJECT
  public:
    explicit ImportationListe(TForm1& fenetre);

    void Importer1Click();

    // The list the user chose, or nothing when the dialog was cancelled.
    // OpenDialog1 by default; tests put their choice in its place.
    std::function<std::optional<ListeAImporter>()> ChoisirListe;

  private:
    std::optional<ListeAImporter> OpenDialog1();
    void DebutLecture(int maximum);
    void LectureFinie();
    void FinImportation(const FinDImportation& fin);

    TForm1& m_fenetre;
};
