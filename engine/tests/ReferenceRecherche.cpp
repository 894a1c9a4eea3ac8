/*
 * Recomputes a search outcome the literal way from the file list that an engine search left in
 * EtatRecherche. It also packs the engine's own outcome into the same ResultatReference, so that a
 * test can compare the two field by field. Reference first takes the files in index order and
 * gives each one the earliest earlier file sharing its key, or counts it unique. It then walks
 * that pair list in order, reading contents only under MemeContenu, recording each match, and
 * after a mismatch appending a pair that seeks the later file's next candidate. Marques is the
 * state these steps share.
 */
#include "engine/tests/ReferenceRecherche.h"

#include "common/Messages.h"
#include "engine/NomEtExtension.h"
#include "platform/MinusculesLocales.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Paire {
    int32_t Premier;
    int32_t Second;
    int32_t Etat;
};

class Reference {
  public:
    explicit Reference(const EtatRecherche& etat) : m_etat(etat) {
        m_n = static_cast<int32_t>(etat.Fichiers.Taille());
        m_resultat.Marques.assign(m_n, AUCUN_GROUPE);
    }

    ResultatReference Executer() {
        for (int32_t i = 1; i < m_n; ++i) {
            Apparier(i, 0);
        }
        if (m_n > 0) {
            Unique(0);
        }
        m_moitie = m_etat.BlocsMax / 2;
        // Indexing by k and rereading size() each turn lets the loop reach the follow-up pairs
        // appended below. For example, three files share one key and one content. File 0 is
        // counted unique, and pairs (0,1) and (0,2) are queued. Verifying (0,1) opens group 0 and
        // moves file 0 from unique to duplicate. After (0,2), NbUniques is 0 and NbDupliques is 3.
        for (std::size_t k = 0; k < m_paires.size(); ++k) {
            Paire& p = m_paires[k];
            const bool vide = Taille(p.Premier) == 0;
            // Without content comparison, or when the earlier file is empty, the pair counts as a
            // match and neither file is opened.
            p.Etat = !m_etat.MemeContenu || vide ? 1 : Comparer(p.Premier, p.Second);
            if (p.Etat == 1) {
                Enregistrer(p.Premier, p.Second);
            }
            // Only a mismatch or an unreadable earlier file (Etat 0) sends the later file on to
            // candidates after Premier. An unreadable later file (Etat -1) goes no further.
            if (m_etat.MemeContenu && m_paires[k].Etat == 0) {
                // The pair is copied first because Apparier's push_back may reallocate m_paires,
                // which would leave p dangling.
                const Paire suivie = m_paires[k];
                Apparier(suivie.Second, suivie.Premier + 1);
            }
        }
        if (!m_etat.ModeDoublons) {
            for (int32_t l = 0; l < m_n; ++l) {
                if (m_resultat.Marques[l] == AUCUN_GROUPE) {
                    m_resultat.Lignes.push_back({l, 0});
                }
            }
        }
        return m_resultat;
    }

  private:
    [[nodiscard]] uint64_t Taille(int32_t f) const { return m_etat.Fichiers[f].Taille; }
    [[nodiscard]] std::string Chemin(int32_t f) const { return m_etat.CheminDe(f).Complet(); }

    [[nodiscard]] bool MemeCle(int32_t a, int32_t b) const {
        const CFichier& fa = m_etat.Fichiers[a];
        const CFichier& fb = m_etat.Fichiers[b];
        if (m_etat.MemeTaille && fa.Taille != fb.Taille) {
            return false;
        }
        if (m_etat.MemeDate && fa.Date != fb.Date) {
            return false;
        }
        const std::string cheminA = Chemin(a);
        const std::string cheminB = Chemin(b);
        if (m_etat.MemeNom &&
            MinusculesLocales(NomDuChemin(cheminA)) != MinusculesLocales(NomDuChemin(cheminB))) {
            return false;
        }
        return !m_etat.MemeExtension || MinusculesLocales(ExtensionDuChemin(cheminA)) ==
                                            MinusculesLocales(ExtensionDuChemin(cheminB));
    }

    void Unique(int32_t f) {
        ++m_resultat.NbUniques;
        m_resultat.TotalUniques += Taille(f);
    }

    // Queues i with the first file in [d, i) that is not HORS_JEU and matches i's key, and counts
    // i unique if there is none. The first pass calls it with d = 0, and a follow-up calls it with
    // Premier + 1.
    void Apparier(int32_t i, int32_t d) {
        for (int32_t j = d; j < i; ++j) {
            if (m_resultat.Marques[j] == HORS_JEU || !MemeCle(j, i)) {
                continue;
            }
            m_paires.push_back({j, i, EN_ATTENTE});
            return;
        }
        Unique(i);
    }

    void DeUniqueADuplique(int32_t f) {
        --m_resultat.NbUniques;
        ++m_resultat.NbDupliques;
        m_resultat.TotalUniques -= Taille(f);
        m_resultat.TailleDupliques += Taille(f);
    }

