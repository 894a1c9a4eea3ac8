#include "engine/Planification.h"

#include "engine/ComparerContenus.h"
#include "engine/Empreinte.h"
#include "engine/FichierLu.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <numeric>
#include <thread>

namespace {

// Content of a member of a key class: the position of the first member with
// the same bytes, or one of these.
constexpr int32_t Illisible = -1;
constexpr int32_t Inconnu = -2;

// From this many members in a key class, the first reading of a file takes
// its last compared block too.
constexpr int32_t SeuilDernierBloc = 16;

// Files taken together by a thread of the first reading: on a cold cache
// their reads wait for the disk together (measured on a million small files:
// 88 s one at a time with two threads, 18 s in batches of 32).
constexpr int32_t LotLecture = 32;

// From this many files sharing first and last fingerprints, each file is
// fingerprinted whole before any bytes are compared.
constexpr std::size_t SeuilEmpreinteComplete = 5;

// The order of the search: by round, then by second file.
bool AvantDansLaRecherche(const Evenement& a, const Evenement& b) {
    return a.Tour != b.Tour ? a.Tour < b.Tour : a.Verification.Second < b.Verification.Second;
}

struct Cle {
    uint64_t Valeur;
    int32_t Position;
    auto operator<=>(const Cle&) const = default;
};

class Planificateur {
  public:
    Planificateur(const ContexteTravail& contexte, const PremiersBlocs& premiere)
        : m_contexte(contexte), m_etat(contexte.Etat), m_premiere(premiere) {}

    // Plans the class and hands its outcome over in `issue`; false when the
    // search was stopped.
    bool PlanifierClasse(int32_t classe, IssueClasse& issue) {
        if (!Planifier(classe)) {
            return false;
        }
        std::sort(m_evenements.begin(), m_evenements.end(), AvantDansLaRecherche);
        issue.Evenements = std::move(m_evenements);
        issue.Uniques = m_uniques;
        issue.TailleUniques = m_tailleUniques;
        issue.Faite.store(true, std::memory_order_release);
        return true;
    }

  private:
    bool Planifier(int32_t classe) {
        m_evenements = {};
        m_uniques = 0;
        m_tailleUniques = 0;
        m_membres.clear();
        for (int32_t f = m_contexte.Travail.Cles.Premier(classe); f >= 0;
             f = m_contexte.Travail.Cles.Suivant(f)) {
            m_membres.push_back(f);
        }
        if (m_membres.size() < 2) {
            return true;
        }
        const uint64_t taille = Fichier(0).Taille;
        if (taille == 0) {
            // Empty files are identical without being opened.
            for (int32_t p = 1; p < Nombre(); ++p) {
                Noter(0, p, 0, 1);
            }
            return true;
        }
        m_region = RegionPour(taille, m_etat.LimiterComparaison, m_etat.BlocsMax,
                              m_etat.MoitieBlocs.load());
        if (m_membres.size() == 2) {
            return PlanifierPaire();
        }
        m_illisibles.assign(m_membres.size(), false);
        bool stable = false;
        while (!stable) {
            if (!Partager(stable)) {
                return false;
            }
        }
        if (std::find(m_contenus.begin(), m_contenus.end(), Illisible) == m_contenus.end()) {
            ParcourirRangs();
        } else if (!SuivreChaines()) {
            return false;
        }
        return true;
    }

    [[nodiscard]] int32_t Nombre() const { return static_cast<int32_t>(m_membres.size()); }
    [[nodiscard]] const CFichier& Fichier(int32_t position) const {
        return m_etat.Fichiers[m_membres[position]];
    }
    // A member about to be read: the report page names it.
    [[nodiscard]] const CFichier& Lu(int32_t position) const {
        m_etat.FichierCompare.store(m_membres[position]);
        return Fichier(position);
    }
    [[nodiscard]] CheminFichier CheminDe(const CFichier& fichier) const {
        return m_etat.CheminDe(fichier);
    }
    [[nodiscard]] bool Arrete() const { return m_contexte.Arrete(); }

    void Noter(int32_t tour, int32_t second, int32_t premier, int32_t issue) {
        m_evenements.push_back({tour, {m_membres[premier], m_membres[second], issue}});
    }

    void CompterUnique(int32_t position) {
        ++m_uniques;
        m_tailleUniques += Fichier(position).Taille;
    }

