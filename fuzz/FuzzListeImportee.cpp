// Any bytes read as a CSV list and as an INI list, the way the import reads
// them: no crash, no undefined behaviour, and no row that is not a regular file.
#include "engine/EtatRecherche.h"
#include "results/LectureListe.h"
#include "results/RemplissageImport.h"
#include "results/SortieImportation.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// This import sink checks each row the import adds. The row's path must be a regular file
// according to lstat, so a symbolic link fails, and any other case aborts the run for the fuzzer
// to report.
class SortieComptee final : public SortieImportation {
  public:
    explicit SortieComptee(EtatRecherche& etat) : m_etat(etat) {}

    void AjouterAuRapport(const std::string&) override {}
    void ViderResultats() override {}
    IdLigne AjouterLigne(int32_t fichier, int32_t) override {
        struct stat attributs {};
        const std::string chemin = m_etat.CheminDe(fichier).Complet();
        if (::lstat(chemin.c_str(), &attributs) != 0 || !S_ISREG(attributs.st_mode))
            std::abort();
        // Rows get consecutive ids starting from 0.
        return m_lignes++;
    }
    void DebutLecture(int32_t) override {}
    void ProgressionChangee() override {}
    void LectureTerminee() override {}
    void FinImportation() override {}

  private:
    EtatRecherche& m_etat;
    IdLigne m_lignes = 0;
};

const std::string& FichierListe() {
    static const std::string chemin = [] {
        // mkstemp creates the file and fills in the XXXXXX in place. The descriptor is closed at
        // once because each input reopens the file by path, and the static means this happens once
        // per process.
        char modele[] = "/tmp/pairfind-fuzz-liste-XXXXXX";
        const int descripteur = ::mkstemp(modele);
        if (descripteur >= 0)
            ::close(descripteur);
        return std::string(modele);
    }();
    return chemin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string& liste = FichierListe();
    FILE* fichier = std::fopen(liste.c_str(), "wb");
    // If the temporary file can't be opened, the input is skipped.
    if (fichier == nullptr)
        return 0;
    std::fwrite(donnees, 1, taille, fichier);
    std::fclose(fichier);

    const std::atomic<int32_t> arret{0};
    // The same bytes go through both readers. Each pass gets a fresh state and sink, so rows from
    // the CSV pass never reach the INI pass.
    for (bool csv : {true, false}) {
        EtatRecherche etat;
        SortieComptee sortie(etat);
        RemplissageImport remplissage(etat, sortie);
        static_cast<void>(csv ? LireListeCsv(liste, remplissage, arret)
                              : LireListeIni(liste, remplissage, arret));
    }
    return 0;
}