    // In duplicate mode, f's first match opens a group indexed by its position in Groupes, holding
    // f's row, and each match adds s's row and size. In unique mode, the mark 1 only flags f as a
    // head. Either way, s is taken out and counted as a copy.
    void Enregistrer(int32_t f, int32_t s) {
        auto& marques = m_resultat.Marques;
        if (m_etat.ModeDoublons) {
            if (marques[f] == AUCUN_GROUPE) {
                const auto gi = static_cast<int32_t>(m_resultat.Groupes.size());
                marques[f] = gi;
                m_resultat.Groupes.push_back({Taille(f), {NouvelleLigne(f, gi)}});
                DeUniqueADuplique(f);
            }
            auto& groupe = m_resultat.Groupes[marques[f]];
            groupe.Lignes.push_back(NouvelleLigne(s, marques[f]));
            groupe.Taille += Taille(s);
        } else if (marques[f] == AUCUN_GROUPE) {
            marques[f] = 1;
            DeUniqueADuplique(f);
        }
        marques[s] = HORS_JEU;
        m_resultat.TailleDupliques += Taille(s);
        ++m_resultat.NbDupliques;
    }

    int32_t NouvelleLigne(int32_t f, int32_t g) {
        m_resultat.Lignes.push_back({f, g});
        return static_cast<int32_t>(m_resultat.Lignes.size() - 1);
    }

    // However many pairs name the file, it yields one error line and one error count. It is then
    // marked HORS_JEU so that later pairing skips it.
    bool Ouvrir(int32_t f, FILE*& fichier) {
        fichier = std::fopen(Chemin(f).c_str(), "rb");
        if (fichier != nullptr) {
            return true;
        }
        if (m_resultat.Marques[f] != HORS_JEU) {
            m_resultat.LignesErreur.push_back(Message(302) + Chemin(f));
            m_resultat.Marques[f] = HORS_JEU;
            ++m_resultat.NbErreurs;
        }
        return false;
    }

    // Block by block with the end-of-file flag of buffered reading.
    int32_t Comparer(int32_t a, int32_t b) {
        FILE* fa = nullptr;
        FILE* fb = nullptr;
        if (!Ouvrir(a, fa)) {
            return 0;
        }
        if (!Ouvrir(b, fb)) {
            std::fclose(fa);
            return -1;
        }
        unsigned char tamponA[4096] = {};
        unsigned char tamponB[4096] = {};
        const uint64_t taille = Taille(a);
        const std::size_t l = taille < 4096 ? taille : 4096;
        int32_t resultat = 1;
        const auto bloc = [&] {
            (void)std::fread(tamponA, 1, l, fa);
            (void)std::fread(tamponB, 1, l, fb);
            return std::memcmp(tamponA, tamponB, l) == 0;
        };
        // The limit applies only when a has more whole blocks than BlocsMax. Take BlocsMax 5
        // (m_moitie 2) and a 40960-byte file: blocks at 0, 4096, 8192 and 12288 are read. After
        // the fourth block, both files seek to 40960 - 2*4096 = 32768, and the fifth block is read
        // there.
        if (m_etat.LimiterComparaison && static_cast<int64_t>(taille / 4096) > m_etat.BlocsMax) {
            bool repositionne = false;
            for (int64_t n = 0; n < m_etat.BlocsMax && !std::feof(fa); ++n) {
                if (!bloc()) {
                    resultat = 0;
                    break;
                }
                if (!repositionne && n > m_moitie) {
                    const auto position = static_cast<off_t>(taille - m_moitie * 4096);
                    fseeko(fa, position, SEEK_SET);
                    fseeko(fb, position, SEEK_SET);
                    repositionne = true;
                }
            }
        } else {
            // The loop stops only once a read has hit the end. An 8192-byte file therefore takes a
            // third read that gets nothing, and that pass compares the buffers as the second read
            // left them.
            while (!std::feof(fa)) {
                if (!bloc()) {
                    resultat = 0;
                    break;
                }
            }
        }
        std::fclose(fa);
        std::fclose(fb);
        return resultat;
    }

    const EtatRecherche& m_etat;
    int32_t m_n = 0;
    int64_t m_moitie = 0;
    std::vector<Paire> m_paires;
    ResultatReference m_resultat;
};

} // namespace

ResultatReference RechercheReference(const EtatRecherche& etat) {
    return Reference(etat).Executer();
}

// Of the report, only lines starting with Message(302), the prefix Ouvrir uses, are kept. Rows,
// marks, groups and counters come straight from the engine's state.
ResultatReference ResultatMoteur(const EtatRecherche& etat, const SortieEnregistree& sortie) {
    ResultatReference resultat;
    resultat.Lignes = sortie.Lignes;
    for (const std::string& ligne : sortie.Rapport) {
        if (ligne.starts_with(Message(302))) {
            resultat.LignesErreur.push_back(ligne);
        }
    }
    for (std::size_t f = 0; f < etat.Fichiers.Taille(); ++f) {
        resultat.Marques.push_back(etat.Fichiers[f].Groupe.load());
    }
    for (std::size_t g = 0; g < etat.Groupes.Taille(); ++g) {
        resultat.Groupes.push_back({etat.Groupes[g].Taille, etat.Groupes[g].Lignes});
    }
    resultat.NbUniques = etat.NbUniques;
    resultat.TotalUniques = etat.TotalUniques;
    resultat.NbDupliques = etat.NbDupliques;
    resultat.TailleDupliques = etat.TailleDupliques;
    resultat.NbErreurs = etat.NbErreurs;
    return resultat;
}