    // Two files: the one comparison the search makes between them. What the
    // first pass learnt spares it when the files differ in their first block.
    bool PlanifierPaire() {
        if (!m_premiere.Illisible(m_membres[0]) && !m_premiere.Illisible(m_membres[1]) &&
            m_premiere.Empreinte(m_membres[0]) != m_premiere.Empreinte(m_membres[1])) {
            CompterUnique(1);
            return true;
        }
        switch (ComparerContenus(m_ouvreur, CheminDe(Lu(0)), CheminDe(Lu(1)), m_region,
                                 m_etat.Arret, m_tampons)) {
        case Comparaison::Identiques:
            Noter(0, 1, 0, 1);
            return true;
        case Comparaison::Differents:
            CompterUnique(1);
            return true;
        case Comparaison::EchecPremier:
            Noter(0, 1, 0, 0);
            CompterUnique(1);
            return true;
        case Comparaison::EchecSecond:
            Noter(0, 1, 0, -1);
            return true;
        case Comparaison::Arretee:
            break;
        }
        return false;
    }

    // Fingerprint of the bytes of [debut, fin) of a member, read in large
    // pieces; false when the file cannot be opened.
    bool EmpreinteDe(int32_t position, uint64_t debut, uint64_t fin, uint64_t& empreinte) {
        return EmpreinteDeFichier(m_ouvreur, m_tampons, CheminDe(Lu(position)), debut, fin,
                                  empreinte);
    }

    // Fingerprint of the whole compared region.
    bool EmpreinteComplete(int32_t position, uint64_t& empreinte) {
        uint64_t resultat = 0;
        for (int p = 0; p < m_region.Nombre; ++p) {
            uint64_t partielle = 0;
            if (!EmpreinteDe(position, m_region.Plages[p].Debut, m_region.Plages[p].Fin,
                             partielle)) {
                return false;
            }
            resultat = resultat * 31 + partielle;
        }
        empreinte = resultat;
        return true;
    }

    // Splits the members into contents (m_contenus); sets `stable` unless a
    // file could not be read again and the split must be made anew.
    bool Partager(bool& stable) {
        stable = false;
        const int32_t n = Nombre();
        m_contenus.assign(n, Inconnu);
        const uint64_t longueur = m_region.Longueur();
        std::vector<Cle> premiers;
        premiers.reserve(n);
        for (int32_t p = 0; p < n; ++p) {
            if (m_illisibles[p] || m_premiere.Illisible(m_membres[p])) {
                m_contenus[p] = Illisible;
                continue;
            }
            premiers.push_back({m_premiere.Empreinte(m_membres[p]), p});
        }
        const auto dernierBloc = [&](int32_t p, uint64_t& e) {
            if (m_premiere.DernierConnu(m_membres[p])) {
                e = m_premiere.Dernier(m_membres[p]);
                return true;
            }
            const RegionComparee::Plage bloc = DernierBloc(m_region);
            return EmpreinteDe(p, bloc.Debut, bloc.Fin, e);
        };
        const auto complete = [&](int32_t p, uint64_t& e) { return EmpreinteComplete(p, e); };
        bool relire = false;
        for (const auto& groupe : Regrouper(std::move(premiers))) {
            for (const auto& parFin : longueur > TailleBloc
                                          ? Regrouper(Affiner(groupe, dernierBloc))
                                          : std::vector<std::vector<Cle>>{groupe}) {
                const bool foule = parFin.size() >= SeuilEmpreinteComplete;
                for (const auto& parTout : foule&& longueur > 2 * TailleBloc
                                               ? Regrouper(Affiner(parFin, complete))
                                               : std::vector<std::vector<Cle>>{parFin}) {
                    if (Arrete()) {
                        return false;
                    }
                    if (!Confirmer(parTout)) {
                        relire = true;
                    }
                }
            }
        }
        if (Arrete()) {
            return false;
        }
        for (int32_t p = 0; p < n; ++p) {
            if (m_contenus[p] == Inconnu) {
                m_contenus[p] = p;
            }
        }
        stable = !relire;
        return true;
    }

    // The runs of two members or more with equal keys.
    static std::vector<std::vector<Cle>> Regrouper(std::vector<Cle> cles) {
        std::sort(cles.begin(), cles.end());
        std::vector<std::vector<Cle>> groupes;
        for (std::size_t debut = 0; debut < cles.size();) {
            std::size_t fin = debut + 1;
            while (fin < cles.size() && cles[fin].Valeur == cles[debut].Valeur) {
                ++fin;
            }
            if (fin - debut >= 2) {
                groupes.emplace_back(cles.begin() + debut, cles.begin() + fin);
            }
            debut = fin;
        }
        return groupes;
    }

    // The members re-keyed by `empreinte`; those that can no longer be
    // opened leave as unreadable.
    template <class Calcul>
    std::vector<Cle> Affiner(const std::vector<Cle>& groupe, Calcul empreinte) {
        std::vector<Cle> affine;
        for (const Cle& cle : groupe) {
            if (Arrete()) {
                break;
            }
            uint64_t valeur = 0;
            if (!empreinte(cle.Position, valeur)) {
                m_illisibles[cle.Position] = true;
                m_contenus[cle.Position] = Illisible;
                continue;
            }
            affine.push_back({valeur, cle.Position});
        }
        return affine;
    }

    // Members of a run, lowest first, each compared byte by byte with the
    // first member of each content met so far until one is equal. False when
    // a file could no longer be opened.
    bool Confirmer(std::vector<Cle> groupe) {
        std::sort(groupe.begin(), groupe.end(),
                  [](const Cle& a, const Cle& b) { return a.Position < b.Position; });
        std::vector<int32_t> tetes;
        for (const Cle& cle : groupe) {
            const int32_t p = cle.Position;
            int32_t contenu = p;
            for (const int32_t tete : tetes) {
                bool memes = false;
                {
                    switch (ComparerContenus(m_ouvreur, CheminDe(Lu(tete)), CheminDe(Lu(p)),
                                             m_region, m_etat.Arret, m_tampons)) {
                    case Comparaison::Identiques:
                        memes = true;
                        break;
                    case Comparaison::Differents:
                        break;
                    case Comparaison::EchecPremier:
                        m_illisibles[tete] = true;
                        return false;
                    case Comparaison::EchecSecond:
                        m_illisibles[p] = true;
                        return false;
                    case Comparaison::Arretee:
                        return true;
                    }
                }
                if (memes) {
                    contenu = tete;
                    break;
                }
            }
            if (contenu == p) {
                tetes.push_back(p);
            }
            m_contenus[p] = contenu;
        }
        return true;
    }

    // Every member readable. A file joins the first file of its content in
    // the round where its chain of candidates reaches it; that round is the
    // same for every file of the content: the number of members below the
    // first file that are still candidates when the chain passes them. A
    // member is no longer a candidate once it joined its own group in an
    // earlier or the same round.
    void ParcourirRangs() {
        std::vector<int32_t> rangs(m_membres.size(), 0);
        int32_t tour = 0;
        for (int32_t p = 1; p < Nombre(); ++p) {
            const int32_t tete = m_contenus[p];
            if (tete == p) {
                rangs[p] = ++tour;
                CompterUnique(p);
                continue;
            }
            if (rangs[tete] > tour) {
                ++tour;
            }
            Noter(rangs[tete], p, tete, 1);
        }
    }

    // Some member unreadable: the chains are followed pair by pair, a round
    // at a time (each pair found different gives at most one pair of the
    // next round, in the same order).
    bool SuivreChaines() {
        const int32_t n = Nombre();
        std::vector<int32_t> candidatSuivant(n + 1);
        std::iota(candidatSuivant.begin(), candidatSuivant.end(), 0);
        const auto trouver = [&](int32_t p) {
            int32_t racine = p;
            while (candidatSuivant[racine] != racine) {
                racine = candidatSuivant[racine];
            }
            while (candidatSuivant[p] != racine) {
                const int32_t suivant = candidatSuivant[p];
                candidatSuivant[p] = racine;
                p = suivant;
            }
            return racine;
        };
        std::vector<bool> horsJeu(n, false);
        const auto retirer = [&](int32_t p) {
            horsJeu[p] = true;
            candidatSuivant[p] = p + 1;
        };

        struct Paire {
            int32_t Premier;
            int32_t Second;
        };
        std::vector<Paire> tour;
        std::vector<Paire> suivant;
        for (int32_t p = 1; p < n; ++p) {
            tour.push_back({0, p});
        }
        uint32_t pas = 0;
        for (int32_t numero = 0; !tour.empty(); ++numero) {
            suivant.clear();
            for (const Paire& paire : tour) {
                if ((++pas & 0xFFFF) == 0 && Arrete()) {
                    return false;
                }
                const int32_t c = paire.Premier;
                const int32_t s = paire.Second;
                int32_t issue = 0;
                if (m_contenus[c] == Illisible) {
                    if (!horsJeu[c]) {
                        Noter(numero, s, c, 0);
                        retirer(c);
                    }
                } else if (m_contenus[s] == Illisible) {
                    if (!horsJeu[s]) {
                        Noter(numero, s, c, -1);
                        retirer(s);
                    }
                    issue = -1;
                } else if (m_contenus[c] == m_contenus[s]) {
                    Noter(numero, s, c, 1);
                    retirer(s);
                    issue = 1;
                }
                if (issue != 0) {
                    continue;
                }
                const int32_t candidat = trouver(c + 1);
                if (candidat < s) {
                    suivant.push_back({candidat, s});
                } else {
                    CompterUnique(s);
                }
            }
            std::swap(tour, suivant);
        }
        return true;
    }

    const ContexteTravail& m_contexte;
    const EtatRecherche& m_etat;
    const PremiersBlocs& m_premiere;
    TamponsComparaison m_tampons;
    // Members of a class lie anywhere in the tree.
    OuvreurFichiers m_ouvreur{0};
    std::vector<int32_t> m_membres;
    std::vector<int32_t> m_contenus;
    std::vector<bool> m_illisibles;
    RegionComparee m_region;
    std::vector<Evenement> m_evenements;
    int32_t m_uniques = 0;
    uint64_t m_tailleUniques = 0;
};

// A last compared block beyond the first needs a file of a crowded class
// longer than one block.
bool DerniersUtiles(const EtatRecherche& etat, const IndexCles& cles, int32_t nombre) {
    for (int32_t f = 0; f < nombre; ++f) {
        if (etat.Fichiers[f].Taille > TailleBloc &&
            cles.Effectif(cles.ClasseDe(f)) >= SeuilDernierBloc) {
            return true;
        }
    }
    return false;
}

// The first compared block of every file that has a key partner and was not
// read by an earlier run of the worker, by two threads taking the files in scan order (files of
// one folder together) a batch at a time, each batch read together
// (PremiersBlocs::Lire). False when the search was stopped.
bool LirePremiersBlocs(const ContexteTravail& contexte) {
    const EtatRecherche& etat = contexte.Etat;
    const IndexCles& cles = contexte.Travail.Cles;
    PremiersBlocs& premiers = contexte.Travail.Premiers;
    const auto nombre = static_cast<int32_t>(etat.Fichiers.Taille());
    premiers.Agrandir(nombre, DerniersUtiles(etat, cles, nombre));
    std::atomic<int32_t> prochain = 0;
    const auto lire = [&] {
        OuvreurFichiers ouvreur;
        TamponsComparaison tampons;
        std::vector<PremiersBlocs::Demande> demandes;
        for (int32_t debut = prochain.fetch_add(LotLecture); debut < nombre && !contexte.Arrete();
             debut = prochain.fetch_add(LotLecture)) {
            demandes.clear();
            for (int32_t f = debut; f < std::min(nombre, debut + LotLecture); ++f) {
                const int32_t effectif = cles.Effectif(cles.ClasseDe(f));
                // In a crowded class many files may share their first block
                // (headers, or files that differ only near their end).
                if (effectif >= 2) {
                    etat.FichierCompare.store(f);
                    demandes.push_back({f, effectif >= SeuilDernierBloc});
                }
            }
            premiers.Lire(etat, demandes, ouvreur, tampons);
        }
    };
    std::atomic<bool> echec = false;
    {
        std::jthread aide([&] {
            try {
                lire();
            } catch (...) {
                echec = true;
            }
        });
        lire();
    }
    if (echec) {
        throw std::bad_alloc();
    }
    return !contexte.Arrete();
}

// The key classes of two members or more in the order of their second
// member, and where their verifications start in Doublons.
void PreparerPlan(const ContexteTravail& contexte) {
    const EtatRecherche& etat = contexte.Etat;
    const IndexCles& cles = contexte.Travail.Cles;
    PlanVerification& plan = contexte.Travail.Plan;
    plan.PlaceDe.assign(static_cast<std::size_t>(cles.NombreClasses()), -1);
    const auto nombre = static_cast<int32_t>(etat.Fichiers.Taille());
    for (int32_t f = 0; f < nombre; ++f) {
        const int32_t classe = cles.ClasseDe(f);
        if (cles.Suivant(cles.Premier(classe)) == f) {
            plan.PlaceDe[classe] = static_cast<int32_t>(plan.Classes.size());
            plan.Classes.push_back(classe);
        }
    }
    plan.Issues = std::vector<IssueClasse>(plan.Classes.size());
    plan.Debut = static_cast<int32_t>(etat.Doublons.Taille());
}

void Ajouter(EtatRecherche& etat, PlanVerification& plan, const VerificationPrevue& prevue) {
    plan.Verifications.push_back(prevue);
    etat.Doublons.Ajouter(prevue.Premier, prevue.Second);
}

// The verifications of round 0 come in the order of their second file: they
// are handed over, with the unique files of their class, as long as the
// class of each next file is done. The later rounds wait for every class.
void Publier(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    const IndexCles& cles = contexte.Travail.Cles;
    PlanVerification& plan = contexte.Travail.Plan;
    const auto nombre = static_cast<int32_t>(etat.Fichiers.Taille());
    for (; plan.ProchainFichier < nombre; ++plan.ProchainFichier) {
        const int32_t f = plan.ProchainFichier;
        const int32_t classe = cles.ClasseDe(f);
        const int32_t place = plan.PlaceDe[classe];
        if (place < 0 || cles.Premier(classe) == f) {
            continue;
        }
        IssueClasse& issue = plan.Issues[place];
        if (!issue.Faite.load(std::memory_order_acquire)) {
            return;
        }
        if (cles.Suivant(cles.Premier(classe)) == f) {
            etat.NbUniques.fetch_add(issue.Uniques);
            etat.TotalUniques.fetch_add(issue.TailleUniques);
        }
        if (issue.Publies < issue.Evenements.size() && issue.Evenements[issue.Publies].Tour == 0 &&
            issue.Evenements[issue.Publies].Verification.Second == f) {
            Ajouter(etat, plan, issue.Evenements[issue.Publies++].Verification);
        }
    }
    if (plan.Complet) {
        return;
    }
    std::vector<Evenement> suite;
    for (IssueClasse& issue : plan.Issues) {
        suite.insert(suite.end(), issue.Evenements.begin() + issue.Publies, issue.Evenements.end());
        issue.Evenements = {};
    }
    std::sort(suite.begin(), suite.end(), AvantDansLaRecherche);
    for (const Evenement& evenement : suite) {
        Ajouter(etat, plan, evenement.Verification);
    }
    plan.Complet = true;
}

// Once the plan is complete only its verifications are read, until they are
// recorded: the key index, the first blocks and the classes go before the
// list is made.
void Alleger(const ContexteTravail& contexte) {
    TravailRecherche& travail = contexte.Travail;
    travail.Cles.Vider();
    travail.Premiers.Vider();
    travail.Plan.Classes = {};
    travail.Plan.PlaceDe = {};
    travail.Plan.Issues = std::vector<IssueClasse>();
}

} // namespace

bool EtablirPlan(const ContexteTravail& contexte, const std::function<void()>& enregistrer) {
    PlanVerification& plan = contexte.Travail.Plan;
    if (!plan.PremiersLus) {
        // Pairing starts at file 1: with a single file it never added file 0
        // to the key index, which every step below reads for each file.
        const auto nombre = static_cast<int32_t>(contexte.Etat.Fichiers.Taille());
        contexte.Travail.Cles.AjouterJusqua(contexte.Etat, nombre - 1);
        if (!LirePremiersBlocs(contexte)) {
            return false;
        }
        plan.PremiersLus = true;
    }
    if (plan.Debut < 0) {
        PreparerPlan(contexte);
    }
    Publier(contexte);
    enregistrer();
    if (plan.Complet) {
        Alleger(contexte);
        return true;
    }
    // Key classes are independent: two threads take them in turn, in the
    // order their verifications come, and this one hands over what the
    // order allows after each class.
    std::atomic<std::size_t> prochaine = 0;
    const auto classeSuivante = [&] {
        std::size_t place = prochaine.fetch_add(1);
        while (place < plan.Classes.size() && plan.Issues[place].Faite.load()) {
            place = prochaine.fetch_add(1);
        }
        return place;
    };
    Planificateur planificateur(contexte, contexte.Travail.Premiers);
    Planificateur second(contexte, contexte.Travail.Premiers);
    std::atomic<bool> echec = false;
    {
        std::jthread aide([&](std::stop_token arret) {
            try {
                for (std::size_t place = classeSuivante();
                     place < plan.Classes.size() && !arret.stop_requested();
                     place = classeSuivante()) {
                    if (!second.PlanifierClasse(plan.Classes[place], plan.Issues[place])) {
                        return;
                    }
                }
            } catch (...) {
                echec = true;
            }
        });
        for (std::size_t place = classeSuivante(); place < plan.Classes.size();
             place = classeSuivante()) {
            if (!planificateur.PlanifierClasse(plan.Classes[place], plan.Issues[place])) {
                return false;
            }
            Publier(contexte);
            enregistrer();
            contexte.UniteFaite(Travailleur::Recherche);
        }
    }
    if (echec) {
        throw std::bad_alloc();
    }
    if (contexte.Arrete()) {
        return false;
    }
    Publier(contexte);
    Alleger(contexte);
    return true;
}
